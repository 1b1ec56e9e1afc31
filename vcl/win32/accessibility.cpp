#include "win32/accessibility.h"

#include <commctrl.h>

#include <algorithm>

#include "win32/native.h"
#include "win32/wide_text.h"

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

// Where a child window is, in the form's client coordinates.
RECT PlaceOf(HWND child, HWND form) {
  RECT rect;
  GetWindowRect(child, &rect);
  MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// Where the control's window is, or will be made.
RECT PlaceOf(const TControl& control, HWND form) {
  const TControl::Native& native = control.native();
  return native.window == nullptr ? native.MadeBounds() : PlaceOf(native.window, form);
}

// The members' windows together, in the form's client coordinates.
RECT BoundsOf(const AccessibleGroup& group, HWND form) {
  RECT bounds{};
  for (const TControl* member : group.members) {
    const RECT rect = PlaceOf(*member, form);
    UnionRect(&bounds, &bounds, &rect);
  }
  return bounds;
}

HWND NewNameLabel(HWND form, const AnsiString& name) {
  return CreateWindowExW(0, L"STATIC", Wide(name).c_str(), WS_CHILD | SS_LEFT | SS_NOPREFIX, 0, 0,
                         0, 0, form, nullptr, GetModuleHandleW(nullptr), nullptr);
}

void MakeGroupBox(AccessibleGroup& group, HWND form) {
  const RECT bounds = BoundsOf(group, form);
  group.box = CreateWindowExW(WS_EX_TRANSPARENT, L"BUTTON", Wide(group.name).c_str(),
                              WS_CHILD | WS_VISIBLE | BS_GROUPBOX, bounds.left, bounds.top,
                              bounds.right - bounds.left, bounds.bottom - bounds.top, form, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  SetWindowSubclass(group.box, UndrawnBoxProc, 0, 0);
}

bool AnyMade(const AccessibleGroup& group) {
  return std::any_of(group.members.begin(), group.members.end(),
                     [](const TControl* member) { return member->native().window != nullptr; });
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
    if (group.box == nullptr) continue;
    const TControl* first = FirstInZOrder(group, form.window);
    if (first == nullptr) continue;
    const RECT bounds = BoundsOf(group, form.window);
    const RECT placed = PlaceOf(group.box, form.window);
    if (!EqualRect(&placed, &bounds)) {
      SetWindowPos(group.box, nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
                   bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    PlaceRightBefore(group.box, WindowOf(*first));
  }
}

void MakeAccessibleWindowsBefore(TForm::Native& form, const TControl& control) {
  TControl::Native& native = control.native();
  if (native.name_label == nullptr && !native.accessible_name.empty()) {
    native.name_label = NewNameLabel(form.window, native.accessible_name);
  }
  for (AccessibleGroup& group : form.groups) {
    if (group.box == nullptr &&
        std::find(group.members.begin(), group.members.end(), &control) != group.members.end()) {
      MakeGroupBox(group, form.window);
    }
  }
}

// Windows names an edit, a memo or a box by the static text right before it in z-order, a hidden
// one too (Microsoft's own advice for a field that shows no label); screen readers get the name
// that way through MSAA (NVDA) and UI Automation's proxies (Narrator). A control that Windows names
// by its own text, such as a button, keeps that; a control that answers screen readers itself (the
// paint box) gives them the name it keeps.
void TControl::SetAccessibleName(const AnsiString& name) {
  native_->accessible_name = name;
  if (native_->name_label != nullptr) {
    SetTextOf(native_->name_label, name);
  } else if (native_->window != nullptr) {
    MakeAccessibleWindowsBefore(Owner().native(), *this);
    PlaceAccessibleWindowsWhenShown(Owner().native());
  }
}

// A group box named by the group, around its members and right before them in z-order: NVDA
// presents a focused control inside a visible group box that comes before it as in that group, and
// UI Automation shows the box as a group of that name. The box draws nothing.
void TForm::SetAccessibleGroup(const AnsiString& name, std::initializer_list<TControl*> members) {
  AccessibleGroup& group = native_->groups.emplace_back(
      AccessibleGroup{name, nullptr, {members.begin(), members.end()}});
  if (!AnyMade(group)) return;  // made with its first member's window
  MakeGroupBox(group, native_->window);
  PlaceAccessibleWindowsWhenShown(*native_);
}
