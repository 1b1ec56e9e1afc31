// CreateProcessW for the test programs, which start other programs under Wine.
#pragma once

#include <windows.h>

#include <string>

// Under Wine on a busy machine a new process has been seen to end before its first instruction,
// which CreateProcess reports as ERROR_INTERNAL_ERROR: nothing of the command has run then, so it
// is started again, up to three times. Any other failure is returned at once, with its error.
inline bool StartProcess(std::wstring& command, BOOL inherit_handles, DWORD flags,
                         STARTUPINFOW& startup, PROCESS_INFORMATION& started) {
  for (int attempt = 1;; ++attempt) {
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, inherit_handles, flags, nullptr,
                       nullptr, &startup, &started)) {
      return true;
    }
    if (GetLastError() != ERROR_INTERNAL_ERROR || attempt == 3) return false;
  }
}
