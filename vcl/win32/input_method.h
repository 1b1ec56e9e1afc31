#pragma once

#include <windows.h>

#include <optional>

#include "ansi_string.h"

// An installed input method: a keyboard layout, which an input method was up to Windows 7, or the
// profile of a text service, which it is from Windows 8 on.
struct InputMethod {
  HKL layout = nullptr;  // none for a text service
  CLSID service{};
  GUID profile{};
  LANGID language = 0;
};

// The installed input method that Windows shows under the name; none when it has none of that name.
std::optional<InputMethod> FindInputMethod(const AnsiString& name);

// The name Windows shows for an installed keyboard layout.
AnsiString LayoutName(HKL layout);

// Switches to the input method of that name where Windows has it, and otherwise leaves the user's
// own on.
void SwitchInputMethod(const AnsiString& name);

// What a control's input method is switched with as it gets the focus from now on,
// SwitchInputMethod until this is called: a test records the names in its place, where Windows has
// none of those input methods.
using InputMethodSwitch = void (*)(const AnsiString& name);
void SwitchInputMethodsWith(InputMethodSwitch switch_to);

// The input method the control names, switched to with that; a control that names none leaves the
// user's own on.
void SwitchToInputMethodOf(const AnsiString& control_ime_name);
