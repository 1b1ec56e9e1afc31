#include "accessibility.h"

#include <commctrl.h>

#include <algorithm>

#include "native.h"
#include "wide_text.h"

namespace {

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

// The box is there for screen readers alone: the window under it shows through it (the form does
// not clip it away, WS_EX_TRANSPARENT) and the mouse goes through it to the controls beneath, as a
// group box's always does.
LRESULT CALLBACK UndrawnBoxProc(HWND box, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                DWORD_PTR) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(box, &paint);
      EndPaint(box, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_PRINTCLIENT:
      return 0;
    case WM_NCDESTROY:
      RemoveWindowSubclass(box, UndrawnBoxProc, id);
      break;
    default:
      break;
  }
  return DefSubclassProc(box, message, wparam, lparam);
}

// The members' windows together, in the form's client coordinates.
RECT BoundsOf(const AccessibleGroup& group, HWND form) {
  RECT bounds{};
  for (const TControl* member : group.members) {
    RECT rect;
    GetWindowRect(WindowOf(*member), &rect);
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&rect), 2);
    UnionRect(&bounds, &bounds, &rect);
  }
  return bounds;
}

const TControl* FirstInZOrder(const AccessibleGroup& group, HWND form) {
  for (HWND child = GetWindow(form, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    for (const TControl* member : group.members) {
      if (WindowOf(*member) == child) return member;
    }
  }
  return nullptr;
}

// A form not shown yet places them as it is shown, once its controls' windows are made.
void PlaceAccessibleWindowsWhenShown(TForm::Native& form) {
  if (IsWindowVisible(form.window)) PlaceAccessibleWindows(form);
}

}  // namespace

void PlaceAccessibleWindows(TForm::Native& form) {
  for (const TControl* control : form.controls) {
    if (HWND name = control->native().name_label) PlaceRightBefore(name, WindowOf(*control));
  }
  for (const AccessibleGroup& group : form.groups) {
    const TControl* first = FirstInZOrder(group, form.window);
    if (first == nullptr) continue;
    const RECT bounds = BoundsOf(group, form.window);
    SetWindowPos(group.box, nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
                 bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
    PlaceRightBefore(group.box, WindowOf(*first));
  }
}

// Windows names an edit, a memo or a box by the static text right before it in z-order, a hidden
// one too (Microsoft's own advice for a field that shows no label); screen readers get the name
// that way through MSAA (NVDA) and UI Automation's proxies (Narrator). A control that Windows names
// by its own text, such as a button, keeps that; a control that answers screen readers itself (the
// paint box) gives them the name it keeps.
void TControl::SetAccessibleName(const AnsiString& name) {
  native_->accessible_name = name;
  TForm::Native& form = Owner().native();
  HWND& label = native_->name_label;
  if (label == nullptr) {
    label = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0,
                            form.window, nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  SetTextOf(label, name);
  PlaceAccessibleWindowsWhenShown(form);
}

// A group box named by the group, around its members and right before them in z-order: NVDA
// presents a focused control inside a visible group box that comes before it as in that group, and
// UI Automation shows the box as a group of that name. The box draws nothing.
void TForm::SetAccessibleGroup(const AnsiString& name, std::initializer_list<TControl*> members) {
  HWND box = CreateWindowExW(WS_EX_TRANSPARENT, L"BUTTON", Wide(name).c_str(),
                             WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, 0, 0, 0, native_->window,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
  SetWindowSubclass(box, UndrawnBoxProc, 0, 0);
  native_->groups.push_back({box, {members.begin(), members.end()}});
  PlaceAccessibleWindowsWhenShown(*native_);
}
