#include "win32/announcement.h"

#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

#include "common/side.h"
#include "win32/com.h"
#include "win32/native.h"
#include "win32/wide_text.h"

namespace {

using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);

HMODULE Core() {
  static const HMODULE core = LoadLibraryW(L"uiautomationcore.dll");
  return core;
}

template <typename Function>
Function Found(const char* name) {
  if (Core() == nullptr) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(Core(), name)));
}

HostProviderFromHwnd HostProvider() {
  static const auto function = Found<HostProviderFromHwnd>("UiaHostProviderFromHwnd");
  return function;
}

RaiseNotification& Raiser() {
  static RaiseNotification raise = SystemNotificationRaiser();
  return raise;
}

}  // namespace

RaiseNotification SystemNotificationRaiser() {
  static const auto function = Found<RaiseNotification>("UiaRaiseNotificationEvent");
  return function;
}

void RaiseNoticesWith(RaiseNotification raise) { Raiser() = raise; }

// Raised on the form's host provider, which UI Automation gives every window: the form is no popup
// window, which would need a provider of its own.
void SayNotice(TForm& form, const AnsiString& text) {
  StartCom();
  const HostProviderFromHwnd host_provider = HostProvider();
  const RaiseNotification raise = Raiser();
  if (host_provider == nullptr || raise == nullptr) return;
  IRawElementProviderSimple* provider = nullptr;
  if (FAILED(host_provider(WindowOf(form), &provider)) || provider == nullptr) return;
  BSTR said = SysAllocString(Wide(text).c_str());
  BSTR activity = SysAllocString(kNoticeActivity);
  raise(provider, kNotificationKindActionCompleted, kNotificationProcessingMostRecent, said,
        activity);
  SysFreeString(activity);
  SysFreeString(said);
  provider->Release();
}
