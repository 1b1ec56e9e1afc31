#include "control.h"

#include "native.h"

// A form lays its controls out again as it is built (each place, size and font set on its own), so
// only what changes is sent on: under Wine each new font and each move is a round trip to the
// server and a repaint.
void TControl::Native::Layout() {
  TForm::Native& parent = form.native();
  const HFONT font = parent.FontOf(*this);
  if (reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)) != font) {
    // A form not shown yet is drawn whole as it is shown.
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font),
                 IsWindowVisible(parent.window));
  }
  const int dpi = parent.dpi;
  RECT placed;
  GetWindowRect(window, &placed);
  MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&placed), 2);
  const RECT wanted{Scaled(bounds.left, dpi), Scaled(bounds.top, dpi),
                    Scaled(bounds.left, dpi) + Scaled(bounds.width, dpi),
                    Scaled(bounds.top, dpi) + Scaled(bounds.height, dpi)};
  if (EqualRect(&placed, &wanted)) return;
  SetWindowPos(window, nullptr, wanted.left, wanted.top, wanted.right - wanted.left,
               wanted.bottom - wanted.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TControl::Native::LayoutWhenShown() {
  layout_due = !IsWindowVisible(form.native().window);
  if (!layout_due) Layout();
}

TControl::TControl(TForm& owner, const AnsiString& name, std::unique_ptr<Native> native)
    : owner_(owner), name_(name), native_(std::move(native)) {
  native_->control = this;
  owner.native().controls.push_back(this);
}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
  native_->bounds = {left, top, width, height};
  native_->LayoutWhenShown();
}

void TControl::SetFont(const TFont& font) {
  native_->font = font;
  native_->LayoutWhenShown();
}

void TControl::SetImeName(const AnsiString& ime_name) { native_->ime_name = ime_name; }

bool HasFocus(const TControl& control) {
  HWND focused = GetFocus();
  return focused != nullptr &&
         (focused == WindowOf(control) || IsChild(WindowOf(control), focused));
}
