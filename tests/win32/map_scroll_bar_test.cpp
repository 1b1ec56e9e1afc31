// The picture's native scroll bars used with the mouse at the desktop's DPI: the thumb dragged and
// the track and the arrows clicked move the view by as far as the thumb went, in the picture's
// pixels. The bars count the device's pixels, which at 144 DPI are two thirds of the picture's.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "large_map_fixture.h"
#include "win32/native.h"
#include "win32_user.h"
#include "window_user.h"

namespace {

// A thumb's message as the box had handled it: where Windows had the thumb, and the view then.
struct ThumbMove {
  WORD request = 0;
  int track_position = 0;  // the bar's, in the device's pixels
  int view = 0;            // the box's scroll position along the bar, in the picture's pixels
};

struct ThumbWatch {
  HWND box = nullptr;
  const TPaintBox* paint_box = nullptr;
  std::vector<ThumbMove> moves;
};

ThumbWatch* watch = nullptr;

// Seen once the box has handled the message, while Windows still tracks the thumb.
LRESULT CALLBACK AfterMessage(int code, WPARAM wparam, LPARAM lparam) {
  const auto& sent = *reinterpret_cast<const CWPRETSTRUCT*>(lparam);
  if (code == HC_ACTION && watch != nullptr && sent.hwnd == watch->box &&
      (sent.message == WM_HSCROLL || sent.message == WM_VSCROLL)) {
    const WORD request = LOWORD(sent.wParam);
    if (request == SB_THUMBTRACK || request == SB_THUMBPOSITION) {
      const bool across = sent.message == WM_HSCROLL;
      SCROLLINFO info{};
      info.cbSize = sizeof info;
      info.fMask = SIF_TRACKPOS;
      GetScrollInfo(sent.hwnd, across ? SB_HORZ : SB_VERT, &info);
      watch->moves.push_back({request, info.nTrackPos,
                              across ? watch->paint_box->ScrollX() : watch->paint_box->ScrollY()});
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

// A bar's parts along its length, in screen coordinates.
struct BarParts {
  RECT bar;
  int start = 0;  // of the track, past the first arrow
  int thumb_start = 0;
  int thumb_end = 0;
  int end = 0;  // of the track, before the last arrow
};

class MapScrollBarTest : public LargeMapFixture {
 protected:
  void SetUp() override {
    LargeMapFixture::SetUp();
    if (HasFatalFailure()) return;
    // Small enough for the screen at 192 DPI too, so that both bars are on it.
    const int dpi = map->native().dpi;
    SetWindowPos(WindowOf(*map), nullptr, 0, 0, Scaled(600, dpi), Scaled(440, dpi),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_NO_FATAL_FAILURE(Activate(*map));
    const MapViewport view = map->Viewport();
    ASSERT_NO_FATAL_FAILURE(ZoomInUntilItScrolls(3 * std::max(view.width, view.height)));
    watch_.box = Box();
    watch_.paint_box = map->PaintBox1;
    watch = &watch_;
    hook_ = SetWindowsHookExW(WH_CALLWNDPROCRET, AfterMessage, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook_, nullptr);
  }
  void TearDown() override {
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
    watch = nullptr;
    LargeMapFixture::TearDown();
  }

  HWND Box() const { return WindowOf(*map->PaintBox1); }
  int Dpi() const { return map->native().dpi; }

  int View(int bar) const {
    return bar == SB_HORZ ? map->PaintBox1->ScrollX() : map->PaintBox1->ScrollY();
  }
  int BarPosition(int bar) const { return GetScrollPos(Box(), bar); }
  // A page of the picture along the bar, in its pixels: the client's length.
  int Page(int bar) const {
    return bar == SB_HORZ ? map->PaintBox1->ClientWidth() : map->PaintBox1->ClientHeight();
  }

  // Both bars' thumbs in the middle, so that there is track and room to scroll either way.
  void ScrollToTheMiddle() {
    const MapViewport view = map->Viewport();
    map->PaintBox1->SetScrollPosition(static_cast<int>(view.ContentWidth() - view.width) / 2,
                                      static_cast<int>(view.ContentHeight() - view.height) / 2);
  }

  BarParts PartsOf(int bar) const {
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    EXPECT_TRUE(GetScrollBarInfo(Box(), bar == SB_HORZ ? OBJID_HSCROLL : OBJID_VSCROLL, &info));
    const RECT& rect = info.rcScrollBar;
    const int origin = bar == SB_HORZ ? rect.left : rect.top;
    const int length = bar == SB_HORZ ? rect.right - rect.left : rect.bottom - rect.top;
    // The arrows are square; Wine 8 gives the thumb's length for dxyLineButton.
    const int arrow = bar == SB_HORZ ? rect.bottom - rect.top : rect.right - rect.left;
    return {rect, origin + arrow, origin + info.xyThumbTop, origin + info.xyThumbBottom,
            origin + length - arrow};
  }

  // The screen point at that place along the bar, across its middle.
  static POINT Along(const BarParts& parts, int bar, int at) {
    const RECT& rect = parts.bar;
    return bar == SB_HORZ ? POINT{at, (rect.top + rect.bottom) / 2}
                          : POINT{(rect.left + rect.right) / 2, at};
  }

  void ClickAlong(int bar, int at) {
    const POINT point = Along(PartsOf(bar), bar, at);
    RECT spot{point.x, point.y, point.x + 1, point.y + 1};
    MapWindowPoints(nullptr, Box(), reinterpret_cast<POINT*>(&spot), 2);  // beyond the client
    ClickInside(Box(), spot);
  }

  ThumbWatch watch_;
  HHOOK hook_ = nullptr;
};

const char* NameOf(int bar) { return bar == SB_HORZ ? "across" : "down"; }

// The thumb taken by its middle and dropped further on and then back, by the device's pixels: while
// it moves and where it is dropped, the view is where the thumb is.
TEST_F(MapScrollBarTest, DraggingTheThumbMovesTheViewAsFarAsTheThumb) {
  for (const int bar : {SB_VERT, SB_HORZ}) {
    for (const int by : {60, -25}) {
      SCOPED_TRACE(std::string(NameOf(bar)) + " by " + std::to_string(by) + " pixels");
      ScrollToTheMiddle();
      const int view_before = View(bar);
      const BarParts parts = PartsOf(bar);
      const int middle = (parts.thumb_start + parts.thumb_end) / 2;
      watch_.moves.clear();
      ASSERT_NO_FATAL_FAILURE(
          Drag(Box(), Along(parts, bar, middle), Along(parts, bar, middle + by)));
      ASSERT_FALSE(watch_.moves.empty()) << "the drag moved no thumb";
      EXPECT_EQ(watch_.moves.back().request, SB_THUMBPOSITION);
      EXPECT_TRUE(std::any_of(watch_.moves.begin(), watch_.moves.end(),
                              [](const ThumbMove& move) { return move.request == SB_THUMBTRACK; }));
      for (const ThumbMove& move : watch_.moves) {
        EXPECT_EQ(move.view, Unscaled(move.track_position, Dpi()))
            << "the thumb at " << move.track_position << " of the bar, request " << move.request;
      }
      const int dropped = watch_.moves.back().track_position;
      EXPECT_EQ(View(bar), Unscaled(dropped, Dpi()));
      EXPECT_NE(View(bar), view_before) << "the view did not move";
      EXPECT_TRUE(by > 0 ? View(bar) > view_before : View(bar) < view_before);
      EXPECT_NEAR(BarPosition(bar), dropped, 1) << "the thumb left where it was dropped";
    }
  }
}

// A click on the track beyond the thumb moves it, and the view, a page; on an arrow a line.
TEST_F(MapScrollBarTest, AClickOnTheTrackOrAnArrowMovesTheViewAsFarAsTheThumb) {
  const int line = 20;
  for (const int bar : {SB_VERT, SB_HORZ}) {
    const struct {
      const char* part;
      int (*at)(const BarParts&);
      int pages;
      int lines;
    } clicks[] = {
        {"the track after the thumb",
         [](const BarParts& parts) { return (parts.thumb_end + parts.end) / 2; }, 1, 0},
        {"the track before the thumb",
         [](const BarParts& parts) { return (parts.start + parts.thumb_start) / 2; }, -1, 0},
        {"the last arrow", [](const BarParts& parts) { return parts.end + 2; }, 0, 1},
        {"the first arrow", [](const BarParts& parts) { return parts.start - 2; }, 0, -1},
    };
    for (const auto& click : clicks) {
      SCOPED_TRACE(std::string(NameOf(bar)) + ", " + click.part);
      ScrollToTheMiddle();
      const int view_before = View(bar);
      const int bar_before = BarPosition(bar);
      const int page = Page(bar);
      ASSERT_NO_FATAL_FAILURE(ClickAlong(bar, click.at(PartsOf(bar))));
      const int moved = click.pages * page + click.lines * line;
      EXPECT_EQ(View(bar), view_before + moved);
      EXPECT_NEAR(BarPosition(bar) - bar_before, Scaled(moved, Dpi()), 1);
    }
  }
}

}  // namespace
