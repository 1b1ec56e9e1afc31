#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

#include "com.h"
#include "native.h"
#include "side.h"
#include "wide_text.h"

namespace {

// UI Automation's notification (Windows 10 1709 and later), looked up at run time: an import of it
// would keep the program from starting where it is missing, and Wine 8 has only the first of the
// two functions (mingw-w64 10 declares neither the second nor its enumerations).
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IRawElementProviderSimple*, int kind,
                                                int processing, BSTR text, BSTR activity);
constexpr int kNotificationKindActionCompleted = 2;
constexpr int kNotificationProcessingMostRecent = 3;

struct Notifications {
  HostProviderFromHwnd host_provider = nullptr;
  RaiseNotificationEvent raise = nullptr;
};

const Notifications& Found() {
  static const Notifications found = [] {
    Notifications functions;
    if (HMODULE core = LoadLibraryW(L"uiautomationcore.dll")) {
      functions.host_provider = reinterpret_cast<HostProviderFromHwnd>(
          reinterpret_cast<void*>(GetProcAddress(core, "UiaHostProviderFromHwnd")));
      functions.raise = reinterpret_cast<RaiseNotificationEvent>(
          reinterpret_cast<void*>(GetProcAddress(core, "UiaRaiseNotificationEvent")));
    }
    return functions;
  }();
  return found;
}

}  // namespace

// Raised on the form's host provider, which UI Automation gives every window: the form is no popup
// window, which would need a provider of its own.
void SayNotice(TForm& form, const AnsiString& text) {
  StartCom();
  const Notifications& uia = Found();
  if (uia.host_provider == nullptr || uia.raise == nullptr) return;
  IRawElementProviderSimple* provider = nullptr;
  if (FAILED(uia.host_provider(WindowOf(form), &provider)) || provider == nullptr) return;
  BSTR said = SysAllocString(Wide(text).c_str());
  BSTR activity = SysAllocString(L"roadroute.command");
  uia.raise(provider, kNotificationKindActionCompleted, kNotificationProcessingMostRecent, said,
            activity);
  SysFreeString(activity);
  SysFreeString(said);
  provider->Release();
}
