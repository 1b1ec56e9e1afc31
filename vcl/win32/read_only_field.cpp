#include "win32/read_only_field.h"

#include "win32/subclass.h"

namespace {

thread_local int program_writes = 0;

bool Writes(UINT message, WPARAM wparam) {
  switch (message) {
    case WM_SETTEXT:
    case EM_REPLACESEL:
      return true;
    case EM_SETREADONLY:
      return wparam == FALSE;
    default:
      return false;
  }
}

LRESULT CALLBACK ReadOnlyFieldProc(HWND field, UINT message, WPARAM wparam, LPARAM lparam);
Subclass read_only_field(ReadOnlyFieldProc);

LRESULT CALLBACK ReadOnlyFieldProc(HWND field, UINT message, WPARAM wparam, LPARAM lparam) {
  if ((GetWindowLongPtrW(field, GWL_STYLE) & ES_READONLY) && Writes(message, wparam) &&
      program_writes == 0) {
    return 0;  // FALSE: nothing written
  }
  return read_only_field.Original(field, message, wparam, lparam);
}

}  // namespace

void GuardReadOnly(HWND field) { read_only_field.Take(field); }

ProgramWrite::ProgramWrite() { ++program_writes; }

ProgramWrite::~ProgramWrite() { --program_writes; }
