#include "win32/subclass.h"

void Subclass::Take(HWND window) {
  const auto ours = reinterpret_cast<LONG_PTR>(procedure_);
  if (GetWindowLongPtrW(window, GWLP_WNDPROC) == ours) return;
  original_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, ours));
}
