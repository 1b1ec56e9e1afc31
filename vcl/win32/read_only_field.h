#pragma once

#include <windows.h>

// A read-only field takes its text and its read-only state from the program alone. A read-only
// edit refuses pastes, cuts, clears, undos and typed characters by itself, but obeys WM_SETTEXT and
// EM_REPLACESEL from anyone, and EM_SETREADONLY(FALSE) opens it to everything; any program on the
// desktop can send or post it those, and UI Automation's ValuePattern.SetValue reaches an edit as
// WM_SETTEXT sent from the client's process. While the field is read-only the three are refused,
// from whichever thread or queue they come, unless the program itself is writing the field
// (ProgramWrite).
void GuardReadOnly(HWND field);

// The program's own write of a field, for the span of the scope.
class ProgramWrite {
 public:
  ProgramWrite();
  ~ProgramWrite();
  ProgramWrite(const ProgramWrite&) = delete;
  ProgramWrite& operator=(const ProgramWrite&) = delete;
};
