#pragma once

#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

// UI Automation's UiaRaiseNotificationEvent (Windows 10 1709 and later), which says the form's
// notices. mingw-w64 10 declares neither it nor its enumerations.
using RaiseNotification = HRESULT(WINAPI*)(IRawElementProviderSimple* provider, int kind,
                                           int processing, BSTR text, BSTR activity);
constexpr int kNotificationKindActionCompleted = 2;
constexpr int kNotificationProcessingMostRecent = 3;
constexpr wchar_t kNoticeActivity[] = L"roadroute.command";

// uiautomationcore.dll's, looked up at run time: an import of it would keep the program from
// starting where it is missing (Wine 8 has none). Null where it has none.
RaiseNotification SystemNotificationRaiser();

// What the notices are raised with from now on, the system's until this is called: a test listens
// in its place, where no UI Automation client can hear them.
void RaiseNoticesWith(RaiseNotification raise);
