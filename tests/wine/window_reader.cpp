// Reads the road-route window from another process, as an outside program such as a screen reader
// does, and prints it as one JSON object: whether it is in the foreground, the index of the focused
// control (-1 for none), each visible control in z-order (its kind, its name, its text, whether it
// is checked or read-only, its rectangle on the screen, a box's entries), the open message boxes
// (title and text) and the open drop-down list (each entry with its rectangle), or null for none.
// An edit, a memo or a combo box is named by the static text right before it in z-order, as
// Windows names such a control; any other control by its own text.
// Usage: window_reader state   (prints null when the window is not there)
//        window_reader end     (ends the program that owns the window, if any)
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "outside_window_text.h"

namespace {

std::string Quoted(const std::wstring& text) {
  std::string quoted = "\"";
  for (const char c : Utf8(text)) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      quoted += escaped;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

std::string Rect(RECT rect) {
  return "[" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ", " +
         std::to_string(rect.right) + ", " + std::to_string(rect.bottom) + "]";
}

std::string Bool(bool value) { return value ? "true" : "false"; }

std::wstring ClassOf(HWND window) {
  wchar_t name[64];
  return std::wstring(name, GetClassNameW(window, name, 64));
}

std::wstring EntryOf(HWND window, UINT length_message, UINT text_message, int index) {
  const LRESULT length = SendMessageW(window, length_message, index, 0);
  if (length < 0) return {};
  std::wstring entry(length + 1, L'\0');
  const LRESULT got =
      SendMessageW(window, text_message, index, reinterpret_cast<LPARAM>(entry.data()));
  entry.resize(got < 0 ? 0 : got);
  return entry;
}

const char* KindOf(HWND window) {
  const std::wstring window_class = ClassOf(window);
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  if (lstrcmpiW(window_class.c_str(), L"Static") == 0) return "label";
  if (lstrcmpiW(window_class.c_str(), L"Edit") == 0) return style & ES_MULTILINE ? "memo" : "edit";
  if (lstrcmpiW(window_class.c_str(), L"ComboBox") == 0) return "combo";
  if (lstrcmpiW(window_class.c_str(), L"Button") == 0) {
    switch (style & BS_TYPEMASK) {
      case BS_AUTORADIOBUTTON:
      case BS_RADIOBUTTON:
        return "radio";
      case BS_GROUPBOX:
        return "group";
      default:
        return "button";
    }
  }
  return "other";
}

std::wstring NameOf(HWND window, const char* kind) {
  if (std::strcmp(kind, "edit") != 0 && std::strcmp(kind, "memo") != 0 &&
      std::strcmp(kind, "combo") != 0) {
    return TextOf(window);
  }
  HWND previous = GetWindow(window, GW_HWNDPREV);
  return previous != nullptr && lstrcmpiW(ClassOf(previous).c_str(), L"Static") == 0
             ? TextOf(previous)
             : std::wstring();
}

std::string Entries(HWND box) {
  std::string entries = "[";
  const int count = static_cast<int>(SendMessageW(box, CB_GETCOUNT, 0, 0));
  for (int index = 0; index < count; ++index) {
    if (index > 0) entries += ", ";
    entries += Quoted(EntryOf(box, CB_GETLBTEXTLEN, CB_GETLBTEXT, index));
  }
  return entries + "]";
}

std::vector<HWND> ThreadWindows(DWORD thread, const wchar_t* window_class) {
  struct Search {
    const wchar_t* window_class;
    std::vector<HWND> found;
  } search{window_class, {}};
  EnumThreadWindows(
      thread,
      [](HWND window, LPARAM found) {
        auto* search = reinterpret_cast<Search*>(found);
        if (IsWindowVisible(window) && ClassOf(window) == search->window_class) {
          search->found.push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string Boxes(DWORD thread) {
  std::string boxes = "[";
  for (HWND box : ThreadWindows(thread, L"#32770")) {
    if (boxes.size() > 1) boxes += ", ";
    boxes += "{\"title\": " + Quoted(TextOf(box)) +
             ", \"text\": " + Quoted(TextOf(GetDlgItem(box, 0xFFFF))) + "}";
  }
  return boxes + "]";
}

std::string OpenList(DWORD thread) {
  const std::vector<HWND> lists = ThreadWindows(thread, L"ComboLBox");
  if (lists.empty()) return "null";
  HWND list = lists.front();
  std::string entries;
  const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
  for (int index = 0; index < count; ++index) {
    RECT item{};
    SendMessageW(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&item), 2);
    if (index > 0) entries += ", ";
    entries += "{\"text\": " + Quoted(EntryOf(list, LB_GETTEXTLEN, LB_GETTEXT, index)) +
               ", \"rect\": " + Rect(item) + "}";
  }
  return "{\"entries\": [" + entries + "]}";
}

int State(HWND form) {
  const DWORD thread = GetWindowThreadProcessId(form, nullptr);
  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  HWND focused = GetGUIThreadInfo(thread, &gui) ? gui.hwndFocus : nullptr;
  std::string controls;
  int focus = -1;
  int index = 0;
  for (HWND child = GetWindow(form, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    const char* kind = KindOf(child);
    if (focused != nullptr && (focused == child || IsChild(child, focused))) focus = index;
    RECT rect;
    GetWindowRect(child, &rect);
    const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
    const bool checked =
        std::strcmp(kind, "radio") == 0 && SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED;
    const bool read_only = std::strcmp(kind, "edit") == 0 && (style & ES_READONLY);
    if (index > 0) controls += ",\n  ";
    controls += "{\"kind\": \"" + std::string(kind) +
                "\", \"name\": " + Quoted(NameOf(child, kind)) +
                ", \"text\": " + Quoted(TextOf(child)) + ", \"checked\": " + Bool(checked) +
                ", \"read_only\": " + Bool(read_only) + ", \"rect\": " + Rect(rect) +
                ", \"entries\": " + (std::strcmp(kind, "combo") == 0 ? Entries(child) : "[]") + "}";
    ++index;
  }
  std::printf(
      "{\"foreground\": %s, \"focus\": %d,\n \"controls\": [%s],\n \"boxes\": %s,\n"
      " \"list\": %s}\n",
      Bool(GetForegroundWindow() == form).c_str(), focus, controls.c_str(), Boxes(thread).c_str(),
      OpenList(thread).c_str());
  return 0;
}

int End(HWND form) {
  DWORD process_id = 0;
  GetWindowThreadProcessId(form, &process_id);
  HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, process_id);
  if (process == nullptr) return 1;
  TerminateProcess(process, 1);
  WaitForSingleObject(process, 10000);
  CloseHandle(process);
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string command = argc == 2 ? argv[1] : "";
  if (command != "state" && command != "end") {
    std::fprintf(stderr, "usage: window_reader state|end\n");
    return 2;
  }
  HWND form = FindWindowW(L"TForm1", L"Form1");
  if (command == "end") return form == nullptr ? 0 : End(form);
  if (form == nullptr) {
    std::printf("null\n");
    return 0;
  }
  return State(form);
}
