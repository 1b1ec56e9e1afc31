#pragma once

#include <windows.h>

#include "ansi_string.h"

// What screen readers get of a paint box: MSAA's object for its client, which UI Automation reads
// through its MSAA proxy, answered by the box's own window procedure for WM_GETOBJECT.

// The answer to WM_GETOBJECT for a paint box's window: the picture, with the box's name and
// description, for its client; 0, for DefWindowProc to answer, for any other object.
LRESULT AnswerGetObject(HWND window, WPARAM wparam, LPARAM lparam);

// What the box keeps for it (paint_box.cpp), empty once the window has gone.
bool IsPaintBoxWindow(HWND window);
AnsiString PaintBoxAccessibleName(HWND window);
AnsiString PaintBoxAccessibleDescription(HWND window);
