// A notice as a UI Automation client of the form hears it, as Narrator and NVDA do: an
// IUIAutomation5 notification handler on the form's element. It needs the system's
// UiaRaiseNotificationEvent and a UI Automation that takes notification handlers (Windows 10 1709
// and later); Wine 8 has neither, and Wine 10 has both as stubs, so there the test is skipped.
#include <windows.h>

#include <oleauto.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "win32/announcement.h"
#include "win32/native.h"
#include "win32_user.h"
#include "window_user.h"

namespace {

// mingw-w64 10 declares no UI Automation client: its few calls go through the slots that
// UIAutomationClient.idl gives them (mingw-w64 12's header has them at the same places).
constexpr CLSID kCUIAutomation8 = {
    0xe22ad333, 0xb25f, 0x460c, {0x83, 0xd0, 0x05, 0x81, 0x10, 0x73, 0x95, 0xc9}};
constexpr IID kIUIAutomation5 = {
    0x25f700c8, 0xd816, 0x4057, {0xa9, 0xdc, 0x3c, 0xbd, 0xee, 0x77, 0xe2, 0x56}};
constexpr IID kIUIAutomationNotificationEventHandler = {
    0xc7cb2637, 0xe6c2, 0x4d0c, {0x85, 0xde, 0x49, 0x48, 0xc0, 0x21, 0x75, 0xc7}};
constexpr int kElementFromHandleSlot = 6;
constexpr int kAddNotificationEventHandlerSlot = 68;
constexpr int kRemoveNotificationEventHandlerSlot = 69;
constexpr int kTreeScopeElement = 1;

using ElementFromHandle = HRESULT(STDMETHODCALLTYPE*)(IUnknown* automation, HWND window,
                                                      IUnknown** element);
using AddNotificationEventHandler = HRESULT(STDMETHODCALLTYPE*)(IUnknown* automation,
                                                                IUnknown* element, int scope,
                                                                IUnknown* cache_request,
                                                                IUnknown* handler);
using RemoveNotificationEventHandler = HRESULT(STDMETHODCALLTYPE*)(IUnknown* automation,
                                                                   IUnknown* element,
                                                                   IUnknown* handler);

template <typename Function>
Function Slot(IUnknown* object, int slot) {
  return reinterpret_cast<Function>((*reinterpret_cast<void***>(object))[slot]);
}

struct HeardNotice {
  int kind = -1;
  int processing = -1;
  std::wstring text;
  std::wstring activity;
};

std::wstring WideOf(BSTR text) {
  return text == nullptr ? std::wstring() : std::wstring(text, SysStringLen(text));
}

// IUIAutomationNotificationEventHandler, called on one of UI Automation's own threads. It lives on
// the test's stack, longer than UI Automation holds it.
class NoticeHandler : public IUnknown {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (iid != IID_IUnknown && iid != kIUIAutomationNotificationEventHandler) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = this;
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  virtual HRESULT STDMETHODCALLTYPE HandleNotificationEvent(IUnknown* /*sender*/, int kind,
                                                            int processing, BSTR text,
                                                            BSTR activity) {
    const std::lock_guard lock(mutex_);
    heard_.push_back({kind, processing, WideOf(text), WideOf(activity)});
    return S_OK;
  }

  std::vector<HeardNotice> Heard() {
    const std::lock_guard lock(mutex_);
    return heard_;
  }

 private:
  std::mutex mutex_;
  std::vector<HeardNotice> heard_;
};

// The client, in a multithreaded apartment of its own, as screen readers keep theirs off the
// window's thread: the form's thread handles its messages meanwhile, UI Automation's questions to
// the window among them.
class NoticeClient {
 public:
  explicit NoticeClient(HWND form) : thread_([this, form] { Run(form); }) {
    HandleUntil([this] { return registered_.load(); });
  }
  ~NoticeClient() {
    SetEvent(stop_);
    HandleUntil([this] { return ended_.load(); });
    thread_.join();
    CloseHandle(stop_);
  }
  NoticeClient(const NoticeClient&) = delete;
  NoticeClient& operator=(const NoticeClient&) = delete;

  // What registering the handler gave, or why it could not be tried.
  HRESULT result() const { return result_; }
  std::vector<HeardNotice> Heard() { return handler_.Heard(); }

 private:
  void Run(HWND form) {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IUnknown* automation = nullptr;
    IUnknown* element = nullptr;
    result_ = CoCreateInstance(kCUIAutomation8, nullptr, CLSCTX_INPROC_SERVER, kIUIAutomation5,
                               reinterpret_cast<void**>(&automation));
    if (SUCCEEDED(result_)) {
      result_ =
          Slot<ElementFromHandle>(automation, kElementFromHandleSlot)(automation, form, &element);
    }
    if (SUCCEEDED(result_)) {
      result_ = Slot<AddNotificationEventHandler>(automation, kAddNotificationEventHandlerSlot)(
          automation, element, kTreeScopeElement, nullptr, &handler_);
    }
    registered_ = true;
    WaitForSingleObject(stop_, INFINITE);  // the notices come on UI Automation's threads
    if (result_ == S_OK) {
      Slot<RemoveNotificationEventHandler>(automation, kRemoveNotificationEventHandlerSlot)(
          automation, element, &handler_);
    }
    if (element != nullptr) element->Release();
    if (automation != nullptr) automation->Release();
    CoUninitialize();
    ended_ = true;
  }

  NoticeHandler handler_;
  HRESULT result_ = E_FAIL;
  std::atomic<bool> registered_ = false;
  HANDLE stop_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::atomic<bool> ended_ = false;
  std::thread thread_;
};

TEST_F(WindowTest, AUiAutomationClientHearsTheNoticeAsTheMostRecentActionCompleted) {
  if (SystemNotificationRaiser() == nullptr) {
    GTEST_SKIP() << "this system has no UiaRaiseNotificationEvent (Wine 8 has none)";
  }
  RaiseNoticesWith(SystemNotificationRaiser());
  NoticeClient client(WindowOf(*form));
  if (client.result() == E_NOTIMPL) {
    GTEST_SKIP() << "this system's UI Automation takes no notification handler (Wine 10's is a "
                    "stub, as is its UiaRaiseNotificationEvent)";
  }
  ASSERT_EQ(client.result(), S_OK) << "no notification handler on the form's element";
  AddRoad("中山路", "民生路", "15");
  ASSERT_TRUE(HandleUntil([&] { return !client.Heard().empty(); })) << "the client heard nothing";
  const std::vector<HeardNotice> heard = client.Heard();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].kind, 2);        // NotificationKind_ActionCompleted
  EXPECT_EQ(heard[0].processing, 3);  // NotificationProcessing_MostRecent
  EXPECT_EQ(heard[0].text, L"「中山路」已連到「民生路」，距離 15");
  EXPECT_EQ(heard[0].activity, L"roadroute.command");
}

}  // namespace
