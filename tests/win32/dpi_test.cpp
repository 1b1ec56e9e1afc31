// The window at the desktop's DPI (ROADROUTE_EXPECTED_DPI, 96 when unset), per-monitor aware v2
// by the manifest: every place, size and font scaled from the designer's 96 DPI, and scaled anew
// when Windows moves the window to a monitor of another DPI (WM_DPICHANGED).
#include <cstdlib>
#include <string>

#include "win32/native.h"
#include "window_user.h"

namespace {

int ExpectedDpi() {
  const char* dpi = std::getenv("ROADROUTE_EXPECTED_DPI");
  return dpi == nullptr ? 96 : std::atoi(dpi);
}

struct ScaledRow {
  const char* name;
  DesignedBounds bounds;
  int font_height;
};

const ScaledRow kScaled[] = {
    {"Edit1", {80, 432, 121, 21}, -11},        {"Button2", {664, 432, 97, 25}, -16},
    {"Memo1", {328, 168, 289, 201}, -11},      {"ComboBox1", {152, 16, 145, 28}, -16},
    {"RadioButton2", {288, 64, 169, 33}, -11}, {"Label6", {88, 24, 65, 16}, -13},
};

RECT ExpectedRect(const DesignedBounds& bounds, int dpi) {
  const int left = Scaled(bounds.left, dpi);
  const int top = Scaled(bounds.top, dpi);
  return {left, top, left + Scaled(bounds.width, dpi), top + Scaled(bounds.height, dpi)};
}

DPI_AWARENESS AwarenessOf(HWND window) {
  return GetAwarenessFromDpiAwarenessContext(GetWindowDpiAwarenessContext(window));
}

void ExpectScaledTo(TForm1& form, int dpi) {
  EXPECT_EQ(form.native().dpi, dpi);
  RECT window;
  GetWindowRect(WindowOf(form), &window);
  EXPECT_EQ(window.right - window.left, Scaled(808, dpi));
  EXPECT_EQ(window.bottom - window.top, Scaled(569, dpi));
  for (const ScaledRow& row : kScaled) {
    SCOPED_TRACE(row.name);
    HWND control = WindowOf(*form.FindComponent(row.name));
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, WindowOf(form), reinterpret_cast<POINT*>(&rect), 2);
    const RECT expected = ExpectedRect(row.bounds, dpi);
    EXPECT_EQ(rect.left, expected.left);
    EXPECT_EQ(rect.top, expected.top);
    EXPECT_EQ(rect.right, expected.right);
    EXPECT_EQ(rect.bottom, expected.bottom);
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    EXPECT_EQ(font.lfHeight, MulDiv(row.font_height, dpi, 96));
  }
}

TEST_F(WindowTest, RunsAtTheDesktopsDpi) { EXPECT_EQ(form->native().dpi, ExpectedDpi()); }

// The manifest asks for per-monitor v2 before per-monitor: with it Windows scales the frame and
// the common controls' own parts as the window moves, and sends the children WM_DPICHANGED's
// companions. These programs carry the program's own manifest. Each window is per-monitor aware;
// Wine 10 tells a window's awareness without the version, so only the thread's names v2.
TEST_F(WindowTest, IsPerMonitorAwareV2ByItsManifest) {
  if (!IsValidDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) {
    GTEST_SKIP() << "this system has no per-monitor v2 (Wine 8 has none)";
  }
  EXPECT_TRUE(AreDpiAwarenessContextsEqual(GetThreadDpiAwarenessContext(),
                                           DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2));
  EXPECT_EQ(AwarenessOf(WindowOf(*form)), DPI_AWARENESS_PER_MONITOR_AWARE);
  for (const char* name : {"Edit1", "Memo1", "ComboBox1", "Button2"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(AwarenessOf(WindowOf(*form->FindComponent(name))), DPI_AWARENESS_PER_MONITOR_AWARE);
  }
}

TEST_F(WindowTest, ScalesEveryPlaceSizeAndFontToTheDpi) { ExpectScaledTo(*form, ExpectedDpi()); }

// Windows suggests the new place and size; the window takes it, and the controls and fonts follow.
TEST_F(WindowTest, ScalesAnewAsTheDpiChanges) {
  const int dpi = ExpectedDpi();
  // Sizes that fit the screen: Windows keeps a window within the screen's size and its frame.
  for (const int to : {dpi * 5 / 4, dpi * 3 / 4, dpi}) {
    SCOPED_TRACE("to " + std::to_string(to) + " DPI");
    const int left = Scaled(191, to);
    const int top = Scaled(105, to);
    RECT suggested{left, top, left + Scaled(808, to), top + Scaled(569, to)};
    SendMessageW(WindowOf(*form), WM_DPICHANGED, MAKEWPARAM(to, to),
                 reinterpret_cast<LPARAM>(&suggested));
    RECT window;
    GetWindowRect(WindowOf(*form), &window);
    EXPECT_EQ(window.left, suggested.left);
    EXPECT_EQ(window.top, suggested.top);
    ExpectScaledTo(*form, to);
  }
}

}  // namespace
