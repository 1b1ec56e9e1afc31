#include "window_actions.h"

#include "native.h"
#include "wide_text.h"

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
  ProcessEvents();
}

int EntryCount(const TComboBox& box) {
  return static_cast<int>(SendMessageW(WindowOf(box), CB_GETCOUNT, 0, 0));
}

// Compared here, byte for byte: the box's own search ignores case.
int FindEntry(const TComboBox& box, const AnsiString& text) {
  const std::wstring wanted = Wide(text);
  HWND window = WindowOf(box);
  for (int index = 0; index < EntryCount(box); ++index) {
    std::wstring entry(SendMessageW(window, CB_GETLBTEXTLEN, index, 0) + 1, L'\0');
    entry.resize(SendMessageW(window, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(entry.data())));
    if (entry == wanted) return index;
  }
  return -1;
}

void Press(TControl& button) { SendMessageW(WindowOf(button), BM_CLICK, 0, 0); }

void Fill(TEdit& field, const AnsiString& text) { SetTextOf(WindowOf(field), text); }

void ProcessEvents() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) HandleMessage(message);
}
