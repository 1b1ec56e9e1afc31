// Another program on the desktop that writes a field of the window: it sends the field each message
// that changes an edit's text or opens it to changes, one step a line, and prints what the field
// shows after each step and whether it is still read-only:
//   settext\t甲乙\t0
// Usage: outside_writer FIELD   (FIELD: the field's window handle, in decimal)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "outside_window_text.h"

namespace {

void Select(HWND field, int start, int end) { SendMessageW(field, EM_SETSEL, start, end); }

void SelectEnd(HWND field) {
  const int end = static_cast<int>(SendMessageW(field, WM_GETTEXTLENGTH, 0, 0));
  Select(field, end, end);
}

bool PutOnClipboard(const std::wstring& text) {
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  bool put = false;
  if (memory != nullptr) {
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    if (!put) GlobalFree(memory);
  }
  CloseClipboard();
  return put;
}

struct Step {
  const char* name;
  void (*write)(HWND field);
};

const Step kSteps[] = {
    {"settext",
     [](HWND field) { SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"甲乙")); }},
    {"replacesel",
     [](HWND field) {
       SelectEnd(field);
       SendMessageW(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"丙"));
     }},
    {"cut",
     [](HWND field) {
       Select(field, 0, 1);
       SendMessageW(field, WM_CUT, 0, 0);
     }},
    {"paste",
     [](HWND field) {
       PutOnClipboard(L"丁");
       Select(field, 0, 0);
       SendMessageW(field, WM_PASTE, 0, 0);
     }},
    {"clear",
     [](HWND field) {
       Select(field, 0, 1);
       SendMessageW(field, WM_CLEAR, 0, 0);
     }},
    {"undo", [](HWND field) { SendMessageW(field, WM_UNDO, 0, 0); }},
    {"emundo", [](HWND field) { SendMessageW(field, EM_UNDO, 0, 0); }},
    {"char",
     [](HWND field) {
       SelectEnd(field);
       SendMessageW(field, WM_CHAR, L'x', 1);
     }},
    {"setreadonly", [](HWND field) { SendMessageW(field, EM_SETREADONLY, FALSE, 0); }},
    {"char after setreadonly",
     [](HWND field) {
       SelectEnd(field);
       SendMessageW(field, WM_CHAR, L'y', 1);
     }},
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: outside_writer FIELD\n");
    return 2;
  }
  HWND field = reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::strtoull(argv[1], nullptr, 10)));
  if (!IsWindow(field)) {
    std::fprintf(stderr, "outside_writer: no window %s\n", argv[1]);
    return 2;
  }
  for (const Step& step : kSteps) {
    step.write(field);
    const bool read_only = (GetWindowLongPtrW(field, GWL_STYLE) & ES_READONLY) != 0;
    std::printf("%s\t%s\t%d\n", step.name, Utf8(TextOf(field)).c_str(), read_only ? 1 : 0);
  }
  return 0;
}
