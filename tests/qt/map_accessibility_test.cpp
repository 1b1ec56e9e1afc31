// What a screen reader is given of the road network's window: the picture as an image with a name
// and a one-line description of what it shows, and the tree as a tree.
#include <QAccessible>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

}  // namespace
