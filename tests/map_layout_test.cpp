// The map's geometry, not its pixels: the rules every layout keeps, on the shapes the window meets.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "add_road.h"
#include "generated_networks.h"
#include "map_geometry.h"
#include "map_layout.h"
#include "network_fixture.h"
#include "network_map.h"
#include "walks.h"

namespace {

// As a 16-pixel font measures: a Chinese character 16 wide, any other 8.
double TextWidth(const std::string& text) {
  double width = 0;
  for (const unsigned char byte : text) {
    if (byte < 0x80) width += 8;
    if (byte >= 0xE0) width += 16;  // the lead byte of a three-byte character
  }
  return width;
}

const MapMetrics kMetrics{TextWidth, 16};

std::vector<const DList*> AllRoads(const Network& network) {
  std::vector<const DList*> roads;
  for (const DList& road : network.roads) roads.push_back(&road);
  return roads;
}

struct ExpectedLeg {
  const char* road;
  Slot slot;
};

// A network and the destination of the route searched from its entry road.
using Builder = std::function<std::string(Network&)>;

std::string BuiltIn(Network& network) {
  BuildNetwork(network, [](const std::string&) {});
  return "博愛路";
}

std::string BuiltInWithASecondConnection(Network& network) {
  BuiltIn(network);
  AddRoad(network, "成功路", "自由路", 10);
  return "博愛路";
}

// Fifteen roads, each but the last eight forking into two new ones, through the add-road command.
// The later branches get their roads first, so that the order the roads were made in crosses.
std::string Tree(Network& network) {
  network.FirstRoad = &CreateRoad(network, "T0");
  for (int i : {0, 2, 1, 6, 5, 4, 3}) {
    for (int child : {2 * i + 1, 2 * i + 2}) {
      AddRoad(network, "T" + std::to_string(i), "T" + std::to_string(child), 1 + child % 3);
    }
  }
  return "T12";
}

// Forty roads, each hung from a road chosen at random among those with a free slot: a sweep that
// orders a rank by the rank after it can cross such a tree.
std::string RandomTree(Network& network) {
  std::mt19937 random(7);  // the engine's numbers are the same everywhere; a distribution's are not
  network.FirstRoad = &CreateRoad(network, "R0");
  std::vector<std::string> open{"R0"};
  std::string last;
  for (int i = 1; i < 40; ++i) {
    const std::size_t from = random() % open.size();
    last = "R" + std::to_string(i);
    AddRoad(network, open[from], last, static_cast<std::int32_t>(1 + random() % 9));
    if (IsFork(RoadNamed(network, open[from])))
      open.erase(open.begin() + static_cast<std::ptrdiff_t>(from));
    open.push_back(last);
  }
  return last;
}

Builder Generated(Shape shape, int roads) {
  return [shape, roads](Network& network) { return Generate(network, shape, roads).name; };
}

struct MapCase {
  const char* title;
  Builder build;
  bool needs_no_crossing;
  std::vector<ExpectedLeg> route;  // written out where it is short; else the search's own legs
  bool window_view = false;        // the roads the window draws rather than all of them
};

const MapCase kMapCases[] = {
    {"the built-in six", BuiltIn, true, {{"成功路", Slot::kFirst}, {"自由路", Slot::kFirst}}},
    {"the built-in six and a second connection 成功路 -> 自由路 at 10",
     BuiltInWithASecondConnection,
     true,
     {{"成功路", Slot::kSecond}, {"自由路", Slot::kFirst}}},
    {"a tree", Tree, true, {{"T0", Slot::kSecond}, {"T2", Slot::kFirst}, {"T5", Slot::kSecond}}},
    {"a tree grown in a random order", RandomTree, true, {}},
    {"100 roads in wide random layers", Generated(Shape::kLayered, 100), false, {}},
    {"a chain of 1,000", Generated(Shape::kChain, 1000), true, {}},
    {"a chain of forks of 1,000", Generated(Shape::kForks, 1000), true, {}},
    {"a chain of diamonds of 1,000", Generated(Shape::kDiamonds, 1000), true, {}},
    {"1,000 roads in wide random layers", Generated(Shape::kLayered, 1000), false, {}},
    // Roads that lead into the route, with nothing drawn before them: many roads to start from.
    {"the window's view of 1,000 roads in wide random layers",
     Generated(Shape::kLayered, 1000),
     false,
     {},
     true},
};

using Leg = std::pair<const DList*, Slot>;

std::set<Leg> FlaggedLegs(const MapLayout& layout) {
  std::set<Leg> legs;
  for (const MapConnection& c : layout.connections) {
    if (c.on_route) legs.insert({layout.roads[c.from].road, c.slot});
  }
  return legs;
}

std::set<const DList*> FlaggedRoads(const MapLayout& layout) {
  std::set<const DList*> roads;
  for (const MapRoad& road : layout.roads) {
    if (road.on_route) roads.insert(road.road);
  }
  return roads;
}

TEST(MapLayout, KeepsItsRulesOnEveryShape) {
  for (const MapCase& row : kMapCases) {
    SCOPED_TRACE(row.title);
    Network network;
    const std::string destination = row.build(network);
    ChooseStart(network, network.FirstRoad->name);
    ASSERT_TRUE(SearchRoute(network, network.StartRoad, destination));
    const std::vector<const DList*> drawn =
        row.window_view ? RoadsToDraw(network, RouteOf(network)) : AllRoads(network);
    const MapLayout layout = LayoutMap(drawn, RouteOf(network), kMetrics);

    ASSERT_EQ(layout.roads.size(), drawn.size());
    EXPECT_EQ(FirstOverlap(layout), "");
    EXPECT_EQ(FirstMisdrawnConnection(layout), "");
    EXPECT_EQ(FirstConnectionOutOfItsRange(layout), "");
    EXPECT_EQ(FirstCurveThroughABox(layout), "");
    EXPECT_EQ(FirstOutOfBounds(layout), "");
    if (row.needs_no_crossing) {
      EXPECT_EQ(Crossings(layout), 0u);
    }

    std::set<Leg> legs;
    std::set<const DList*> roads{network.RouteStart};
    if (row.route.empty()) {
      for (const RouteLeg& leg : network.RouteLegs) legs.insert({leg.road, leg.slot});
    } else {
      for (const ExpectedLeg& leg : row.route)
        legs.insert({&RoadNamed(network, leg.road), leg.slot});
    }
    for (const Leg& leg : legs) roads.insert(SlotTarget(*leg.first, leg.second));
    EXPECT_EQ(FlaggedLegs(layout), legs);
    EXPECT_EQ(FlaggedRoads(layout), roads);
    ASSERT_NE(layout.route_start, MapLayout::kNoRoad);
    EXPECT_EQ(layout.roads[layout.route_start].road, network.RouteStart);
    EXPECT_EQ(layout.roads[layout.route_end].road->name, destination);

    Network again;
    row.build(again);
    ChooseStart(again, again.FirstRoad->name);
    SearchRoute(again, again.StartRoad, destination);
    const std::vector<const DList*> drawn_again =
        row.window_view ? RoadsToDraw(again, RouteOf(again)) : AllRoads(again);
    EXPECT_EQ(Describe(LayoutMap(drawn_again, RouteOf(again), kMetrics)), Describe(layout));
  }
}

TEST(MapLayout, MarksNothingWithoutARoute) {
  BuiltInNetwork built;
  ChooseStart(built.network, "成功路");
  const MapLayout layout = LayoutMap(AllRoads(built.network), RouteOf(built.network), kMetrics);
  EXPECT_TRUE(FlaggedLegs(layout).empty());
  EXPECT_TRUE(FlaggedRoads(layout).empty());
  EXPECT_EQ(layout.route_start, MapLayout::kNoRoad);
  EXPECT_EQ(layout.route_end, MapLayout::kNoRoad);
}

TEST(MapLayout, MarksAOneRoadRouteAsItsStartAndEnd) {
  BuiltInNetwork built;
  ChooseStart(built.network, "中山路");
  SearchRoute(built.network, built.network.StartRoad, "中山路");
  const MapLayout layout = LayoutMap(AllRoads(built.network), RouteOf(built.network), kMetrics);
  EXPECT_TRUE(FlaggedLegs(layout).empty());
  EXPECT_EQ(FlaggedRoads(layout), std::set<const DList*>{&RoadNamed(built.network, "中山路")});
  ASSERT_NE(layout.route_start, MapLayout::kNoRoad);
  EXPECT_EQ(layout.roads[layout.route_start].road->name, "中山路");
  EXPECT_EQ(layout.route_end, layout.route_start);
}

TEST(MapLayout, GivesALongNameABoxOfBoundedWidth) {
  BuiltInNetwork built;
  AddRoad(built.network, "中山路", std::string(10000, 'x'), 20);
  const MapLayout layout = LayoutMap(AllRoads(built.network), {}, kMetrics);
  EXPECT_LE(layout.roads.back().box.width, kMetrics.max_name_width + 2 * kMetrics.text_height);
  EXPECT_EQ(FirstOverlap(layout), "");
}

TEST(MapLayout, LaysOutNoRoadsAsNothing) {
  const MapLayout layout = LayoutMap({}, {}, kMetrics);
  EXPECT_TRUE(layout.roads.empty());
  EXPECT_TRUE(layout.connections.empty());
}

}  // namespace
