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
     {{"S", "A", kMax}, {"A", "B", kMax}, {"A", "C", 1}, {"B", "E", 1}},
     "S",
     "E",
     {"S", "A", "B", "E"},
     4294967295LL},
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
    {"the branches of a failed resumed walk come before the first walk's next branch",
     {{"A", "B", 1},
      {"A", "C", 5},
      {"B", "D", 1},
      {"B", "E", 5},
      {"C", "G", 1},
      {"C", "H", 5},
      {"H", "T", 1},
      {"E", "T", 1}},
     "A",
     "T",
     {"A", "C", "H", "T"},
     11},
    {"a tie at a fork takes the first connection",
     {{"A", "B", 5}, {"A", "C", 5}, {"B", "D", 1}, {"C", "D", 2}},
     "A",
     "D",
     {"A", "B", "D"},
     6},
    {"a negative distance wins the fork",
     {{"A", "B", 5}, {"A", "C", -1}, {"B", "D", 1}, {"C", "D", 1}},
     "A",
     "D",
     {"A", "C", "D"},
     0},
    {"a fork whose shorter branch was passed already still defers the other",
     {{"S", "X", 1}, {"S", "Y", 2}, {"X", "J", 1}, {"Y", "J", 1}, {"Y", "T", 5}},
     "S",
     "T",
     {"S", "Y", "T"},
     7},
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

// The walks from the branches the first walk deferred defer branches of their own (G here): those
// are not followed.
TEST(ChooseStart, ListsTheFirstWalkAndTheWalksFromItsOwnBranchesOnly) {
  Network network;
  BuildFrom(network, kSearchCases[4].links);
  ChooseStart(network, "A");
  EXPECT_EQ(ReadRoadList(network.RoadList), (Names{"B", "D", "C", "F", "E"}));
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
  // Each walk from a side branch stops at once, at the join already passed: the last one tried
  // is the last side branch.
  EXPECT_EQ(&FindRoadResuming(network, "無此路"), &RoadNamed(network, Nth("C", kDiamonds - 1)));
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

// A spine of forks whose side branches all join one long tail, built directly: growing it through
// the add-road command's cycle check would itself take quadratic time. A search that walked on
// from a road already passed would walk the whole tail again from every side branch, teeth times
// tail roads in all (and one that also resumed from such roads, far more); these searches pass
// every road once. Nothing here is timed: the test's time-out fails a search that is not linear.
class CombWithOneTail : public ::testing::Test {
 protected:
  static constexpr int kTeeth = 200000;
  static constexpr int kTail = 200000;

  // Names past the short-string buffer, so that walking the tail again costs what it would in a
  // network of real names.
  static std::string Name(const char* kind, int i) { return Nth(kind, i).append("號道路"); }

  void SetUp() override {
    DList* spine = &CreateRoad(network, Name("幹", 0));
    network.FirstRoad = spine;
    std::vector<DList*> teeth;
    for (int i = 0; i < kTeeth; ++i) {
      DList& next = CreateRoad(network, Name("幹", i + 1));
      DList& tooth = CreateRoad(network, Name("齒", i));
      ConnectRoad(*spine, next, 1);
      ConnectRoad(*spine, tooth, 2);
      teeth.push_back(&tooth);
      spine = &next;
    }
    DList* tail = &CreateRoad(network, Name("尾", 0));
    for (DList* tooth : teeth) ConnectRoad(*tooth, *tail, 1);
    for (int i = 1; i < kTail; ++i) {
      DList& next = CreateRoad(network, Name("尾", i));
      ConnectRoad(*tail, next, 1);
      tail = &next;
    }
  }
  Network network;
};

TEST_F(CombWithOneTail, RoutesToTheLastTooth) {
  ChooseStart(network, Name("幹", 0));
  ASSERT_TRUE(SearchRoute(network, network.StartRoad, Name("齒", kTeeth - 1)));
  const Names route = ReadRoadList(network.RoadList);
  ASSERT_EQ(route.size(), kTeeth + 1u);
  EXPECT_EQ(route[kTeeth - 1], Name("幹", kTeeth - 1));
  EXPECT_EQ(route.back(), Name("齒", kTeeth - 1));
  EXPECT_EQ(network.TotalDistance, kTeeth - 1 + 2);
  ASSERT_EQ(network.RouteLegs.size(), std::size_t{kTeeth});
  EXPECT_EQ(network.RouteLegs.back().road->name, Name("幹", kTeeth - 1));
  EXPECT_EQ(network.RouteLegs.back().slot, Slot::kSecond);
}

TEST_F(CombWithOneTail, OffersEveryRoadOnce) {
  ChooseStart(network, Name("幹", 0));
  const Names destinations = ReadRoadList(network.RoadList);
  ASSERT_EQ(destinations.size(), network.roads.size() - 1);
  EXPECT_EQ(destinations[kTeeth], Name("齒", 0));
  EXPECT_EQ(destinations[kTeeth + 1], Name("尾", 0));
  EXPECT_EQ(destinations.back(), Name("齒", kTeeth - 1));
}

TEST_F(CombWithOneTail, FindsTheLastTooth) {
  const std::string last = Name("齒", kTeeth - 1);
  EXPECT_EQ(&FindRoadResuming(network, last), &RoadNamed(network, last));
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
    {"中山路", "中正路", true},   // forward from 中正路 by either of its connections
    {"中正路", "自由路", true},   // only through the second connection of 自由路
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
