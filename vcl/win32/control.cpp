#include "control.h"

#include "win32/native.h"
#include "win32/wide_text.h"

// A form lays its controls out again as it is built (each place, size and font set on its own), so
// only what changes is sent on: under Wine each new font and each move is a round trip to the
// server and a repaint.
void TControl::Native::Layout() {
  HWND own = Window();
  SendFont();
  RECT placed;
  GetWindowRect(own, &placed);
  MapWindowPoints(HWND_DESKTOP, GetParent(own), reinterpret_cast<POINT*>(&placed), 2);
  const RECT wanted = MadeBounds();
  if (EqualRect(&placed, &wanted)) return;
  SetWindowPos(own, nullptr, wanted.left, wanted.top, wanted.right - wanted.left,
               wanted.bottom - wanted.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TControl::Native::SendFont() {
  TForm::Native& parent = form.native();
  HWND own = Window();
  const HFONT font = parent.FontOf(*this);
  if (reinterpret_cast<HFONT>(SendMessageW(own, WM_GETFONT, 0, 0)) != font) {
    // A form not shown yet is drawn whole as it is shown.
    SendMessageW(own, WM_SETFONT, reinterpret_cast<WPARAM>(font), IsWindowVisible(parent.window));
  }
}

RECT TControl::Native::MadeBounds() const {
  const int dpi = form.native().dpi;
  return {Scaled(bounds.left, dpi), Scaled(bounds.top, dpi),
          Scaled(bounds.left, dpi) + Scaled(bounds.width, dpi),
          Scaled(bounds.top, dpi) + Scaled(bounds.height, dpi)};
}

// The text waits for the window when it is not made yet; the window a named control is made with
// has it already.
void TControl::Native::Take() {
  if (text_due) SetTextOf(window, text_to_give);
  text_due = false;
  text_to_give.clear();
  GiveAccessibleName(*this);
}

AnsiString TControl::Native::Text() const {
  return window != nullptr ? TextOf(window) : text_to_give;
}

void TControl::Native::SetText(const AnsiString& text) {
  text_to_give = text;
  text_due = true;
  Give();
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

bool TControl::Focused() const {
  HWND focused = GetFocus();
  return focused != nullptr && (focused == WindowOf(*this) || IsChild(WindowOf(*this), focused));
}
