#pragma once

// What the form gives screen readers beyond its controls: windows that draw nothing and take no
// input, placed where Windows' screen-reader support looks for a name or a group.

#include <windows.h>

#include <vector>

#include "ansi_string.h"
#include "control.h"
#include "form.h"

// A group box around controls that a screen reader presents as one group under the box's text.
struct AccessibleGroup {
  AnsiString name;
  HWND box = nullptr;  // a child of the form's window, destroyed with it; none until made
  std::vector<const TControl*> members;
};

// Makes what is still to be made of the control's hidden name and of the group box of the group it
// is the first of to be made: right before the control's window in z-order and around the group,
// when made just before the control's window is.
void MakeAccessibleWindowsBefore(TForm::Native& form, TControl::Native& control);

// The control's name given to its hidden name, made for a window made already.
void GiveAccessibleName(TControl::Native& control);

// The members' windows together, or where they will be made, in the form's client coordinates.
RECT BoundsOf(const AccessibleGroup& group, HWND form);
