// Starts a program and prints "idle" once it waits for input, its first window shown and painted
// (WaitForInputIdle), then waits for it and exits with its status: the signal that an end-to-end
// check may look at the window or send it input.
// Usage: launcher PROGRAM [ARGUMENT...]   (the rest of the command line is the program's, as it is)
#include <windows.h>

#include <cstdio>
#include <string>

#include "start_process.h"

namespace {

constexpr DWORD kIdleTimeout = 30000;

// The command line after its first word, the launcher's own name, quoted or not.
std::wstring CommandAfterFirstWord(const wchar_t* line) {
  const wchar_t* rest = line;
  if (*rest == L'"') {
    ++rest;
    while (*rest != L'\0' && *rest != L'"') ++rest;
    if (*rest == L'"') ++rest;
  } else {
    while (*rest != L'\0' && *rest != L' ' && *rest != L'\t') ++rest;
  }
  while (*rest == L' ' || *rest == L'\t') ++rest;
  return rest;
}

}  // namespace

int main() {
  std::wstring command = CommandAfterFirstWord(GetCommandLineW());
  if (command.empty()) {
    std::fprintf(stderr, "usage: launcher PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!StartProcess(command, FALSE, 0, startup, process)) {
    std::fprintf(stderr, "launcher: cannot start the program (error %lu)\n", GetLastError());
    return 2;
  }
  CloseHandle(process.hThread);
  switch (WaitForInputIdle(process.hProcess, kIdleTimeout)) {
    case 0:
      std::printf("idle\n");
      break;
    case WAIT_TIMEOUT:
      std::printf("not idle within %lu ms\n", kIdleTimeout);
      break;
    default:  // a console program, which has no input queue to wait on
      std::printf("no input queue to wait on\n");
  }
  std::fflush(stdout);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 1;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hProcess);
  return static_cast<int>(status);
}
