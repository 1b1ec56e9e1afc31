// Networks the built-in one never shows: many forks, shared sub-routes, huge distances, and the
// connections that would close a cycle.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "network_fixture.h"
#include "walks.h"

namespace {

using Names = std::vector<std::string>;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

std::string Nth(const char* prefix, int i) {
  // Appending, not operator+, keeps GCC 12 at -O3 from a false -Wrestrict.
  std::string name(prefix);
  return name.append(std::to_string(i));
}

// The sum of the connections along a route, read from the network itself.
std::int64_t LengthOf(Network& network, const Names& route) {
  std::int64_t length = 0;
  for (std::size_t i = 0; i + 1 < route.size(); ++i) {
    const DList& from = RoadNamed(network, route[i]);
    const DList& to = RoadNamed(network, route[i + 1]);
    if (from.left_dist != 0 && from.left == &to) {
      length += from.left_dist;
    } else if (from.right_dist != 0 && from.right == &to) {
      length += from.right_dist;
    } else {
      ADD_FAILURE() << route[i] << " has no connection to " << route[i + 1];
    }
  }
  return length;
}

struct SearchCase {
  const char* title;
  std::vector<Link> links;
  const char* start;
  const char* destination;
  Names route;
  std::int64_t total;
};

const SearchCase kSearchCases[] = {
    {"a road deferred twice keeps the distance of the fork it is resumed from",
     {{"S", "X", 1}, {"S", "D", 5}, {"X", "Y", 1}, {"X", "D", 100}},
     "S",
     "D",
     {"S", "D"},
     5},
    {"totals past 32 bits do not wrap",
     {{"A", "B", kMax}, {"B", "C", kMax}, {"C", "D", kMax}},
     "A",
     "D",
     {"A", "B", "C", "D"},
     3LL * kMax},
    {"a deferred distance past 32 bits does not wrap",
     {{"A", "B", kMax}, {"A", "C", 2000000000}, {"C", "D", kMax}, {"B", "E", kMax}},
     "A",
     "E",
     {"A", "B", "E"},
     2LL * kMax},
    {"negative distances at the 32-bit limit add up exactly",
     {{"A", "B", std::numeric_limits<std::int32_t>::min()}, {"B", "C", -1}},
     "A",
     "C",
     {"A", "B", "C"},
     -2147483649LL},
    {"a branch deferred by a resumed walk is tried",
     {{"A", "B", 1}, {"A", "C", 2}, {"B", "D", 1}, {"B", "E", 2}, {"C", "F", 1}, {"C", "G", 2}},
     "A",
     "G",
     {"A", "C", "G"},
     4},
    {"after a resumed walk fails the route goes back to the next fork",
     {{"A", "B", 1}, {"A", "C", 2}, {"B", "D", 1}, {"B", "E", 2}, {"C", "F", 1}, {"C", "G", 2}},
     "A",
     "E",
     {"A", "B", "E"},
     3},
};

TEST(SearchRoute, ReachesEveryDestinationWithTheTotalOfItsRoute) {
  for (const SearchCase& row : kSearchCases) {
    SCOPED_TRACE(row.title);
    Network network;
    BuildFrom(network, row.links);
    ChooseStart(network, row.start);
    EXPECT_TRUE(SearchRoute(network, network.StartRoad, row.destination));
    const Names route = ReadRoadList(network.RoadList);
    EXPECT_EQ(route, row.route);
    EXPECT_EQ(network.TotalDistance, row.total);
    EXPECT_EQ(LengthOf(network, route), network.TotalDistance);
  }
}

TEST(FindRoadResuming, SearchesBranchesDeferredByResumedWalks) {
  Network network;
  BuildFrom(network, kSearchCases[4].links);
  for (const char* name : {"A", "B", "C", "D", "E", "F", "G"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(&FindRoadResuming(network, name), &RoadNamed(network, name));
  }
}

// A spine of forks, each passing over a dead-end leaf: more forks than any fixed capacity.
class ManyForks : public ::testing::Test {
 protected:
  static constexpr int kForks = 40;
  void SetUp() override {
    std::vector<Link> links;
    for (int i = 0; i < kForks; ++i) {
      links.push_back({Nth("S", i), Nth("S", i + 1), 1});
      links.push_back({Nth("S", i), Nth("L", i), 2});
    }
    BuildFrom(network, links);
  }
  Network network;
};

TEST_F(ManyForks, FindsTheLastLeaf) {
  EXPECT_EQ(&FindRoadResuming(network, Nth("L", kForks - 1)),
            &RoadNamed(network, Nth("L", kForks - 1)));
}

TEST_F(ManyForks, RoutesToTheLastLeaf) {
  ChooseStart(network, "S0");
  ASSERT_TRUE(SearchRoute(network, network.StartRoad, Nth("L", kForks - 1)));
  Names route;
  for (int i = 0; i < kForks; ++i) route.push_back(Nth("S", i));
  route.push_back(Nth("L", kForks - 1));
  EXPECT_EQ(ReadRoadList(network.RoadList), route);
  EXPECT_EQ(network.TotalDistance, kForks - 1 + 2);
}

TEST_F(ManyForks, OffersEveryLeaf) {
  ChooseStart(network, "S0");
  Names destinations;
  for (int i = 1; i <= kForks; ++i) destinations.push_back(Nth("S", i));
  for (int i = 0; i < kForks; ++i) destinations.push_back(Nth("L", i));
  EXPECT_EQ(ReadRoadList(network.RoadList), destinations);
}

// Diamonds in a row: each fork's two branches meet again, so the number of distinct routes doubles
// with every diamond. A search that walked shared sub-routes again would never finish.
class ChainOfDiamonds : public ::testing::Test {
 protected:
  static constexpr int kDiamonds = 200;
  void SetUp() override {
    std::vector<Link> links;
    for (int i = 0; i < kDiamonds; ++i) {
      links.push_back({Nth("A", i), Nth("B", i), 1});
      links.push_back({Nth("A", i), Nth("C", i), 2});
      links.push_back({Nth("B", i), Nth("A", i + 1), 1});
      links.push_back({Nth("C", i), Nth("A", i + 1), 1});
    }
    BuildFrom(network, links);
    CreateRoad(network, "孤島");  // no road leads here
  }
  Network network;
};

TEST_F(ChainOfDiamonds, GivesUpOnAnUnreachableRoad) {
  ChooseStart(network, "A0");
  EXPECT_FALSE(SearchRoute(network, network.StartRoad, "孤島"));
  EXPECT_NE(FindRoadResuming(network, "無此路").name, "無此路");
}

TEST_F(ChainOfDiamonds, RoutesToTheLastSideBranch) {
  ChooseStart(network, "A0");
  const std::string last = Nth("C", kDiamonds - 1);
  ASSERT_TRUE(SearchRoute(network, network.StartRoad, last));
  const Names route = ReadRoadList(network.RoadList);
  EXPECT_EQ(route.back(), last);
  EXPECT_EQ(LengthOf(network, route), network.TotalDistance);
}

TEST_F(ChainOfDiamonds, OffersEveryRoadOnce) {
  ChooseStart(network, "A0");
  EXPECT_EQ(ReadRoadList(network.RoadList).size(), 3u * kDiamonds);
}

struct CycleCase {
  const char* road;
  const char* target;
  bool closes;
};

const CycleCase kCycleCases[] = {
    {"中山路", "中山路", true},   // a road to itself
    {"中山路", "成功路", true},   // back to the entry road
    {"仁愛路", "自由路", true},   // back to a fork that leads here
    {"中山路", "中正路", true},   // through the second connection of 中正路
    {"成功路", "中山路", false},  // forward, past roads already joined
    {"博愛路", "中正路", false},  // across between two branches
};

TEST(ClosesCycle, TellsWhetherTheTargetLeadsBack) {
  for (const CycleCase& row : kCycleCases) {
    SCOPED_TRACE(std::string(row.road) + " -> " + row.target);
    BuiltInNetwork built;
    EXPECT_EQ(ClosesCycle(built.network, RoadNamed(built.network, row.road),
                          RoadNamed(built.network, row.target)),
              row.closes);
  }
}

TEST(ClosesCycle, IgnoresASlotLeftFree) {
  Network network;
  BuildFrom(network, {{"X", "Y", 0}});
  EXPECT_FALSE(ClosesCycle(network, RoadNamed(network, "Y"), RoadNamed(network, "X")));
}

}  // namespace
