// The route by connection: which slot of which road each leg took, beside the names of RoadList.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "add_road.h"
#include "network_fixture.h"
#include "walks.h"

namespace {

using Names = std::vector<std::string>;

struct ExpectedLeg {
  const char* road;
  Slot slot;
};

// Grows the network as the add-road command does; the first road named becomes the entry road of
// an empty network.
void AddRoads(Network& network, const std::vector<Link>& links) {
  for (const Link& link : links) {
    if (network.roads.empty()) network.FirstRoad = &CreateRoad(network, link.from);
    ASSERT_EQ(AddRoad(network, link.from, link.to, link.distance), AddRoadResult::kConnected)
        << link.from << " -> " << link.to;
  }
}

// The legs say the same route as the names, and their connections add up to the total.
void ExpectLegsFollowTheNames(Network& network) {
  const Names route = ReadRoadList(network.RoadList);
  ASSERT_NE(network.RouteStart, nullptr);
  EXPECT_EQ(network.RouteStart, &RoadNamed(network, route.front()));
  ASSERT_EQ(network.RouteLegs.size() + 1, route.size());
  std::int64_t length = 0;
  for (std::size_t i = 0; i < network.RouteLegs.size(); ++i) {
    const RouteLeg& leg = network.RouteLegs[i];
    EXPECT_EQ(leg.road, &RoadNamed(network, route[i])) << "leg " << i;
    ASSERT_NE(SlotDistance(*leg.road, leg.slot), 0) << "leg " << i << " takes a free slot";
    EXPECT_EQ(SlotTarget(*leg.road, leg.slot)->name, route[i + 1]) << "leg " << i;
    length += SlotDistance(*leg.road, leg.slot);
  }
  EXPECT_EQ(length, network.TotalDistance);
}

struct LegsCase {
  const char* title;
  bool built_in;            // the six roads first, or an empty network
  std::vector<Link> added;  // through the add-road command, in order
  const char* start;
  const char* destination;
  Names route;
  std::vector<ExpectedLeg> legs;
  std::int64_t total;
};

const LegsCase kLegsCases[] = {
    {"a second connection between the same two roads is the one taken, after a resumption",
     true,
     {{"成功路", "自由路", 10}},
     "成功路",
     "博愛路",
     {"成功路", "自由路", "博愛路"},
     {{"成功路", Slot::kSecond}, {"自由路", Slot::kFirst}},
     55},
    {"the built-in route after one resumption",
     true,
     {},
     "成功路",
     "博愛路",
     {"成功路", "自由路", "博愛路"},
     {{"成功路", Slot::kFirst}, {"自由路", Slot::kFirst}},
     80},
    {"the shorter second connection at a fork",
     true,
     {},
     "成功路",
     "中山路",
     {"成功路", "自由路", "中正路", "仁愛路", "中山路"},
     {{"成功路", Slot::kFirst},
      {"自由路", Slot::kSecond},
      {"中正路", Slot::kFirst},
      {"仁愛路", Slot::kFirst}},
     210},
    {"a one-road route has no leg", true, {}, "中山路", "中山路", {"中山路"}, {}, 0},
    // The first walk goes S, P, M (by P's shorter second connection), Z; the walk from Q fails;
    // the route is then cut back to S, and P and M come back by their own connections before W.
    {"a route cut back to a fork gets back the legs of the roads it lost",
     false,
     {{"S", "P", 1}, {"S", "Q", 2}, {"P", "M", 4}, {"P", "M", 2}, {"M", "Z", 1}, {"M", "W", 3}},
     "S",
     "W",
     {"S", "P", "M", "W"},
     {{"S", Slot::kFirst}, {"P", Slot::kSecond}, {"M", Slot::kSecond}},
     6},
};

TEST(RouteLegs, SayWhichConnectionEachLegTook) {
  for (const LegsCase& row : kLegsCases) {
    SCOPED_TRACE(row.title);
    Network network;
    if (row.built_in) BuildNetwork(network, [](const std::string&) {});
    AddRoads(network, row.added);
    ChooseStart(network, row.start);
    ASSERT_TRUE(SearchRoute(network, network.StartRoad, row.destination));
    EXPECT_EQ(ReadRoadList(network.RoadList), row.route);
    EXPECT_EQ(network.TotalDistance, row.total);
    ASSERT_EQ(network.RouteLegs.size(), row.legs.size());
    for (std::size_t i = 0; i < row.legs.size(); ++i) {
      EXPECT_EQ(network.RouteLegs[i].road->name, row.legs[i].road) << "leg " << i;
      EXPECT_EQ(network.RouteLegs[i].slot, row.legs[i].slot) << "leg " << i;
    }
    ExpectLegsFollowTheNames(network);
  }
}

// Every route the window can ask for, the ones that fail included, on a network with two
// connections between the same two roads and forks whose resumptions cut the route back.
TEST(RouteLegs, FollowTheNamesOfEveryRoute) {
  Network network;
  BuildNetwork(network, [](const std::string&) {});
  AddRoads(network, {{"成功路", "自由路", 10}, {"博愛路", "中正路", 5}, {"中山路", "新路", 1}});
  for (const DList& start : network.roads) {
    for (const DList& destination : network.roads) {
      SCOPED_TRACE(start.name + " -> " + destination.name);
      ChooseStart(network, start.name);
      SearchRoute(network, network.StartRoad, destination.name);
      ExpectLegsFollowTheNames(network);
    }
  }
}

TEST(RouteLegs, LeaveTheStartRoadsCopyOut) {
  BuiltInNetwork built;
  Network& network = built.network;
  ChooseStart(network, "博愛路");
  AddRoads(network, {{"博愛路", "中正路", 10}});  // waits for the next start selection
  SearchRoute(network, network.StartRoad, "中山路");
  EXPECT_EQ(network.RouteStart, &RoadNamed(network, "博愛路"));
  ASSERT_EQ(network.RouteLegs.size(), 2u);
  EXPECT_EQ(network.RouteLegs[0].road, &RoadNamed(network, "博愛路"));
  EXPECT_EQ(network.RouteLegs[0].slot, Slot::kFirst);
  ExpectLegsFollowTheNames(network);
}

TEST(RouteLegs, AreGoneOnceAStartSelectionListsDestinations) {
  BuiltInNetwork built;
  Network& network = built.network;
  ChooseStart(network, "成功路");
  SearchRoute(network, network.StartRoad, "中山路");
  ChooseStart(network, "自由路");
  EXPECT_EQ(network.RouteStart, nullptr);
  EXPECT_TRUE(network.RouteLegs.empty());
}

}  // namespace
