// The exception display: a message box owned by the window, titled as the program says, that
// gives the focus back to the button whose command failed.
#include <string>

#include "application.h"
#include "network_snapshot.h"
#include "win32/native.h"
#include "win32/wide_text.h"
#include "win32_user.h"
#include "window_user.h"

namespace {

// The box as it opened, closed again at once with Enter, as the user would.
struct SeenBox {
  HWND owner = nullptr;
  bool owner_enabled = true;
  AnsiString title;
  AnsiString text;
};

SeenBox* seen = nullptr;
HHOOK hook = nullptr;

LRESULT CALLBACK WatchBox(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_ACTIVATE && seen != nullptr) {
    HWND box = reinterpret_cast<HWND>(wparam);
    wchar_t window_class[16];
    GetClassNameW(box, window_class, 16);
    if (std::wstring(window_class) == L"#32770") {
      seen->owner = GetWindow(box, GW_OWNER);
      seen->owner_enabled = IsWindowEnabled(seen->owner) != FALSE;
      seen->title = TextOf(box);
      seen->text = TextOf(GetDlgItem(box, 0xFFFF));  // a message box's text
      INPUT enter[2]{};
      for (INPUT& input : enter) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = VK_RETURN;
      }
      enter[1].ki.dwFlags = KEYEVENTF_KEYUP;
      SendInput(2, enter, sizeof(INPUT));
      seen = nullptr;
    }
  }
  return CallNextHookEx(hook, code, wparam, lparam);
}

class ExceptionDisplayTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (HasFatalFailure()) return;
    Application->OnException = nullptr;  // the real display
    hook = SetWindowsHookExW(WH_CBT, WatchBox, nullptr, GetCurrentThreadId());
  }
  void TearDown() override {
    UnhookWindowsHookEx(hook);
    WindowTest::TearDown();
  }
};

TEST_F(ExceptionDisplayTest, ShowsTheMessageInABoxOfTheWindowAndGivesTheFocusBack) {
  Activate(*form);
  FocusByTab(*form->Button2);
  const NetworkState before = Snapshot(form->RoadNetwork());
  SeenBox box;
  seen = &box;
  // Pressed by its notification: the box's own loop runs until it closes, and takes the keys.
  HWND button = WindowOf(*form->Button2);
  PostMessageW(WindowOf(*form), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
               reinterpret_cast<LPARAM>(button));
  ASSERT_TRUE(HandleUntil([&] { return seen == nullptr; })) << "no message box";
  ASSERT_TRUE(HandleUntil([&] { return GetActiveWindow() == WindowOf(*form); }));
  EXPECT_EQ(box.owner, WindowOf(*form));
  EXPECT_FALSE(box.owner_enabled) << "the window took input while the box was up";
  EXPECT_EQ(box.title, "錯誤");
  EXPECT_EQ(box.text, "'Edit3' is not a valid integer value");
  EXPECT_EQ(FocusedName(*form), "Button2");
  EXPECT_EQ(form->Edit3->Text(), "Edit3");
  EXPECT_EQ(Snapshot(form->RoadNetwork()), before);
}

}  // namespace
