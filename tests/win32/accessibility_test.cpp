// What a screen reader finds in the window through Windows' own accessibility: each field and box
// named by the static text right before it in z-order (the memo by a hidden one), the modes inside
// a group box named 模式 that draws nothing and lets the mouse through, each notice as UI
// Automation's notification takes it, and a command that runs where UI Automation has none.
#include <windows.h>

#include <oleacc.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "win32/announcement.h"
#include "win32/native.h"
#include "win32/wide_text.h"
#include "win32_user.h"
#include "window_user.h"

namespace {

std::wstring ClassOf(HWND window) {
  wchar_t name[64];
  return std::wstring(name, GetClassNameW(window, name, 64));
}

// The name a screen reader reads through MSAA (oleacc), as NVDA does.
AnsiString MsaaNameOf(HWND window) {
  IAccessible* accessible = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&accessible)))) {
    return "(no accessible object)";
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  AnsiString result;
  if (accessible->get_accName(self, &name) == S_OK && name != nullptr) {
    result = Utf8(std::wstring(name, SysStringLen(name)));
    SysFreeString(name);
  }
  accessible->Release();
  return result;
}

RECT ClientRectOf(HWND window, HWND form) {
  RECT rect;
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

bool Contains(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

HWND GroupBoxBefore(const TControl& control) {
  for (HWND window = GetWindow(WindowOf(control), GW_HWNDPREV); window != nullptr;
       window = GetWindow(window, GW_HWNDPREV)) {
    if (ClassOf(window) == L"Button" &&
        (GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX) {
      return window;
    }
  }
  return nullptr;
}

struct NamedRow {
  const char* control;
  const char* name;
  bool visible_label;
};

// Windows (oleacc and UI Automation's proxies alike) names a field, a memo or a box by the static
// text right before it in z-order, a hidden one too. Wine 8's oleacc names a field the same way but
// a box by its own text, having no proxy for combo boxes: the boxes' names are checked by the
// window that Windows takes them from.
const NamedRow kNamed[] = {
    {"Edit1", "道路1：", true},     {"Edit2", "連接道路2：", true},
    {"Edit3", "距離為：", true},    {"Edit4", "您要搜尋的總距離為：", true},
    {"Memo1", "路徑", false},       {"ComboBox1", "起點:", true},
    {"ComboBox2", "目的地:", true},
};

TEST_F(WindowTest, EachFieldAndBoxIsNamedByTheStaticTextRightBeforeIt) {
  for (const NamedRow& row : kNamed) {
    SCOPED_TRACE(row.control);
    HWND control = WindowOf(*form->FindComponent(row.control));
    HWND label = GetWindow(control, GW_HWNDPREV);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(ClassOf(label), L"Static");
    EXPECT_EQ(TextOf(label), row.name);
    EXPECT_EQ(IsWindowVisible(label) != FALSE, row.visible_label);
    if (ClassOf(control) == L"Edit") {
      EXPECT_EQ(MsaaNameOf(control), row.name);
    }
  }
}

TEST_F(WindowTest, TheModesAreOneGroupNamedByABoxAroundThem) {
  const TControl* modes[] = {form->RadioButton1, form->RadioButton2, form->RadioButton3};
  HWND box = GroupBoxBefore(*form->RadioButton1);
  ASSERT_NE(box, nullptr) << "no group box before the first mode";
  EXPECT_EQ(GetWindow(WindowOf(*form->RadioButton1), GW_HWNDPREV), box);
  EXPECT_TRUE(IsWindowVisible(box)) << "NVDA passes over a hidden group box";
  EXPECT_EQ(MsaaNameOf(box), "模式");
  const int dpi = form->native().dpi;
  for (const int at : {dpi, dpi * 3 / 2}) {
    SCOPED_TRACE(at);
    RECT suggested{Scaled(191, at), Scaled(105, at), Scaled(191, at) + Scaled(808, at),
                   Scaled(105, at) + Scaled(569, at)};
    SendMessageW(WindowOf(*form), WM_DPICHANGED, MAKEWPARAM(at, at),
                 reinterpret_cast<LPARAM>(&suggested));
    const RECT around = ClientRectOf(box, WindowOf(*form));
    for (const TControl* mode : modes) {
      SCOPED_TRACE(mode->Name());
      EXPECT_EQ(GroupBoxBefore(*mode), box);
      EXPECT_TRUE(Contains(around, ClientRectOf(WindowOf(*mode), WindowOf(*form))))
          << "the box does not hold the mode, and NVDA takes it for another group";
    }
  }
}

// The window's pixels in the form's client coordinates, as the screen shows them.
class ClientPixels {
 public:
  explicit ClientPixels(HWND form) {
    RECT client;
    GetClientRect(form, &client);
    width_ = client.right;
    height_ = client.bottom;
    HDC screen = GetDC(form);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width_, height_, screen, 0, 0, SRCCOPY);
    const auto* pixels = static_cast<const DWORD*>(bits);
    pixels_.assign(pixels, pixels + static_cast<std::size_t>(width_) * height_);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(form, screen);
  }

  // 0x00RRGGBB.
  DWORD At(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y) * width_ + x] & 0xFFFFFF;
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<DWORD> pixels_;
};

DWORD FormBackground() {
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  return GetRValue(face) << 16 | GetGValue(face) << 8 | GetBValue(face);
}

// A group box draws a frame and its caption at its top; this one shows the form's background
// wherever no mode is, and a click on a mode reaches the mode.
TEST_F(WindowTest, TheModesGroupBoxDrawsNothingAndTakesNoClick) {
  HWND window = WindowOf(*form);
  HWND box = GroupBoxBefore(*form->RadioButton1);
  ASSERT_NE(box, nullptr);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  ASSERT_TRUE(HandleUntil([window] { return !GetUpdateRect(window, nullptr, FALSE); }));
  UpdateWindow(box);
  const ClientPixels pixels(window);
  const RECT around = ClientRectOf(box, window);
  std::vector<RECT> modes;
  for (const TControl* mode : {form->RadioButton1, form->RadioButton2, form->RadioButton3}) {
    modes.push_back(ClientRectOf(WindowOf(*mode), window));
  }
  int drawn = 0;
  for (int y = around.top; y < around.bottom; ++y) {
    for (int x = around.left; x < around.right; ++x) {
      const POINT point{x, y};
      const bool on_a_mode = std::any_of(modes.begin(), modes.end(),
                                         [&](const RECT& mode) { return PtInRect(&mode, point); });
      if (!on_a_mode && pixels.At(x, y) != FormBackground()) ++drawn;
    }
  }
  EXPECT_EQ(drawn, 0) << "pixels of the box's area between the modes are not the background";

  EXPECT_EQ(SendMessageW(box, WM_NCHITTEST, 0, 0), HTTRANSPARENT);
  Click(*form->RadioButton3);
  EXPECT_TRUE(form->RadioButton3->Checked()) << "the click did not reach the mode under the box";
}

// A notice is an action completed, raised on the form's window, of which only the most recent
// counts: a screen reader that hears the next command's notice drops what is left of this one.
TEST_F(WindowTest, RaisesEachNoticeAsTheMostRecentActionCompletedOnTheForm) {
  ForgetNotices(*form);
  AddRoad("中山路", "民生路", "15");
  ChooseRoute("成功路", "博愛路");
  ShowInMode(*form->RadioButton2);
  const std::vector<RaisedNotice>& raised = RaisedNotices();
  ASSERT_EQ(raised.size(), 2u);
  const wchar_t* const texts[] = {L"「中山路」已連到「民生路」，距離 15",
                                  L"從成功路－＞自由路－＞博愛路。您要搜尋的總距離為：80"};
  for (std::size_t i = 0; i < raised.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(raised[i].window, WindowOf(*form));
    EXPECT_EQ(raised[i].kind, 2);        // NotificationKind_ActionCompleted
    EXPECT_EQ(raised[i].processing, 3);  // NotificationProcessing_MostRecent
    EXPECT_EQ(raised[i].text, texts[i]);
    EXPECT_EQ(raised[i].activity, L"roadroute.command");
  }
}

// UI Automation's notification is looked up when the first notice is said; Wine 8 has
// UiaHostProviderFromHwnd but not UiaRaiseNotificationEvent, and a command that has something to
// say goes on without it.
TEST_F(WindowTest, ACommandRunsWhereUiAutomationHasNoNotification) {
  if (SystemNotificationRaiser() != nullptr) {
    GTEST_SKIP() << "this system has UI Automation notifications";
  }
  RaiseNoticesWith(SystemNotificationRaiser());
  ChooseRoute("成功路", "博愛路");
  ShowInMode(*form->RadioButton2);
  EXPECT_EQ(ShownTextOf(*form->Memo1), "從成功路－＞自由路－＞博愛路");
  EXPECT_EQ(ShownTextOf(*form->Edit4), "80");
  Click(*form->Button1);
  EXPECT_EQ(ShownTextOf(*form->Memo1), "");
}

}  // namespace
