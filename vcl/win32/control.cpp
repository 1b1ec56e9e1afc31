#include "control.h"

#include "native.h"

void TControl::Native::Layout() {
  TForm::Native& parent = form.native();
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(parent.FontOf(*this)), TRUE);
  const int dpi = parent.dpi;
  SetWindowPos(window, nullptr, Scaled(bounds.left, dpi), Scaled(bounds.top, dpi),
               Scaled(bounds.width, dpi), Scaled(bounds.height, dpi),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

TControl::TControl(TForm& owner, const AnsiString& name, std::unique_ptr<Native> native)
    : owner_(owner), name_(name), native_(std::move(native)) {
  native_->control = this;
  owner.native().controls.push_back(this);
}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
  native_->bounds = {left, top, width, height};
  native_->Layout();
}

void TControl::SetFont(const TFont& font) {
  native_->font = font;
  native_->Layout();
}

void TControl::SetImeName(const AnsiString& ime_name) { native_->ime_name = ime_name; }

// Windows names a control by its label or its caption; a control that answers screen readers
// itself (the paint box) gives them this name.
void TControl::SetAccessibleName(const AnsiString& name) { native_->accessible_name = name; }

bool HasFocus(const TControl& control) {
  HWND focused = GetFocus();
  return focused != nullptr &&
         (focused == WindowOf(control) || IsChild(WindowOf(control), focused));
}
