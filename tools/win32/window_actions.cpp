#include "window_actions.h"

#include "win32/native.h"
#include "win32/wide_text.h"

namespace {

// The notification the control sends its form when the user acts on it.
void Notify(const TControl& control, WORD code) {
  HWND window = WindowOf(control);
  SendMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), code),
               reinterpret_cast<LPARAM>(window));
}

}  // namespace

// The notifications of a click on the entry in the open list, without the list on the screen.
void Pick(TComboBox& box, int index) {
  Notify(box, CBN_DROPDOWN);
  SendMessageW(WindowOf(box), CB_SETCURSEL, index, 0);
  Notify(box, CBN_SELCHANGE);
  Notify(box, CBN_SELENDOK);
  Notify(box, CBN_CLOSEUP);
  // The choice the notifications posted, and nothing else of the queue: painting waits, as it
  // does for the user.
  HWND form = WindowOf(box.Owner());
  MSG message;
  while (PeekMessageW(&message, form, kPostedToControl, kPostedToControl, PM_REMOVE)) {
    DispatchMessageW(&message);
  }
}

int EntryCount(const TComboBox& box) {
  return static_cast<int>(SendMessageW(WindowOf(box), CB_GETCOUNT, 0, 0));
}

AnsiString EntryAt(const TComboBox& box, int index) {
  HWND window = WindowOf(box);
  std::wstring entry(SendMessageW(window, CB_GETLBTEXTLEN, index, 0) + 1, L'\0');
  entry.resize(SendMessageW(window, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(entry.data())));
  return Utf8(entry);
}

// Compared here, byte for byte: the box's own search ignores case.
int FindEntry(const TComboBox& box, const AnsiString& text) {
  for (int index = 0; index < EntryCount(box); ++index) {
    if (EntryAt(box, index) == text) return index;
  }
  return -1;
}

// What a click leaves behind, without the focus moving to the button (a click by message would
// move it): a radio button checked alone in its group, then the notification of the click.
void Press(TControl& button) {
  HWND window = WindowOf(button);
  if ((GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
    HWND form = GetParent(window);
    for (HWND other = GetNextDlgGroupItem(form, window, FALSE); other != nullptr && other != window;
         other = GetNextDlgGroupItem(form, other, FALSE)) {
      SendMessageW(other, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    SendMessageW(window, BM_SETCHECK, BST_CHECKED, 0);
  }
  Notify(button, BN_CLICKED);
}

void Fill(TEdit& field, const AnsiString& text) { SetTextOf(WindowOf(field), text); }

void ProcessEvents() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) HandleMessage(message);
}
