#pragma once

// What the form gives screen readers beyond its controls: windows that draw nothing and take no
// input, placed where Windows' screen-reader support looks for a name or a group.

#include <windows.h>

#include <vector>

#include "control.h"
#include "form.h"

// A group box around controls that a screen reader presents as one group under the box's text.
struct AccessibleGroup {
  HWND box = nullptr;  // a child of the form's window, destroyed with it
  std::vector<const TControl*> members;
};

// Puts each control's hidden name right before it in z-order, and each group box right before its
// first member, around all of them. Run after the controls have their places and their z-order.
void PlaceAccessibleWindows(TForm::Native& form);
