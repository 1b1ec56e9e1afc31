#pragma once

#include <windows.h>

// One of our procedures put in place of a window's own, handing on what it leaves to the original,
// which it keeps. Not comctl32's SetWindowSubclass: its chain is looked up in a window property on
// every message, a call to the server under Wine, and a box's field or a tree of thousands of
// items gets many messages. Every window one Subclass takes is of one class, so that the original
// is the class's procedure, kept once.
class Subclass {
 public:
  constexpr explicit Subclass(WNDPROC procedure) : procedure_(procedure) {}

  // Puts the procedure in place of the window's own; a window it has taken already stays as it is.
  void Take(HWND window);
  LRESULT Original(HWND window, UINT message, WPARAM wparam, LPARAM lparam) const {
    return CallWindowProcW(original_, window, message, wparam, lparam);
  }

 private:
  WNDPROC procedure_;
  WNDPROC original_ = nullptr;
};
