// Making the form's windows, arranging them and laying them out, in one place.
//
// A control goes through three states:
//   not made  its native part keeps what the form's code gives it (place, size, font, text,
//             entries, read-only, name) and the form's window has no child for it;
//   made      at the form's showing (LayOutWhatIsDue), or earlier when something first needs the
//             window (Window): every window not made yet is then made in one call each, in the
//             form's z-order, at its place, in its font, and given what the control kept;
//   shown     the form is visible: each change goes to the window at once.
// Before the form is shown, a place, a font or an arrangement set on a made window waits for the
// showing too (layout_due, arrangement_due): under Wine each move, font or text makes a control
// lay itself out again, and each move in z-order is a round trip to the server.

#include <algorithm>

#include "controls.h"
#include "win32/native.h"
#include "win32/wide_text.h"

namespace {

bool IsRadioButton(const TControl* control) {
  return dynamic_cast<const TRadioButton*>(control) != nullptr;
}

// A radio button that follows another joins its group; every other control starts one.
DWORD GroupedStyle(DWORD style, const TControl* control, const TControl* before) {
  return IsRadioButton(control) && IsRadioButton(before) ? style & ~WS_GROUP : style | WS_GROUP;
}

// The window of the form's that comes right before the control's, so that inserting after it puts
// a window right before the control.
HWND InsertionPointBefore(HWND control) {
  HWND previous = GetWindow(control, GW_HWNDPREV);
  return previous == nullptr ? HWND_TOP : previous;
}

void PlaceRightBefore(HWND window, HWND control) {
  if (GetWindow(control, GW_HWNDPREV) == window) return;
  SetWindowPos(window, InsertionPointBefore(control), 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
}

const TControl* FirstInZOrder(const AccessibleGroup& group, HWND form) {
  for (HWND child = GetWindow(form, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    for (const TControl* member : group.members) {
      if (member->native().window == child) return member;
    }
  }
  return nullptr;
}

}  // namespace

HWND TControl::Native::Window() {
  // The form's other windows are made with it, in their order, so that the z-order and the radio
  // buttons' group hold from the start: each control made on its own would come last.
  if (window == nullptr) form.native().MakeWindows();
  return window;
}

void TControl::Native::LayoutWhenShown() {
  layout_due = !IsWindowVisible(form.native().window);
  if (!layout_due) Layout();
}

void TForm::Native::MakeWindow(TControl::Native& control, DWORD style) {
  MakeAccessibleWindowsBefore(*this, control);
  const RECT made = control.MadeBounds();
  const WindowRecipe& recipe = control.recipe;
  const std::wstring name = recipe.named ? Wide(control.text_to_give) : std::wstring();
  if (recipe.named) control.text_due = false;
  control.window = CreateWindowExW(
      recipe.ex_style, recipe.window_class, name.c_str(), WS_CHILD | WS_VISIBLE | style, made.left,
      made.top, made.right - made.left, made.bottom - made.top, window,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(recipe.id)), GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(control.window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
  SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(control)), FALSE);
  control.layout_due = false;
  control.Made(made);
  control.Take();
}

bool TForm::Native::MakeWindows() {
  bool made_before = false;
  bool made_now = false;
  const TControl* before = nullptr;
  for (const TControl* control : ArrangedOrder()) {
    TControl::Native& native = control->native();
    if (native.window == nullptr) {
      MakeWindow(native, GroupedStyle(native.recipe.style, control, before));
      made_now = true;
    } else {
      made_before = true;
    }
    before = control;
  }
  if (made_now && made_before) ArrangeChildrenWhenShown();
  return !made_before;
}

void TForm::Native::LayoutControls() {
  for (TControl* control : controls) control->native().LayoutWhenShown();
  PlaceAccessibleWindows();
}

void TForm::Native::ArrangeChildrenWhenShown() {
  arrangement_due = !IsWindowVisible(window);
  if (!arrangement_due) ArrangeChildren();
}

void TForm::Native::LayOutWhatIsDue() {
  // Every control is on the form as it is shown, whatever the form's code did with it.
  const bool made_in_order = MakeWindows();
  for (TControl* control : controls) {
    if (!control->native().layout_due) continue;
    control->native().layout_due = false;
    control->native().Layout();
  }
  if (!made_in_order) {
    if (arrangement_due) ArrangeChildren();
    PlaceAccessibleWindows();
  }
  arrangement_due = false;
}

std::vector<const TControl*> TForm::Native::ArrangedOrder() const {
  std::vector<const TControl*> order;
  const auto label_of = [this](const TControl* field) -> const TControl* {
    for (const TControl* control : controls) {
      const auto* label = dynamic_cast<const TLabel*>(control);
      if (label != nullptr &&
          static_cast<const LabelNative&>(label->native()).focus_control == field) {
        return label;
      }
    }
    return nullptr;
  };
  for (const TControl* control : tab_order) {
    if (const TControl* label = label_of(control)) order.push_back(label);
    order.push_back(control);
  }
  for (const TControl* control : controls) {
    if (std::find(order.begin(), order.end(), control) == order.end()) order.push_back(control);
  }
  return order;
}

// Arranged again for each label and for the tab order as the form is built: only what moves is
// moved, since under Wine each move and each new style is a round trip to the server.
void TForm::Native::ArrangeChildren() {
  MakeWindows();
  HWND after = nullptr;
  const TControl* before = nullptr;
  for (const TControl* control : ArrangedOrder()) {
    HWND child = control->native().window;
    if (GetWindow(child, GW_HWNDPREV) != after) {
      SetWindowPos(child, after == nullptr ? HWND_TOP : after, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    after = child;
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
    const DWORD grouped = GroupedStyle(style, control, before);
    if (grouped != style) SetWindowLongPtrW(child, GWL_STYLE, grouped);
    before = control;
  }
  PlaceAccessibleWindows();
}

void TForm::Native::PlaceAccessibleWindowsWhenShown() {
  if (IsWindowVisible(window)) PlaceAccessibleWindows();
}

void TForm::Native::PlaceAccessibleWindows() {
  for (const TControl* control : controls) {
    const TControl::Native& native = control->native();
    if (native.name_label != nullptr && native.window != nullptr) {
      PlaceRightBefore(native.name_label, native.window);
    }
  }
  for (const AccessibleGroup& group : groups) {
    if (group.box == nullptr) continue;
    const TControl* first = FirstInZOrder(group, window);
    if (first == nullptr) continue;
    const RECT bounds = BoundsOf(group, window);
    RECT placed;
    GetWindowRect(group.box, &placed);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&placed), 2);
    if (!EqualRect(&placed, &bounds)) {
      SetWindowPos(group.box, nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
                   bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    PlaceRightBefore(group.box, first->native().window);
  }
}
