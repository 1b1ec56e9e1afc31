// What a screen reader is given of the road network's window: the picture as an image with a name
// and a one-line description of what it shows and of the step of the search it marks, the tree as a
// tree, the steps and the legs as lists in the tab order, and each step played told.
#include <QAccessible>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "built_in_steps.h"
#include "handle_events.h"
#include "map_window_fixture.h"
#include "network_fixture.h"
#include "qt/native.h"
#include "qt/text.h"
#include "walks.h"
#include "window_user.h"

namespace {

QAccessibleInterface* AccessibleOf(TControl& control) {
  return QAccessible::queryAccessibleInterface(WidgetOf(control));
}

class MapAccessibilityTest : public MapWindowFixture {};

struct DescriptionCase {
  const char* title;
  std::function<void(Network&)> build;  // the network, its route searched
  bool route_shown;
  std::string description;
};

void BuiltIn(Network& network) {
  BuildNetwork(network, [](const std::string&) {});
}

void SearchTo(Network& network, const std::string& destination) {
  ChooseStart(network, network.FirstRoad->name);
  SearchRoute(network, network.StartRoad, destination);
}

// 路1 -> 路2 -> ... -> 路N, each connection 10 long.
void Chain(Network& network, int roads) {
  std::vector<Link> links;
  for (int i = 1; i < roads; ++i) {
    links.push_back({"路" + std::to_string(i), "路" + std::to_string(i + 1), 10});
  }
  BuildFrom(network, links);
}

const DescriptionCase kDescriptionCases[] = {
    {"the built-in network", BuiltIn, false, "6 條道路，7 條連接"},
    {"with the route",
     [](Network& network) {
       BuiltIn(network);
       SearchTo(network, "博愛路");
     },
     true, "6 條道路，7 條連接，路徑：成功路－＞自由路－＞博愛路，總距離 80"},
    {"with a route searched and not shown",
     [](Network& network) {
       BuiltIn(network);
       SearchTo(network, "博愛路");
     },
     false, "6 條道路，7 條連接"},
    {"a long route, named by its ends",
     [](Network& network) {
       Chain(network, 12);
       SearchTo(network, "路12");
     },
     true,
     "12 條道路，11 條連接，"
     "路徑：路1－＞路2－＞路3－＞…－＞路11－＞路12，共 12 條道路，"
     "總距離 110"},
    {"a route of as many roads as are named whole",
     [](Network& network) {
       Chain(network, 10);
       SearchTo(network, "路10");
     },
     true,
     "10 條道路，9 條連接，"
     "路徑：路1－＞路2－＞路3－＞路4－＞路5－＞路6－＞路7－＞路8－＞路9－＞路10，"
     "總距離 90"},
    {"a network too large to draw whole: the route and the roads next to it",
     [](Network& network) {
       Chain(network, 301);
       SearchTo(network, "路2");
     },
     true, "301 條道路，300 條連接，圖上有其中 3 條道路，路徑：路1－＞路2，總距離 10"},
};

TEST_F(MapAccessibilityTest, ThePictureIsAnImageNamedAndDescribedInOneLine) {
  for (const DescriptionCase& row : kDescriptionCases) {
    SCOPED_TRACE(row.title);
    Network network;
    row.build(network);
    auto map = MakeForm<TForm2>();
    map->ShowNetwork(network, row.route_shown ? RouteOfSearch(network) : ShownRoute{});
    ShowOnScreen(*map);
    QAccessibleInterface* picture = AccessibleOf(*map->PaintBox1);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Name).toStdString(), "路網圖");
    EXPECT_EQ(picture->text(QAccessible::Description).toStdString(), row.description);
    EXPECT_TRUE(picture->state().focusable);
  }
}

// The tree's items as a screen reader lists them: the rows in view, after the column's header.
std::vector<QAccessibleInterface*> ItemsOf(QAccessibleInterface* tree) {
  std::vector<QAccessibleInterface*> items;
  for (int i = 0; i < tree->childCount(); ++i) {
    if (tree->child(i)->role() == QAccessible::TreeItem) items.push_back(tree->child(i));
  }
  return items;
}

std::string NameOf(QAccessibleInterface* item) {
  return item->text(QAccessible::Name).toStdString();
}

std::vector<std::string> NamesOf(const std::vector<QAccessibleInterface*>& items) {
  std::vector<std::string> names;
  for (QAccessibleInterface* item : items) names.push_back(NameOf(item));
  return names;
}

const std::vector<std::string> kRoadsClosed = {
    "成功路，1 條連接", "自由路，2 條連接", "博愛路，1 條連接",
    "中正路，2 條連接", "仁愛路，1 條連接", "中山路，0 條連接",
};

// Each item with its text, open or closed, and the focus on the item the user is on. The rows are
// read after each open and close, each row as the item now in its place.
TEST_F(MapAccessibilityTest, TheTreeIsReadAsATreeOfRoadsAndConnections) {
  TForm2& map = OpenMap();
  Activate(map);
  QAccessibleInterface* tree = AccessibleOf(*map.TreeView1);
  EXPECT_EQ(tree->role(), QAccessible::Tree);
  EXPECT_EQ(NameOf(tree), "道路與連接");
  std::vector<QAccessibleInterface*> items = ItemsOf(tree);
  EXPECT_EQ(NamesOf(items), kRoadsClosed) << "the roads alone, while they are closed";
  ASSERT_EQ(items.size(), 6u);
  EXPECT_TRUE(items[0]->state().expandable);
  EXPECT_FALSE(items[0]->state().expanded);
  EXPECT_FALSE(items[5]->state().expandable) << "中山路 has no connection to open";

  FocusByTab(*map.TreeView1);
  PressKey(Key::kDown);
  PressKey(Key::kRight);
  items = ItemsOf(tree);
  const std::vector<std::string> opened = {
      "成功路，1 條連接", "自由路，2 條連接", "→ 博愛路，距離 45", "→ 中正路，距離 30",
      "博愛路，1 條連接", "中正路，2 條連接", "仁愛路，1 條連接",  "中山路，0 條連接",
  };
  EXPECT_EQ(NamesOf(items), opened) << "自由路's two connections under it";
  ASSERT_EQ(items.size(), 8u);
  EXPECT_TRUE(items[1]->state().expanded);
  EXPECT_TRUE(items[1]->state().focused);

  PressKey(Key::kLeft);
  items = ItemsOf(tree);
  EXPECT_EQ(NamesOf(items), kRoadsClosed) << "自由路 closed again";
  ASSERT_EQ(items.size(), 6u);
  EXPECT_FALSE(items[1]->state().expanded);
  EXPECT_TRUE(items[1]->state().focused);
}

// The road network's window opened after the route from 成功路 to 博愛路 was shown, its search's
// steps recorded as the window was made.
class PlaybackAccessibilityTest : public MapAccessibilityTest {
 protected:
  TForm2& OpenOnTheSearch() {
    ShowRoute("成功路", "博愛路");
    TForm2& map = OpenMap();
    Activate(map);
    return map;
  }
};

TEST_F(PlaybackAccessibilityTest, TheStepsAndTheLegsAreListsNamedAsTheirLabelsSay) {
  TForm2& map = OpenOnTheSearch();
  QAccessibleInterface* steps = AccessibleOf(*map.ListBox1);
  EXPECT_EQ(steps->role(), QAccessible::List);
  EXPECT_EQ(NameOf(steps), "搜尋過程");
  EXPECT_EQ(steps->childCount(), 10);
  QAccessibleInterface* legs = AccessibleOf(*map.ListBox2);
  EXPECT_EQ(legs->role(), QAccessible::List);
  EXPECT_EQ(NameOf(legs), "路徑明細");
  ASSERT_EQ(legs->childCount(), 2);
  EXPECT_EQ(NameOf(legs->child(0)), "成功路 → 自由路 35 (累計 35)");
  EXPECT_EQ(NameOf(legs->child(1)), "自由路 → 博愛路 45 (累計 80)；未走：中正路 30");
}

struct StepKey {
  Key key;
  int row;                  // the step the list is on after it, from 0
  std::string description;  // the picture's, after the network's own
};

// Each after the one before.
const StepKey kStepKeys[] = {
    {Key::kDown, 0, "；第 1 步，共 10 步：從成功路出發"},
    {Key::kDown, 1, "；第 2 步，共 10 步：成功路 → 自由路，距離 35，累計 35"},
    {Key::kEnd, 9, "；第 10 步，共 10 步：到達博愛路，總距離 80"},
    {Key::kUp, 8, "；第 9 步，共 10 步：回到自由路記下的博愛路，累計 80"},
    {Key::kHome, 0, "；第 1 步，共 10 步：從成功路出發"},
};

// What Orca reads of the step the keys select: the row with its text, selected, and its place
// from its index; the picture's description says the same step. A step selected by the keys is
// read at the focus and told no more.
TEST_F(PlaybackAccessibilityTest, TheStepTheKeysSelectIsReadAtTheFocusAndThePictureSaysIt) {
  TForm2& map = OpenOnTheSearch();
  QAccessibleInterface* steps = AccessibleOf(*map.ListBox1);
  QAccessibleInterface* picture = AccessibleOf(*map.PaintBox1);
  EXPECT_EQ(picture->text(QAccessible::Description).toStdString(), kPictureToBoai) << "no step yet";
  FocusByTab(*map.ListBox1);
  ForgetNotices(map);
  for (const StepKey& step : kStepKeys) {
    SCOPED_TRACE(step.description);
    PressKey(step.key);
    QAccessibleInterface* row = steps->focusChild();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_EQ(NameOf(row), kStepsToBoai[step.row]);
    EXPECT_TRUE(row->state().selected);
    EXPECT_EQ(steps->indexOfChild(row), step.row);
    EXPECT_EQ(picture->text(QAccessible::Description).toStdString(),
              kPictureToBoai + step.description);
  }
  EXPECT_EQ(LastNotice(map), "");
}

// From the picture, Tab goes to the steps, the playback's buttons, the legs, the tree and round to
// the picture; Shift+Tab the other way. Each control is focused as a screen reader reads it.
TEST_F(PlaybackAccessibilityTest, TabGoesFromThePictureToTheStepsTheButtonsTheLegsAndTheTree) {
  TForm2& map = OpenOnTheSearch();
  const std::vector<TControl*> forward = {map.ListBox1, map.Button1,   map.Button2,
                                          map.Button3,  map.Button4,   map.Button5,
                                          map.ListBox2, map.TreeView1, map.PaintBox1};
  std::vector<TControl*> backward(forward.rbegin() + 1, forward.rend());
  backward.push_back(map.PaintBox1);
  for (const auto& [modifiers, order] :
       {std::pair{kNoModifier, forward}, std::pair{kShift, backward}}) {
    SCOPED_TRACE(modifiers == kShift ? "Shift+Tab" : "Tab");
    FocusByTab(*map.PaintBox1);
    for (TControl* next : order) {
      PressKey(Key::kTab, modifiers);
      EXPECT_EQ(FocusedName(map), next->Name());
      EXPECT_TRUE(AccessibleOf(*next)->state().focused) << next->Name();
    }
  }
}

struct PlayFrom {
  const char* title;
  std::function<TControl&(TForm2&)> focus;  // where Space is pressed
  std::vector<Key> keys;                    // pressed there first
  std::vector<int> told;                    // the steps told, from 0, before Space again
};

TControl& Steps(TForm2& map) { return *map.ListBox1; }
TControl& Picture(TForm2& map) { return *map.PaintBox1; }

// Played on from the step selected; from the first, told too, when none is or the last is.
const PlayFrom kPlayFrom[] = {
    {"Space on the steps, the eighth selected", Steps, {Key::kEnd, Key::kUp, Key::kUp}, {8, 9}},
    {"Space on the steps, the last selected", Steps, {Key::kEnd}, {0, 1, 2}},
    {"Space on the picture, none selected", Picture, {}, {0, 1, 2}},
};

// Each step played is read at the focus where the focus is on the steps, its row selected and
// focused, and told as a notice anywhere else, where nothing would read it; the focus stays where
// it was, and the last step, or Space again, ends the playing.
TEST_F(PlaybackAccessibilityTest, EachStepPlayedIsReadAtTheFocusOrToldWhereNothingReadsIt) {
  for (const PlayFrom& row : kPlayFrom) {
    SCOPED_TRACE(row.title);
    form = MakeForm<TForm1>();
    ShowOnScreen(*form);
    TForm2& map = OpenOnTheSearch();
    for (int i = 0; i < 3; ++i) Click(*map.Button5);  // 較快, down to 0.3 s a step
    TControl& focus = row.focus(map);
    FocusByTab(focus);
    for (const Key key : row.keys) PressKey(key);
    ForgetNotices(map);
    PressKey(Key::kSpace);
    EXPECT_EQ(ShownTextOf(*map.Button3), "暫停");
    for (const int step : row.told) {
      SCOPED_TRACE(step);
      ASSERT_TRUE(HandleEventsUntil([&] { return map.ListBox1->ItemIndex() == step; },
                                    std::chrono::seconds(2)));
      EXPECT_EQ(FocusedName(map), focus.Name());
      if (&focus == map.ListBox1) {
        QAccessibleInterface* row = AccessibleOf(*map.ListBox1)->focusChild();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(NameOf(row), kStepsToBoai[step]);
        EXPECT_EQ(LastNotice(map), "") << "told as well as read at the focus";
      } else {
        EXPECT_EQ(LastNotice(map), kStepsToBoai[step]);
      }
    }
    if (row.told.back() + 1 < static_cast<int>(kStepsToBoai.size())) PressKey(Key::kSpace);
    EXPECT_TRUE(HandleEventsUntil([&] { return !map.Playing(); }, std::chrono::seconds(2)));
    EXPECT_EQ(ShownTextOf(*map.Button3), "播放");
  }
}

}  // namespace
