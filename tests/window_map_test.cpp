// The road network's window as the user opens and reads it: the button and F2 open it, its tree
// lists the roads and connections the picture draws and follows every command of the main window,
// its keys move through the tree and zoom and scroll the picture.
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "generated_networks.h"
#include "large_map_fixture.h"
#include "map_view.h"
#include "map_window_fixture.h"
#include "walks.h"
#include "window_user.h"

namespace {

// The tree as lines, a connection's indented under its road.
std::vector<std::string> TreeLines(const TTreeView& tree) {
  std::vector<std::string> lines;
  for (int item = 0; item < tree.Count(); ++item) {
    lines.push_back((tree.Parent(item) == TTreeView::kNoItem ? "" : "  ") + tree.Text(item));
  }
  return lines;
}

std::string SelectedText(const TTreeView& tree) {
  const int item = tree.Selected();
  return item == TTreeView::kNoItem ? "(nothing)" : tree.Text(item);
}

std::vector<std::string> OpenItems(const TTreeView& tree) {
  std::vector<std::string> open;
  for (int item = 0; item < tree.Count(); ++item) {
    if (tree.Expanded(item)) open.push_back(tree.Text(item));
  }
  return open;
}

class MapWindowTest : public MapWindowFixture {};

TEST_F(MapWindowTest, TheButtonOpensTheWindowOnce) {
  EXPECT_EQ(form->Form2, nullptr) << "made before it was asked for";
  TForm2* opened = &OpenMap();
  EXPECT_TRUE(opened->Visible());
  EXPECT_EQ(CaptionOf(*opened), "路網圖");
  Click(*form->Button4);
  EXPECT_EQ(form->Form2.get(), opened);
  EXPECT_TRUE(opened->Visible());
}

// F2 is the form's, whatever control has the focus, and no control gets it.
TEST_F(MapWindowTest, F2OpensTheWindowFromAnyControl) {
  for (const char* name : {"Edit1", "Memo1", "ComboBox1", "RadioButton2", "Button3", "Edit4"}) {
    SCOPED_TRACE(name);
    form = MakeForm<TForm1>();
    ShowOnScreen(*form);
    Activate(*form);
    FocusByTab(*form->FindComponent(name));
    PressKey(Key::kF2);
    ASSERT_NE(form->Form2, nullptr);
    EXPECT_TRUE(form->Form2->Visible());
    EXPECT_EQ(form->Edit1->Text(), "中山路");
    EXPECT_EQ(form->Memo1->Text(), "");
  }
}

const std::vector<std::string> kBuiltIn = {
    "成功路，1 條連接",    "  → 自由路，距離 35",  "自由路，2 條連接",    "  → 博愛路，距離 45",
    "  → 中正路，距離 30", "博愛路，1 條連接",     "  → 仁愛路，距離 25", "中正路，2 條連接",
    "  → 仁愛路，距離 45", "  → 中山路，距離 130", "仁愛路，1 條連接",    "  → 中山路，距離 100",
    "中山路，0 條連接",
};

const std::vector<std::string> kRouteToBoai = {
    "成功路，1 條連接，在路徑上，起點",
    "  → 自由路，距離 35，路徑",
    "自由路，2 條連接，在路徑上",
    "  → 博愛路，距離 45，路徑",
    "  → 中正路，距離 30",
    "博愛路，1 條連接，在路徑上，終點",
    "  → 仁愛路，距離 25",
    "中正路，2 條連接",
    "  → 仁愛路，距離 45",
    "  → 中山路，距離 130",
    "仁愛路，1 條連接",
    "  → 中山路，距離 100",
    "中山路，0 條連接",
};

struct TreeCase {
  const char* title;
  std::function<void(MapWindowTest&)> commands;
  std::vector<std::string> lines;
};

const std::vector<TreeCase> kTreeCases = {
    {"before any search", [](MapWindowTest&) {}, kBuiltIn},
    {"a route chosen and not shown", [](MapWindowTest& test) { test.Route("成功路", "博愛路"); },
     kBuiltIn},
    {"the route shown in the second mode",
     [](MapWindowTest& test) {
       test.Route("成功路", "博愛路");
       test.Show();
     },
     kRouteToBoai},
    {"the route cleared",
     [](MapWindowTest& test) {
       test.Route("成功路", "博愛路");
       test.Show();
       test.Clear();
     },
     kBuiltIn},
    {"the route replaced by the first mode's message",
     [](MapWindowTest& test) {
       test.Route("成功路", "博愛路");
       test.Show();
       test.ShowFirstMode();
     },
     kBuiltIn},
    {"a new road with the route shown",
     [](MapWindowTest& test) {
       test.Route("成功路", "博愛路");
       test.Show();
       test.Add("中山路", "民生路", "15");
     },
     [] {
       std::vector<std::string> lines = kRouteToBoai;
       lines.back() = "中山路，1 條連接";
       lines.push_back("  → 民生路，距離 15");
       lines.push_back("民生路，0 條連接");
       return lines;
     }()},
    {"a second connection between two roads, the route taking it",
     [](MapWindowTest& test) {
       test.Add("成功路", "自由路", "10");
       test.Route("成功路", "博愛路");
       test.Show();
     },
     [] {
       std::vector<std::string> lines = kRouteToBoai;
       lines[0] = "成功路，2 條連接，在路徑上，起點";
       lines[1] = "  → 自由路，距離 35";
       lines.insert(lines.begin() + 2, "  → 自由路，距離 10，路徑");
       return lines;
     }()},
    {"a second destination from the same start, shown",
     [](MapWindowTest& test) {
       test.Route("成功路", "博愛路");
       test.Show();
       test.Destination("中山路");
       test.Show();
     },
     {
         "成功路，1 條連接，在路徑上，起點",
         "  → 自由路，距離 35，路徑",
         "自由路，2 條連接，在路徑上",
         "  → 博愛路，距離 45",
         "  → 中正路，距離 30，路徑",
         "博愛路，1 條連接",
         "  → 仁愛路，距離 25",
         "中正路，2 條連接，在路徑上",
         "  → 仁愛路，距離 45，路徑",
         "  → 中山路，距離 130",
         "仁愛路，1 條連接，在路徑上",
         "  → 中山路，距離 100，路徑",
         "中山路，0 條連接，在路徑上，終點",
     }},
    {"another search, not shown: the picture keeps the route the memo shows",
     [](MapWindowTest& test) {
       test.Route("成功路", "博愛路");
       test.Show();
       test.Route("中正路", "中山路");
       test.Add("中山路", "民生路", "15");
     },
     [] {
       std::vector<std::string> lines = kRouteToBoai;
       lines.back() = "中山路，1 條連接";
       lines.push_back("  → 民生路，距離 15");
       lines.push_back("民生路，0 條連接");
       return lines;
     }()},
};

// Each case twice: with the window open as the commands run, and opened after them.
TEST_F(MapWindowTest, TheTreeListsWhatThePictureDrawsAfterEachCommand) {
  for (const TreeCase& row : kTreeCases) {
    for (const bool open_first : {true, false}) {
      SCOPED_TRACE(std::string(row.title) + (open_first ? ", open all along" : ", opened after"));
      form = MakeForm<TForm1>();
      ShowOnScreen(*form);
      if (open_first) OpenMap();
      row.commands(*this);
      if (!open_first) OpenMap();
      EXPECT_EQ(TreeLines(Tree()), row.lines);
    }
  }
}

struct TreeKeysCase {
  const char* title;
  std::vector<Key> keys;
  std::string selected;
  std::vector<std::string> open;
};

// From the tree's first road, which the focus arriving on the tree selects.
const TreeKeysCase kTreeKeysCases[] = {
    {"the focus arriving", {}, "成功路，1 條連接", {}},
    {"Down to the next road", {Key::kDown}, "自由路，2 條連接", {}},
    {"Down past a closed road's connections", {Key::kDown, Key::kDown}, "博愛路，1 條連接", {}},
    {"Down and Up again", {Key::kDown, Key::kUp}, "成功路，1 條連接", {}},
    {"Right opens a road", {Key::kRight}, "成功路，1 條連接", {"成功路，1 條連接"}},
    {"Right on an open road goes to its first connection",
     {Key::kRight, Key::kRight},
     "→ 自由路，距離 35",
     {"成功路，1 條連接"}},
    {"Down into an open road",
     {Key::kRight, Key::kDown},
     "→ 自由路，距離 35",
     {"成功路，1 條連接"}},
    {"Left closes it", {Key::kRight, Key::kLeft}, "成功路，1 條連接", {}},
    {"Left on a connection goes to its road",
     {Key::kRight, Key::kDown, Key::kLeft},
     "成功路，1 條連接",
     {"成功路，1 條連接"}},
    {"Enter on a connection goes to the road it leads to",
     {Key::kRight, Key::kDown, Key::kReturn},
     "自由路，2 條連接",
     {"成功路，1 條連接"}},
    {"Enter on the second connection of a road",
     {Key::kDown, Key::kRight, Key::kDown, Key::kDown, Key::kEnter},
     "中正路，2 條連接",
     {"自由路，2 條連接"}},
    {"Enter on a road stays there", {Key::kReturn}, "成功路，1 條連接", {}},
};

TEST_F(MapWindowTest, TheTreesKeysMoveOpenCloseAndFollowConnections) {
  for (const TreeKeysCase& row : kTreeKeysCases) {
    SCOPED_TRACE(row.title);
    form = MakeForm<TForm1>();
    ShowOnScreen(*form);
    OpenMap();
    Activate(*form->Form2);
    FocusByTab(Tree());
    for (const Key key : row.keys) PressKey(key);
    EXPECT_EQ(FocusedName(*form->Form2), "TreeView1");
    EXPECT_EQ(SelectedText(Tree()), row.selected);
    EXPECT_EQ(OpenItems(Tree()), row.open);
  }
}

// Drawn afresh for a new road, the window keeps what the user had selected and opened, and the part
// of the picture they were looking at.
TEST_F(MapWindowTest, ANewRoadKeepsTheTreesSelectionAndThePicturesView) {
  OpenMap();
  Activate(*form->Form2);
  FocusByTab(Tree());
  for (const Key key : {Key::kRight, Key::kDown, Key::kDown, Key::kRight, Key::kDown, Key::kDown}) {
    PressKey(key);  // 成功路 opened, 自由路 opened, to its second connection
  }
  PressKey(Key::kPlus, kControl);
  PressKey(Key::kPlus, kControl);
  const MapViewport before = form->Form2->Viewport();
  AddRoad("仁愛路", "民生路", "15");
  ASSERT_EQ(TreeLines(Tree()).size(), kBuiltIn.size() + 2);
  EXPECT_EQ(SelectedText(Tree()), "→ 中正路，距離 30");
  EXPECT_EQ(OpenItems(Tree()), (std::vector<std::string>{"成功路，1 條連接", "自由路，2 條連接"}));
  const MapViewport after = form->Form2->Viewport();
  EXPECT_DOUBLE_EQ(after.zoom, before.zoom);
  EXPECT_DOUBLE_EQ(after.scroll_x, before.scroll_x);
  EXPECT_DOUBLE_EQ(after.scroll_y, before.scroll_y);
}

// The last road's connection items end the tree, and a selected one is found again as well.
TEST_F(MapWindowTest, ANewConnectionKeepsTheLastRoadsConnectionSelected) {
  OpenMap();
  AddRoad("仁愛路", "民生路", "15");
  AddRoad("民生路", "中山路", "5");
  Activate(*form->Form2);
  FocusByTab(Tree());
  for (const Key key : {Key::kEnd, Key::kRight, Key::kDown}) PressKey(key);
  ASSERT_EQ(SelectedText(Tree()), "→ 中山路，距離 5");
  AddRoad("成功路", "中山路", "70");
  ASSERT_EQ(TreeLines(Tree()).size(), kBuiltIn.size() + 4);
  EXPECT_EQ(SelectedText(Tree()), "→ 中山路，距離 5");
}

// With a check of where the picture centres a road.
class LargeMapTest : public LargeMapFixture {
 protected:
  void ExpectCentred(const MapRect& shown) {
    const MapViewport view = map->Viewport();
    const MapPoint at = view.ToClient({shown.x + shown.width / 2, shown.y + shown.height / 2});
    EXPECT_NEAR(at.x, view.width / 2, 1);
    EXPECT_NEAR(at.y, view.height / 2, 1);
  }
};

// The road nearest the middle of the layout, which can be centred without running out of content.
std::size_t MiddleRoad(const MapLayout& layout) {
  std::size_t nearest = 0;
  double least = INFINITY;
  for (std::size_t r = 0; r < layout.roads.size(); ++r) {
    const MapRect& box = layout.roads[r].box;
    const double distance = std::hypot(box.x + box.width / 2 - layout.bounds.width / 2,
                                       box.y + box.height / 2 - layout.bounds.height / 2);
    if (distance < least) {
      least = distance;
      nearest = r;
    }
  }
  return nearest;
}

TEST_F(LargeMapTest, SelectingInTheTreeCentresThePictureOnTheRoad) {
  ASSERT_NO_FATAL_FAILURE(ZoomInUntilItScrolls());
  const std::size_t middle = MiddleRoad(map->Layout());
  FocusByTab(*map->TreeView1);
  for (std::size_t road = 0; road < middle; ++road) PressKey(Key::kDown);  // past closed roads
  ASSERT_EQ(map->TreeView1->Selected(), map->ItemOfRoad(middle));
  ExpectCentred(map->Layout().roads[middle].box);
  EXPECT_GT(map->Viewport().scroll_x, 0) << "the road is in view without scrolling";

  PressKey(Key::kRight);
  PressKey(Key::kDown);
  const MapLayout& layout = map->Layout();
  for (const MapConnection& connection : layout.connections) {
    if (connection.from == middle && connection.slot == Slot::kFirst) {
      ExpectCentred(connection.label_box);
    }
  }
}

struct ZoomKeysCase {
  const char* title;
  std::vector<Key> keys;
  unsigned modifiers;
  double steps;  // the zoom, as steps from the picture's own size
};

const ZoomKeysCase kZoomKeysCases[] = {
    {"in", {Key::kPlus}, kControl, 1},
    {"in, with the Shift that + takes on most keyboards", {Key::kPlus}, kControl | kShift, 1},
    {"in twice", {Key::kPlus, Key::kPlus}, kControl, 2},
    {"in and out", {Key::kPlus, Key::kMinus}, kControl, 0},
    {"out", {Key::kMinus}, kControl, -1},
    {"in, then fit", {Key::kPlus, Key::kPlus, Key::kZero}, kControl, 0},
    {"+ without Ctrl", {Key::kPlus}, kShift, 0},
    {"with Alt too", {Key::kPlus}, kControl | kAlt, 0},
};

// The built-in network fits the window at its own size. Zooming is the window's, wherever the
// focus is in it.
TEST_F(MapWindowTest, CtrlAndPlusMinusAndZeroZoomAndFit) {
  for (const ZoomKeysCase& row : kZoomKeysCases) {
    for (const char* control : {"PaintBox1", "TreeView1"}) {
      SCOPED_TRACE(std::string(row.title) + ", on " + control);
      form = MakeForm<TForm1>();
      ShowOnScreen(*form);
      OpenMap();
      Activate(*form->Form2);
      ASSERT_DOUBLE_EQ(form->Form2->Viewport().zoom, 1);
      FocusByTab(*form->Form2->FindComponent(control));
      for (const Key key : row.keys) PressKey(key, row.modifiers);
      EXPECT_NEAR(form->Form2->Viewport().zoom, std::pow(kZoomStep, row.steps), 1e-9);
    }
  }
}

struct ZoomCase {
  const char* title;
  std::function<void(TForm2&)> zoom;
};

const ZoomCase kZoomCases[] = {
    {"Ctrl and + twice",
     [](TForm2&) {
       PressKey(Key::kPlus, kControl);
       PressKey(Key::kPlus, kControl);
     }},
    {"Ctrl and - twice",
     [](TForm2&) {
       PressKey(Key::kMinus, kControl);
       PressKey(Key::kMinus, kControl);
     }},
    {"Ctrl and two notches of the wheel",
     [](TForm2& map) {
       const MapViewport view = map.Viewport();
       TurnWheel(*map.PaintBox1, {view.width / 2, view.height / 2}, 240, kControl);
     }},
};

struct CommandCase {
  const char* title;
  std::function<void(MapWindowTest&)> commands;
};

const CommandCase kCommandsAfterZooming[] = {
    {"a route shown",
     [](MapWindowTest& test) {
       test.Route("成功路", "博愛路");
       test.Show();
     }},
    {"a route shown, then cleared",
     [](MapWindowTest& test) {
       test.Route("成功路", "博愛路");
       test.Show();
       test.Clear();
     }},
    {"a second destination shown",
     [](MapWindowTest& test) {
       test.Route("成功路", "博愛路");
       test.Show();
       test.Destination("中山路");
       test.Show();
     }},
    {"a new road", [](MapWindowTest& test) { test.Add("中山路", "民生路", "15"); }},
    {"the window resized", [](MapWindowTest& test) { ResizeWindow(test.Map(), 900, 460); }},
};

// Once the user has zoomed, the zoom is theirs: no command of the main window, nor a resize, fits
// the picture to the window again.
TEST_F(MapWindowTest, TheZoomIsKeptAcrossEveryCommandAndAResize) {
  for (const ZoomCase& zoom : kZoomCases) {
    for (const CommandCase& command : kCommandsAfterZooming) {
      SCOPED_TRACE(std::string(zoom.title) + ", then " + command.title);
      form = MakeForm<TForm1>();
      ShowOnScreen(*form);
      TForm2& map = OpenMap();
      Activate(map);
      FocusByTab(*map.PaintBox1);
      const double fitted = map.Viewport().zoom;
      zoom.zoom(map);
      const double zoomed = map.Viewport().zoom;
      ASSERT_GT(std::abs(zoomed - fitted), 0.1) << "did not zoom";
      command.commands(*this);
      EXPECT_NEAR(map.Viewport().zoom, zoomed, 1e-9);
    }
  }
}

// Closed and opened again, the window shows the whole picture as it did when first opened; brought
// to the front while open, it keeps the view the user left.
TEST_F(MapWindowTest, OpenedAgainItShowsTheWholePicture) {
  for (const bool by_f2 : {false, true}) {
    SCOPED_TRACE(by_f2 ? "opened by F2" : "opened by the button");
    form = MakeForm<TForm1>();
    ShowOnScreen(*form);
    TForm2& map = OpenMap();
    const MapViewport whole = map.Viewport();
    Activate(map);
    FocusByTab(*map.PaintBox1);
    for (int press = 0; press < 3; ++press) PressKey(Key::kPlus, kControl);
    PressKey(Key::kEnd);
    const MapViewport zoomed = map.Viewport();
    ASSERT_GT(zoomed.zoom, whole.zoom);
    ASSERT_GT(zoomed.scroll_x, 0);
    const auto reopen = [&] {
      if (by_f2) {
        Activate(*form);
        PressKey(Key::kF2);
      } else {
        Click(*form->Button4);
      }
    };

    reopen();
    EXPECT_DOUBLE_EQ(map.Viewport().zoom, zoomed.zoom) << "brought to the front";
    EXPECT_DOUBLE_EQ(map.Viewport().scroll_x, zoomed.scroll_x) << "brought to the front";

    CloseWindow(map);
    ASSERT_FALSE(map.Visible());
    reopen();
    ShowOnScreen(map);
    ASSERT_EQ(form->Form2.get(), &map);
    const MapViewport reopened = map.Viewport();
    EXPECT_DOUBLE_EQ(reopened.zoom, whole.zoom) << "opened again";
    EXPECT_DOUBLE_EQ(reopened.scroll_x, 0) << "opened again";
    EXPECT_DOUBLE_EQ(reopened.scroll_y, 0) << "opened again";
  }
}

const std::pair<int, int> kWindowSizes[] = {{500, 300}, {700, 400}, {1100, 520}, {1200, 640}};

// The picture, under the line that says which part of the network it draws when it shows, stands
// left of the tree; none of them overlaps another or runs out of the window.
void ExpectSideBySideAtEverySize(TForm2& map) {
  for (const auto& [width, height] : kWindowSizes) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    ResizeWindow(map, width, height);
    const Bounds picture = BoundsOf(*map.PaintBox1);
    const Bounds tree = BoundsOf(*map.TreeView1);
    const Bounds line = BoundsOf(*map.Label1);
    ASSERT_GT(picture.width, 0);
    ASSERT_GT(tree.width, 0);
    EXPECT_LE(picture.left + picture.width, tree.left) << "the picture runs under the tree";
    EXPECT_GE(picture.left, 0);
    EXPECT_LE(tree.left + tree.width, map.ClientWidth());
    EXPECT_LE(picture.top + picture.height, map.ClientHeight());
    EXPECT_LE(tree.top + tree.height, map.ClientHeight());
    if (line.height > 0) {
      EXPECT_LE(line.top + line.height, picture.top) << "the line runs over the picture";
      EXPECT_LE(line.left + line.width, tree.left) << "the line runs under the tree";
    }
  }
}

TEST_F(MapWindowTest, ThePictureAndTheTreeStandSideBySideAtEverySize) {
  OpenMap();
  EXPECT_EQ(ShownTextOf(*form->Form2->Label1), "") << "the whole network is drawn";
  ExpectSideBySideAtEverySize(*form->Form2);
}

// 2,000 roads, more than the picture draws: the tree lists the roads it draws with every
// connection each has, those the picture leaves out marked, and a line says how much is drawn.
class PartOfTheNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    last_ = &Generate(network, Shape::kLayered, 2000);
    map = MakeForm<TForm2>();
  }

  void ExpectTheTreeCountsEveryConnection() {
    const TTreeView& tree = *map->TreeView1;
    std::set<std::string> drawn;
    for (const MapRoad& road : map->Layout().roads) drawn.insert(road.road->name);
    ASSERT_LT(drawn.size(), network.roads.size());
    std::size_t not_drawn = 0;
    for (std::size_t r = 0; r < map->Layout().roads.size(); ++r) {
      const DList& road = *map->Layout().roads[r].road;
      SCOPED_TRACE(road.name);
      std::vector<std::string> connections;  // as the network has them, in its slots' order
      for (const auto& [target, distance] :
           {std::pair(road.left, road.left_dist), std::pair(road.right, road.right_dist)}) {
        if (distance == 0) continue;
        const bool shown = drawn.count(target->name) != 0;
        not_drawn += shown ? 0 : 1;
        connections.push_back("→ " + target->name + "，距離 " + std::to_string(distance) +
                              (shown ? "" : "，未畫出"));
      }
      const int item = map->ItemOfRoad(r);
      const std::string count = std::to_string(connections.size()) + " 條連接";
      EXPECT_TRUE(tree.Text(item).starts_with(road.name + "，" + count)) << tree.Text(item);
      std::vector<std::string> children;
      for (int child = item + 1; child < tree.Count() && tree.Parent(child) == item; ++child) {
        std::string text = tree.Text(child);
        const std::string leg = "，路徑";
        if (text.size() > leg.size() && text.ends_with(leg)) text.resize(text.size() - leg.size());
        children.push_back(text);
      }
      EXPECT_EQ(children, connections);
    }
    EXPECT_GT(not_drawn, 0u) << "every connection of the roads drawn is drawn: nothing tried";
    ASSERT_LT(drawn.size(), 1000u);
    EXPECT_EQ(ShownTextOf(*map->Label1),
              "圖上有其中 " + std::to_string(drawn.size()) + " 條道路，共 2,000 條");
  }

  Network network;
  DList* last_ = nullptr;
  std::unique_ptr<TForm2> map;
};

TEST_F(PartOfTheNetworkTest, TheTreeCountsEveryConnectionAndALineSaysHowMuchIsDrawn) {
  {
    SCOPED_TRACE("no route");
    map->Open(network, ShownRoute{});
    ShowOnScreen(*map);
    ExpectTheTreeCountsEveryConnection();
  }
  {
    SCOPED_TRACE("the route to the last road");
    ChooseStart(network, network.FirstRoad->name);
    ASSERT_TRUE(SearchRoute(network, network.StartRoad, last_->name));
    map->ShowNetwork(network, RouteOfSearch(network));
    ExpectTheTreeCountsEveryConnection();
  }
  ExpectSideBySideAtEverySize(*map);
}

TEST_F(LargeMapTest, TheArrowKeysScrollThePicture) {
  ASSERT_NO_FATAL_FAILURE(ZoomInUntilItScrolls());
  const auto scroll = [this] {
    const MapViewport view = map->Viewport();
    return std::pair(view.scroll_x, view.scroll_y);
  };
  PressKey(Key::kHome);
  EXPECT_EQ(scroll(), std::pair(0.0, 0.0));
  PressKey(Key::kRight);
  PressKey(Key::kDown);
  PressKey(Key::kDown);
  EXPECT_EQ(scroll(), std::pair(40.0, 80.0));
  PressKey(Key::kLeft);
  PressKey(Key::kUp);
  EXPECT_EQ(scroll(), std::pair(0.0, 40.0));
  PressKey(Key::kLeft);
  EXPECT_EQ(scroll(), std::pair(0.0, 40.0)) << "scrolled before the picture's start";
  const MapViewport view = map->Viewport();
  PressKey(Key::kEnd);
  EXPECT_EQ(scroll(),
            std::pair(view.ContentWidth() - view.width, view.ContentHeight() - view.height));
  EXPECT_EQ(FocusedName(*map), "PaintBox1");
}

// By the view's height, and not its width, which differs from it.
TEST_F(LargeMapTest, PageDownAndPageUpScrollByTheViewsHeight) {
  ASSERT_NO_FATAL_FAILURE(ZoomInUntilItScrolls(1200));
  const MapViewport view = map->Viewport();
  ASSERT_NE(view.width, view.height);
  ASSERT_GT(view.ContentHeight() - view.height, 2 * view.height);
  PressKey(Key::kHome);
  PressKey(Key::kPageDown);
  EXPECT_EQ(map->Viewport().scroll_y, view.height);
  PressKey(Key::kPageDown);
  EXPECT_EQ(map->Viewport().scroll_y, 2 * view.height);
  PressKey(Key::kPageUp);
  EXPECT_EQ(map->Viewport().scroll_y, view.height);
  EXPECT_EQ(map->Viewport().scroll_x, 0) << "scrolled sideways";
  PressKey(Key::kPageUp);
  PressKey(Key::kPageUp);
  EXPECT_EQ(map->Viewport().scroll_y, 0) << "scrolled before the picture's start";
}

}  // namespace
