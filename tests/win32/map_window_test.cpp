// What the Win32 side of the road network's window does with its native windows: the tree is
// Windows' own tree view, holding each item at its level; the program's changes of its selection
// raise nothing and the user's do; the picture's scroll bars come and go with its size and scroll
// it; the window hides on closing and comes back to the front; its controls follow its size and
// its DPI.

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "generated_networks.h"
#include "large_map_fixture.h"
#include "map_window_fixture.h"
#include "walks.h"
#include "win32/native.h"
#include "win32/wide_text.h"
#include "win32_user.h"
#include "window_user.h"

namespace {

class MapWindowWin32Test : public MapWindowFixture {
 protected:
  // OnChange as the window has it, counted.
  void CountChanges(TTreeView& tree) {
    tree.OnChange = [this, &tree, handler = tree.OnChange] {
      ++changes;
      selected_on_change.push_back(tree.Selected());
      handler();
    };
  }

  int changes = 0;
  std::vector<int> selected_on_change;
};

HTREEITEM Item(HWND tree, UINT relation, HTREEITEM from) {
  return reinterpret_cast<HTREEITEM>(
      SendMessageW(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(from)));
}

std::string ItemText(HWND tree, HTREEITEM item) {
  wchar_t text[256];
  TVITEMW data{};
  data.mask = TVIF_TEXT;
  data.hItem = item;
  data.pszText = text;
  data.cchTextMax = 256;
  SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&data));
  return Utf8(text);
}

// What a screen reader's proxy reads from the native tree: each item's text, indented by its level.
std::vector<std::string> NativeLines(HWND tree) {
  std::vector<std::string> lines;
  for (HTREEITEM road = Item(tree, TVGN_ROOT, nullptr); road != nullptr;
       road = Item(tree, TVGN_NEXT, road)) {
    lines.push_back(ItemText(tree, road));
    for (HTREEITEM child = Item(tree, TVGN_CHILD, road); child != nullptr;
         child = Item(tree, TVGN_NEXT, child)) {
      lines.push_back("  " + ItemText(tree, child));
    }
  }
  return lines;
}

RECT ItemRect(HWND tree, HTREEITEM item, BOOL text_only) {
  RECT rect{};
  std::memcpy(&rect, &item, sizeof item);  // TVM_GETITEMRECT takes the item in the rectangle
  SendMessageW(tree, TVM_GETITEMRECT, text_only, reinterpret_cast<LPARAM>(&rect));
  return rect;
}

// The sign left of the item, found as the tree finds it: the place a click opens or closes it.
RECT SignOf(HWND tree, HTREEITEM item) {
  const RECT row = ItemRect(tree, item, FALSE);
  const RECT text = ItemRect(tree, item, TRUE);
  TVHITTESTINFO hit{};
  hit.pt.y = (row.top + row.bottom) / 2;
  for (hit.pt.x = row.left; hit.pt.x < text.left; ++hit.pt.x) {
    SendMessageW(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    if (hit.flags & TVHT_ONITEMBUTTON) return {hit.pt.x, hit.pt.y, hit.pt.x + 3, hit.pt.y + 1};
  }
  ADD_FAILURE() << "no sign beside " << ItemText(tree, item);
  return row;
}

TEST_F(MapWindowWin32Test, TheTreeIsTheNativeTreeViewHoldingEachItemAtItsLevel) {
  TForm2& map = OpenMap();
  HWND tree = WindowOf(*map.TreeView1);
  wchar_t window_class[32];
  GetClassNameW(tree, window_class, 32);
  EXPECT_STREQ(window_class, WC_TREEVIEWW);
  const LONG_PTR style = GetWindowLongPtrW(tree, GWL_STYLE);
  for (const LONG_PTR wanted :
       {LONG_PTR{TVS_HASBUTTONS}, LONG_PTR{TVS_HASLINES}, LONG_PTR{TVS_LINESATROOT},
        LONG_PTR{TVS_SHOWSELALWAYS}, LONG_PTR{WS_TABSTOP}}) {
    EXPECT_TRUE(style & wanted) << "style " << wanted;
  }
  std::vector<std::string> lines;
  for (int item = 0; item < map.TreeView1->Count(); ++item) {
    lines.push_back((map.TreeView1->Parent(item) == TTreeView::kNoItem ? "" : "  ") +
                    map.TreeView1->Text(item));
  }
  EXPECT_EQ(NativeLines(tree), lines);
  EXPECT_EQ(lines.size(), 13u);
}

// From the picture, first of the window's tab order, Tab goes by the dialog manager to the steps,
// the playback's buttons, the legs, the tree and round to the picture; Shift+Tab the other way.
TEST_F(MapWindowWin32Test, TabGoesFromThePictureToTheStepsTheButtonsTheLegsAndTheTree) {
  TForm2& map = OpenMap();
  EXPECT_EQ(FocusedName(map), "PaintBox1") << "the first of the window's tab order";
  const std::vector<std::string> forward = {"ListBox1", "Button1",   "Button2",
                                            "Button3",  "Button4",   "Button5",
                                            "ListBox2", "TreeView1", "PaintBox1"};
  std::vector<std::string> backward(forward.rbegin() + 1, forward.rend());
  backward.push_back("PaintBox1");
  for (const auto& [modifiers, order] :
       {std::pair{kNoModifier, forward}, std::pair{kShift, backward}}) {
    SCOPED_TRACE(modifiers == kShift ? "Shift+Tab" : "Tab");
    for (const std::string& to : order) {
      PressKey(Key::kTab, modifiers);
      EXPECT_EQ(FocusedName(map), to);
    }
  }
}

TEST_F(MapWindowWin32Test, TheProgramsSelectionRaisesNoChangeAndTheUsersDoes) {
  TForm2& map = OpenMap();
  TTreeView& tree = *map.TreeView1;
  HWND native = WindowOf(tree);
  CountChanges(tree);
  const int boai = map.ItemOfRoad(2);
  tree.Select(boai);
  EXPECT_EQ(tree.Selected(), boai);
  EXPECT_EQ(changes, 0) << "Select raised OnChange";
  tree.SetExpanded(map.ItemOfRoad(0), true);
  tree.Clear();
  EXPECT_EQ(changes, 0) << "Clear raised OnChange";

  Click(*form->Button4);  // the tree filled again
  const int ziyou = map.ItemOfRoad(1);
  const HTREEITEM first_road = Item(native, TVGN_ROOT, nullptr);
  const HTREEITEM second_road = Item(native, TVGN_NEXT, first_road);
  ClickInside(native, ItemRect(native, second_road, TRUE));
  EXPECT_EQ(selected_on_change, std::vector<int>{ziyou}) << "a click on 自由路";

  // Opened by a click on its sign, 成功路's connection chosen, then closed again by one: the
  // selection moves up to the road, and the user has moved it.
  ClickInside(native, SignOf(native, first_road));
  ASSERT_TRUE(tree.Expanded(0));
  ClickInside(native, ItemRect(native, Item(native, TVGN_CHILD, first_road), TRUE));
  ClickInside(native, SignOf(native, first_road));
  EXPECT_FALSE(tree.Expanded(0));
  EXPECT_EQ(tree.Selected(), 0);
  EXPECT_EQ(selected_on_change, (std::vector<int>{ziyou, 1, 0}));
}

// As on every side, the user's move there: the picture marks the road.
TEST_F(MapWindowWin32Test, TheFocusArrivingOnTheTreeSelectsItsFirstRoad) {
  TForm2& map = OpenMap();
  CountChanges(*map.TreeView1);
  PressKey(Key::kTab, kShift);
  ASSERT_EQ(FocusedName(map), "TreeView1");
  EXPECT_EQ(selected_on_change, std::vector<int>{0});
}

TEST_F(MapWindowWin32Test, ClosingHidesTheWindowAndTheButtonBringsItBackToTheFront) {
  TForm2& map = OpenMap();
  HWND window = WindowOf(map);
  PressKey(Key::kF4, kAlt);
  EXPECT_FALSE(map.Visible());
  ASSERT_TRUE(IsWindow(window)) << "closing destroyed the window";
  for (const char* round : {"after closing", "while open behind the main window"}) {
    SCOPED_TRACE(round);
    Click(*form->Button4);  // the main window comes to the front for the click
    EXPECT_EQ(form->Form2.get(), &map);
    EXPECT_TRUE(map.Visible());
    RECT rect;
    GetWindowRect(window, &rect);
    const POINT middle{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    EXPECT_TRUE(HandleUntil([window, middle] {
      return GetForegroundWindow() == window &&
             GetAncestor(WindowFromPoint(middle), GA_ROOT) == window;
    })) << "the road network's window is not in front: the foreground one "
        << (GetForegroundWindow() == window ? "yes" : "no") << ", on top at its middle "
        << (GetAncestor(WindowFromPoint(middle), GA_ROOT) == window ? "yes" : "no");
  }
}

TEST_F(MapWindowWin32Test, TheControlsFollowTheWindowsSize) {
  TForm2& map = OpenMap();
  for (const auto& [width, height] : {std::pair(700, 400), std::pair(1200, 640)}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    const int dpi = map.native().dpi;
    SetWindowPos(WindowOf(map), nullptr, 0, 0, Scaled(width, dpi), Scaled(height, dpi),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client;
    GetClientRect(WindowOf(map), &client);
    const int client_width = Unscaled(client.right, dpi);
    const int client_height = Unscaled(client.bottom, dpi);
    EXPECT_EQ(map.ClientWidth(), client_width);
    EXPECT_EQ(map.ClientHeight(), client_height);
    EXPECT_EQ(BoundsOf(*map.TreeView1), (Bounds{client_width - 268, 8, 260, client_height - 16}));
    EXPECT_EQ(BoundsOf(*map.PaintBox1), (Bounds{8, 8, client_width - 284, client_height - 16}));
  }
}

// The window at another DPI, as Windows moves it to another monitor: the controls are laid out
// anew in their fonts at that DPI, and the picture is drawn at its scale.
TEST_F(MapWindowWin32Test, ScalesAnewAsTheDpiChanges) {
  TForm2& map = OpenMap();
  const int to = map.native().dpi * 5 / 4;
  RECT suggested{0, 0, Scaled(800, to), Scaled(480, to)};  // within the screen
  SendMessageW(WindowOf(map), WM_DPICHANGED, MAKEWPARAM(to, to),
               reinterpret_cast<LPARAM>(&suggested));
  EXPECT_EQ(map.native().dpi, to);
  RECT window;
  GetWindowRect(WindowOf(map), &window);
  EXPECT_EQ(window.right - window.left, suggested.right);
  const int width = map.ClientWidth();
  const int height = map.ClientHeight();
  EXPECT_EQ(BoundsOf(*map.PaintBox1), (Bounds{8, 8, width - 284, height - 16}));
  EXPECT_EQ(BoundsOf(*map.TreeView1), (Bounds{width - 268, 8, 260, height - 16}));
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(WindowOf(*map.TreeView1), WM_GETFONT, 0, 0)),
             sizeof font, &font);
  EXPECT_EQ(font.lfHeight, MulDiv(-13, to, 96));

  // 成功路, the first road, is white inside its frame, in the middle of its left side.
  HWND box = WindowOf(*map.PaintBox1);
  UpdateWindow(box);
  const MapRect& first = map.Layout().roads[0].box;
  const MapPoint inside = map.Viewport().ToClient({first.x + 4, first.y + first.height / 2});
  HDC dc = GetDC(box);
  const COLORREF pixel = GetPixel(dc, MulDiv(static_cast<int>(inside.x), to, 96),
                                  MulDiv(static_cast<int>(inside.y), to, 96));
  ReleaseDC(box, dc);
  EXPECT_EQ(pixel, RGB(255, 255, 255));
}

// With its scroll bars, as Windows draws them.
class MapScrollTest : public LargeMapFixture {
 protected:
  HWND Box() const { return WindowOf(*map->PaintBox1); }
  bool Shows(LONG_PTR bar) const { return (GetWindowLongPtrW(Box(), GWL_STYLE) & bar) != 0; }
  std::pair<int, int> Scroll() const {
    return {map->PaintBox1->ScrollX(), map->PaintBox1->ScrollY()};
  }
};

int WheelLines() {
  UINT lines = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  return static_cast<int>(lines);
}

// The bar's arrow at its far end (right, or down), clicked.
void ClickFarArrow(HWND window, LONG bar) {
  SCROLLBARINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetScrollBarInfo(window, bar, &info));
  RECT arrow = info.rcScrollBar;
  if (bar == OBJID_HSCROLL) {
    arrow.left = arrow.right - GetSystemMetrics(SM_CXHSCROLL);
  } else {
    arrow.top = arrow.bottom - GetSystemMetrics(SM_CYVSCROLL);
  }
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&arrow), 2);  // beyond the client
  ClickInside(window, arrow);
}

TEST_F(MapScrollTest, TheScrollBarsComeWithTheContentAndScrollIt) {
  EXPECT_FALSE(Shows(WS_HSCROLL)) << "a bar beside a picture that fits";
  EXPECT_FALSE(Shows(WS_VSCROLL));
  // With room to scroll by a few notches of the wheel both ways.
  ASSERT_NO_FATAL_FAILURE(ZoomInUntilItScrolls(400));
  EXPECT_TRUE(Shows(WS_HSCROLL) && Shows(WS_VSCROLL));
  const MapViewport view = map->Viewport();
  const int dpi = map->native().dpi;
  SCROLLINFO across{};
  across.cbSize = sizeof across;
  across.fMask = SIF_ALL;
  GetScrollInfo(Box(), SB_HORZ, &across);
  EXPECT_EQ(across.nMax + 1, Scaled(static_cast<int>(view.ContentWidth()), dpi));
  RECT client;
  GetClientRect(Box(), &client);
  EXPECT_EQ(static_cast<LONG>(across.nPage), client.right);

  PressKey(Key::kHome);
  ASSERT_EQ(Scroll(), std::pair(0, 0));
  const TPointF middle{view.width / 2, view.height / 2};
  const int notch = WheelLines() * 20;
  const struct {
    const char* name;
    std::function<void()> act;
    std::pair<int, int> scroll;
  } steps[] = {
      {"the wheel toward the user", [&] { TurnWheel(*map->PaintBox1, middle, -120); }, {0, notch}},
      {"with Shift", [&] { TurnWheel(*map->PaintBox1, middle, -120, kShift); }, {notch, notch}},
      {"tilted to the right",
       [&] { TurnWheel(*map->PaintBox1, middle, 120, kNoModifier, true); },
       {2 * notch, notch}},
      {"the down arrow", [&] { ClickFarArrow(Box(), OBJID_VSCROLL); }, {2 * notch, notch + 20}},
      {"the right arrow",
       [&] { ClickFarArrow(Box(), OBJID_HSCROLL); },
       {2 * notch + 20, notch + 20}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    EXPECT_EQ(Scroll(), step.scroll);
    EXPECT_EQ(GetScrollPos(Box(), SB_HORZ), Scaled(step.scroll.first, dpi));
    EXPECT_EQ(GetScrollPos(Box(), SB_VERT), Scaled(step.scroll.second, dpi));
  }
  EXPECT_DOUBLE_EQ(map->Viewport().zoom, view.zoom) << "a turn without Ctrl zoomed";
}

}  // namespace
