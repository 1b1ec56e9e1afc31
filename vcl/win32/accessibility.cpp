#include "win32/accessibility.h"

#include <commctrl.h>

#include <algorithm>

#include "win32/native.h"
#include "win32/subclass.h"
#include "win32/wide_text.h"

namespace {

// The box is there for screen readers alone: the window under it shows through it (the form does
// not clip it away, WS_EX_TRANSPARENT) and the mouse goes through it to the controls beneath, as a
// group box's always does.
LRESULT CALLBACK UndrawnBoxProc(HWND box, UINT message, WPARAM wparam, LPARAM lparam);
Subclass undrawn_box(UndrawnBoxProc);

LRESULT CALLBACK UndrawnBoxProc(HWND box, UINT message, WPARAM wparam, LPARAM lparam) {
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
    default:
      break;
  }
  return undrawn_box.Original(box, message, wparam, lparam);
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

// The control's hidden name, made when it has a name and none yet.
bool MakeNameLabel(TControl::Native& control) {
  if (control.name_label != nullptr || control.accessible_name.empty()) return false;
  control.name_label = CreateWindowExW(
      0, L"STATIC", Wide(control.accessible_name).c_str(), WS_CHILD | SS_LEFT | SS_NOPREFIX, 0, 0,
      0, 0, control.form.native().window, nullptr, GetModuleHandleW(nullptr), nullptr);
  control.given_name = control.accessible_name;
  return true;
}

void MakeGroupBox(AccessibleGroup& group, HWND form) {
  const RECT bounds = BoundsOf(group, form);
  group.box = CreateWindowExW(WS_EX_TRANSPARENT, L"BUTTON", Wide(group.name).c_str(),
                              WS_CHILD | WS_VISIBLE | BS_GROUPBOX, bounds.left, bounds.top,
                              bounds.right - bounds.left, bounds.bottom - bounds.top, form, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  undrawn_box.Take(group.box);
}

bool AnyMade(const AccessibleGroup& group) {
  return std::any_of(group.members.begin(), group.members.end(),
                     [](const TControl* member) { return member->native().window != nullptr; });
}

}  // namespace

RECT BoundsOf(const AccessibleGroup& group, HWND form) {
  RECT bounds{};
  for (const TControl* member : group.members) {
    const RECT rect = PlaceOf(*member, form);
    UnionRect(&bounds, &bounds, &rect);
  }
  return bounds;
}

void MakeAccessibleWindowsBefore(TForm::Native& form, TControl::Native& control) {
  MakeNameLabel(control);
  for (AccessibleGroup& group : form.groups) {
    if (group.box == nullptr && std::find(group.members.begin(), group.members.end(),
                                          control.control) != group.members.end()) {
      MakeGroupBox(group, form.window);
    }
  }
}

void GiveAccessibleName(TControl::Native& control) {
  if (MakeNameLabel(control)) {
    control.form.native().PlaceAccessibleWindowsWhenShown();
  } else if (control.name_label != nullptr && control.given_name != control.accessible_name) {
    SetTextOf(control.name_label, control.accessible_name);
    control.given_name = control.accessible_name;
  }
}

// Windows names an edit, a memo or a box by the static text right before it in z-order, a hidden
// one too (Microsoft's own advice for a field that shows no label); screen readers get the name
// that way through MSAA (NVDA) and UI Automation's proxies (Narrator). A control that Windows names
// by its own text, such as a button, keeps that; a control that answers screen readers itself (the
// paint box) gives them the name it keeps.
void TControl::SetAccessibleName(const AnsiString& name) {
  native_->accessible_name = name;
  native_->Give();
}

// A group box named by the group, around its members and right before them in z-order: NVDA
// presents a focused control inside a visible group box that comes before it as in that group, and
// UI Automation shows the box as a group of that name. The box draws nothing.
void TForm::SetAccessibleGroup(const AnsiString& name, std::initializer_list<TControl*> members) {
  AccessibleGroup& group = native_->groups.emplace_back(
      AccessibleGroup{name, nullptr, {members.begin(), members.end()}});
  if (!AnyMade(group)) return;  // made with its first member's window
  MakeGroupBox(group, native_->window);
  native_->PlaceAccessibleWindowsWhenShown();
}
