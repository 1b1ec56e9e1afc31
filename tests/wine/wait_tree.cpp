// Runs a command line and waits until it and every process it started, theirs included, have ended:
// an NSIS uninstaller copies itself to the temporary folder, starts the copy and exits at once, and
// the copy does the work. The processes run in a job, whose completion port says when the last of
// them ends. Exits with the first process's status; after kTimeout, ends them all and exits with 1.
// Usage: wait_tree "COMMAND LINE"   (one argument: the command line as Windows would run it)
#include <windows.h>

#include <cstdio>
#include <string>

#include "start_process.h"

namespace {

constexpr DWORD kTimeout = 30000;

// Closes a kernel handle when it goes out of scope.
struct Handle {
  HANDLE value;
  explicit Handle(HANDLE handle) : value(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (value != nullptr && value != INVALID_HANDLE_VALUE) CloseHandle(value);
  }
};

int Fail(const char* what) {
  std::fprintf(stderr, "wait_tree: %s (error %lu)\n", what, GetLastError());
  return 2;
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr || count != 2) {
    std::fprintf(stderr, "usage: wait_tree \"COMMAND LINE\"\n");
    return 2;
  }
  std::wstring command = arguments[1];
  LocalFree(arguments);

  // Closing the job ends what is left of it, so that a timeout leaves nothing running.
  Handle job(CreateJobObjectW(nullptr, nullptr));
  Handle port(CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1));
  if (job.value == nullptr || port.value == nullptr) return Fail("cannot make the job");
  JOBOBJECT_ASSOCIATE_COMPLETION_PORT association{job.value, port.value};
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (!SetInformationJobObject(job.value, JobObjectAssociateCompletionPortInformation, &association,
                               sizeof association) ||
      !SetInformationJobObject(job.value, JobObjectExtendedLimitInformation, &limits,
                               sizeof limits)) {
    return Fail("cannot set up the job");
  }

  // Suspended until it is in the job, so that nothing it starts escapes the job.
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!StartProcess(command, FALSE, CREATE_SUSPENDED, startup, started)) {
    return Fail("cannot start the command");
  }
  Handle process(started.hProcess);
  Handle thread(started.hThread);
  if (!AssignProcessToJobObject(job.value, process.value)) {
    const int status = Fail("cannot put the command in the job");
    TerminateProcess(process.value, 1);
    return status;
  }
  ResumeThread(thread.value);

  const ULONGLONG deadline = GetTickCount64() + kTimeout;
  for (;;) {
    const ULONGLONG now = GetTickCount64();
    DWORD message = 0;
    ULONG_PTR key = 0;
    OVERLAPPED* overlapped = nullptr;
    if (now >= deadline || !GetQueuedCompletionStatus(port.value, &message, &key, &overlapped,
                                                      static_cast<DWORD>(deadline - now))) {
      std::fprintf(stderr, "wait_tree: still running after %lu ms, ended\n", kTimeout);
      TerminateJobObject(job.value, 1);
      return 1;
    }
    if (key == reinterpret_cast<ULONG_PTR>(job.value) &&
        message == JOB_OBJECT_MSG_ACTIVE_PROCESS_ZERO) {
      break;
    }
  }
  DWORD status = 1;
  GetExitCodeProcess(process.value, &status);
  return static_cast<int>(status);
}
