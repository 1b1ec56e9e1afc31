// The read-only total refuses every writer but the program, whether another program sends the
// messages that write an edit (outside_writer, a process of its own) or they come through the
// window's queue; 連接道路2, which is not read-only, takes them all.
#include <windows.h>

#include <sstream>
#include <string>
#include <vector>

#include "win32/native.h"
#include "win32/wide_text.h"
#include "win32_user.h"
#include "window_user.h"
#include "wine/start_process.h"

namespace {

struct Written {
  std::string step;
  AnsiString text;
  bool read_only = false;
  bool operator==(const Written&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Written& written) {
  return out << written.step << ": \"" << written.text << "\""
             << (written.read_only ? " (read-only)" : "");
}

// outside_writer.exe, built beside this program.
std::wstring OutsideWriter() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return path.substr(0, path.find_last_of(L"\\/") + 1) + L"outside_writer.exe";
}

// Runs outside_writer on the field while the window handles what it sends, and reads its lines.
std::vector<Written> WriteFromOutside(const TEdit& field) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE read = nullptr;
  HANDLE write = nullptr;
  if (!CreatePipe(&read, &write, &inherit, 0)) return {};
  SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = write;
  startup.hStdError = write;
  PROCESS_INFORMATION process{};
  std::wstring command = L"\"" + OutsideWriter() + L"\" " +
                         std::to_wstring(reinterpret_cast<UINT_PTR>(WindowOf(field)));
  const bool started = StartProcess(command, TRUE, 0, startup, process);
  CloseHandle(write);
  std::string output;
  if (started) {
    const auto drain = [&] {
      DWORD available = 0;
      while (PeekNamedPipe(read, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
        std::string chunk(available, '\0');
        DWORD got = 0;
        if (!ReadFile(read, chunk.data(), available, &got, nullptr)) break;
        output.append(chunk, 0, got);
      }
    };
    EXPECT_TRUE(HandleUntil([&] {
      drain();
      return WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0;
    })) << "outside_writer did not finish";
    drain();
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(read);
  EXPECT_TRUE(started) << "cannot start outside_writer (error " << GetLastError() << ")";
  std::vector<Written> written;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t first = line.find('\t');
    const std::size_t second = line.rfind('\t');
    if (first == std::string::npos || first == second) continue;
    written.push_back({line.substr(0, first), line.substr(first + 1, second - first - 1),
                       line.substr(second + 1) == "1"});
  }
  return written;
}

// What each step leaves in a field that takes every write, from the text 連接; the total, from 80,
// shows 80 and stays read-only after every one.
const Written kWritable[] = {
    {"settext", "甲乙"},      {"replacesel", "甲乙丙"},
    {"cut", "乙丙"},          {"paste", "丁乙丙"},
    {"clear", "乙丙"},        {"undo", "丁乙丙"},
    {"emundo", "乙丙"},       {"char", "乙丙x"},
    {"setreadonly", "乙丙x"}, {"char after setreadonly", "乙丙xy"},
};

TEST_F(WindowTest, AnotherProgramWritesTheOtherFieldsButNotTheReadOnlyTotal) {
  form->Edit2->SetText("連接");
  form->Edit4->SetText("80");
  std::vector<Written> writable(std::begin(kWritable), std::end(kWritable));
  std::vector<Written> refused;
  for (const Written& row : writable) refused.push_back({row.step, "80", true});

  EXPECT_EQ(WriteFromOutside(*form->Edit2), writable);
  EXPECT_EQ(WriteFromOutside(*form->Edit4), refused);
  EXPECT_TRUE(IsReadOnly(*form->Edit4));

  form->Edit4->SetText("81");
  EXPECT_EQ(ShownTextOf(*form->Edit4), "81") << "the program no longer writes its own total";
}

// Messages posted to the field reach it through the window's queue, as the keyboard's do; posted by
// any program, they are not the program's own writes.
TEST_F(WindowTest, WritesPostedToTheReadOnlyTotalAreRefused) {
  form->Edit4->SetText("80");
  HWND total = WindowOf(*form->Edit4);
  PostMessageW(total, EM_SETREADONLY, FALSE, 0);
  PostMessageW(total, EM_SETSEL, 0, -1);
  PostMessageW(total, WM_CLEAR, 0, 0);
  SendAndHandle({});
  EXPECT_EQ(ShownTextOf(*form->Edit4), "80");
  EXPECT_TRUE(IsReadOnly(*form->Edit4));
}

}  // namespace
