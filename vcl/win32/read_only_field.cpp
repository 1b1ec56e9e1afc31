#include "win32/read_only_field.h"

#include <commctrl.h>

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

LRESULT CALLBACK ReadOnlyFieldProc(HWND field, UINT message, WPARAM wparam, LPARAM lparam,
                                   UINT_PTR id, DWORD_PTR) {
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(field, ReadOnlyFieldProc, id);
  } else if ((GetWindowLongPtrW(field, GWL_STYLE) & ES_READONLY) && Writes(message, wparam) &&
             program_writes == 0) {
    return 0;  // FALSE: nothing written
  }
  return DefSubclassProc(field, message, wparam, lparam);
}

}  // namespace

void GuardReadOnly(HWND field) { SetWindowSubclass(field, ReadOnlyFieldProc, 0, 0); }

ProgramWrite::ProgramWrite() { ++program_writes; }

ProgramWrite::~ProgramWrite() { --program_writes; }
