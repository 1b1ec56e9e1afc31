#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "built_in_destinations.h"
#include "network_fixture.h"
#include "walks.h"

namespace {

using Names = std::vector<std::string>;

struct RouteCase {
  const char* start;
  const char* destination;
  Names route;
  std::int64_t total;
};

const RouteCase kBuiltInRoutes[] = {
    {"成功路", "自由路", {"成功路", "自由路"}, 35},
    {"成功路", "博愛路", {"成功路", "自由路", "博愛路"}, 80},
    {"成功路", "仁愛路", {"成功路", "自由路", "中正路", "仁愛路"}, 110},
    {"成功路", "中山路", {"成功路", "自由路", "中正路", "仁愛路", "中山路"}, 210},
    {"成功路", "中正路", {"成功路", "自由路", "中正路"}, 65},
    {"自由路", "博愛路", {"自由路", "博愛路"}, 45},
    {"自由路", "仁愛路", {"自由路", "中正路", "仁愛路"}, 75},
    {"自由路", "中山路", {"自由路", "中正路", "仁愛路", "中山路"}, 175},
    {"自由路", "中正路", {"自由路", "中正路"}, 30},
    {"博愛路", "仁愛路", {"博愛路", "仁愛路"}, 25},
    {"博愛路", "中山路", {"博愛路", "仁愛路", "中山路"}, 125},
    {"中正路", "仁愛路", {"中正路", "仁愛路"}, 45},
    {"中正路", "中山路", {"中正路", "仁愛路", "中山路"}, 145},
    {"仁愛路", "中山路", {"仁愛路", "中山路"}, 100},
    {"中山路", "中山路", {"中山路"}, 0},
};

TEST(SearchRoute, FindsTheGreedyRoutesOfTheBuiltInNetwork) {
  for (const RouteCase& row : kBuiltInRoutes) {
    SCOPED_TRACE(std::string(row.start) + " -> " + row.destination);
    BuiltInNetwork built;
    ChooseStart(built.network, row.start);
    EXPECT_TRUE(SearchRoute(built.network, built.network.StartRoad, row.destination));
    EXPECT_EQ(ReadRoadList(built.network.RoadList), row.route);
    EXPECT_EQ(built.network.TotalDistance, row.total);
  }
}

TEST(SearchRoute, GivesTheSameRouteTwice) {
  BuiltInNetwork built;
  ChooseStart(built.network, "成功路");
  SearchRoute(built.network, built.network.StartRoad, "博愛路");
  SearchRoute(built.network, built.network.StartRoad, "博愛路");
  EXPECT_EQ(ReadRoadList(built.network.RoadList), (Names{"成功路", "自由路", "博愛路"}));
  EXPECT_EQ(built.network.TotalDistance, 80);
}

TEST(SearchRoute, ReportsADestinationItCannotReach) {
  BuiltInNetwork built;
  ChooseStart(built.network, "博愛路");
  EXPECT_FALSE(SearchRoute(built.network, built.network.StartRoad, "中正路"));
}

TEST(ChooseStart, ListsTheDestinationsOfTheBuiltInNetwork) {
  for (const DestinationRow& row : kBuiltInDestinations) {
    SCOPED_TRACE(row.start);
    BuiltInNetwork built;
    ChooseStart(built.network, row.start);
    EXPECT_EQ(ReadRoadList(built.network.RoadList), row.destinations);
    EXPECT_EQ(built.network.StartRoad.name, row.start);
  }
}

TEST(ChooseStart, CopiesTheStartRoadSoLaterConnectionsToItWaitForTheNextSelection) {
  BuiltInNetwork built;
  Network& network = built.network;
  ChooseStart(network, "博愛路");
  ConnectRoad(RoadNamed(network, "博愛路"), RoadNamed(network, "中正路"), 10);
  SearchRoute(network, network.StartRoad, "中山路");
  EXPECT_EQ(network.TotalDistance, 125);

  ChooseStart(network, "博愛路");
  SearchRoute(network, network.StartRoad, "中山路");
  EXPECT_EQ(ReadRoadList(network.RoadList), (Names{"博愛路", "中正路", "仁愛路", "中山路"}));
  EXPECT_EQ(network.TotalDistance, 155);
}

TEST(ChooseStart, OffersANewRoadAfterTheRoadItHangsFrom) {
  BuiltInNetwork built;
  ConnectRoad(RoadNamed(built.network, "中山路"), CreateRoad(built.network, "新路"), 20);
  ChooseStart(built.network, "成功路");
  EXPECT_EQ(ReadRoadList(built.network.RoadList),
            (Names{"自由路", "博愛路", "仁愛路", "中山路", "新路", "中正路"}));
}

TEST(FindRoadResuming, FindsEveryBuiltInRoad) {
  for (const char* name : {"成功路", "自由路", "博愛路", "中正路", "仁愛路", "中山路"}) {
    SCOPED_TRACE(name);
    BuiltInNetwork built;
    DList& found = FindRoadResuming(built.network, name);
    EXPECT_EQ(&found, &RoadNamed(built.network, name));
  }
}

// The first walk ends at the dead end 中山路; the one resumed from 中正路 stops at once, since both
// of its connections lead to roads already passed.
TEST(FindRoadResuming, HandsBackWhereTheLastWalkStoppedForAnUnknownName) {
  BuiltInNetwork built;
  EXPECT_EQ(&FindRoadResuming(built.network, "忠孝路"), &RoadNamed(built.network, "中正路"));
}

TEST(FindRoad, StopsAtTheSoughtRoadOrTheDeadEndAndDefersTheSecondBranch) {
  BuiltInNetwork built;
  Network& network = built.network;
  EXPECT_EQ(FindRoad(network, *network.FirstRoad, "中正路").name, "中山路");
  ASSERT_EQ(network.Deferred.size(), 1u);
  EXPECT_EQ(network.Deferred[0].road->name, "中正路");
  EXPECT_EQ(FindRoad(network, RoadNamed(network, "中正路"), "中山路").name, "中山路");
  ASSERT_EQ(network.Deferred.size(), 1u);
  EXPECT_EQ(network.Deferred[0].road->name, "中山路");
}

TEST(WalkRoute, DefersTheLongerBranchWithItsDistanceSoFar) {
  BuiltInNetwork built;
  Network& network = built.network;
  ResetRoadList(network.RoadList);
  EXPECT_EQ(WalkRoute(network, *network.FirstRoad, "博愛路").name, "中山路");
  EXPECT_EQ(network.TotalDistance, 210);
  ASSERT_EQ(network.Deferred.size(), 2u);
  EXPECT_EQ(network.Deferred[0].road->name, "博愛路");
  EXPECT_EQ(network.Deferred[0].fork_road->name, "自由路");
  EXPECT_EQ(network.Deferred[0].sofar, 80);
  EXPECT_EQ(network.Deferred[1].road->name, "中山路");
  EXPECT_EQ(network.Deferred[1].fork_road->name, "中正路");
  EXPECT_EQ(network.Deferred[1].sofar, 195);
}

TEST(CollectDestinations, ListsTheDeadEndEvenWhenItIsTheStart) {
  BuiltInNetwork built;
  Network& network = built.network;
  ResetRoadList(network.RoadList);
  CollectDestinations(network, RoadNamed(network, "中山路"), "中山路");
  EXPECT_EQ(ReadRoadList(network.RoadList), Names{"中山路"});
}

}  // namespace
