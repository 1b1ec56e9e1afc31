#pragma once

#include <windows.h>

// The DPI the window is drawn at: its monitor's where Windows has per-monitor DPI (Windows 10 1607
// and later), the system's otherwise.
int DpiOfWindow(HWND window);
