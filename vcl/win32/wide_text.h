#pragma once

// The program's texts are UTF-8; Win32's wide-character calls take UTF-16. The conversions happen
// here alone, at the calls.

#include <windows.h>

#include <string>

#include "ansi_string.h"

std::wstring Wide(const AnsiString& text);
AnsiString Utf8(const std::wstring& text);

AnsiString TextOf(HWND window);
void SetTextOf(HWND window, const AnsiString& text);
