// The exact shortest route, beside the greedy one: the built-in network, negative distances and
// totals past 32 bits, and every pair of roads of small random networks against all their routes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "add_road.h"
#include "network_fixture.h"
#include "random_network.h"
#include "shortest_route.h"
#include "walks.h"

namespace {

using Names = std::vector<std::string>;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The route's roads and legs say the same route, from start along connections in use, and the
// legs add up to its total.
void ExpectAWholeRoute(const Network& network, const DList& start, const ShortestRoute& route) {
  ASSERT_EQ(route.legs.size() + 1, route.roads.size());
  EXPECT_EQ(route.roads.front(), &OwnRoad(network, start));
  std::int64_t total = 0;
  for (std::size_t i = 0; i < route.legs.size(); ++i) {
    const RouteLeg& leg = route.legs[i];
    EXPECT_EQ(leg.road, route.roads[i]) << "leg " << i;
    ASSERT_NE(SlotDistance(*leg.road, leg.slot), 0) << "leg " << i << " takes a free slot";
    EXPECT_EQ(SlotTarget(*leg.road, leg.slot), route.roads[i + 1]) << "leg " << i;
    total += SlotDistance(*leg.road, leg.slot);
  }
  EXPECT_EQ(total, route.total);
}

Names NamesOf(const ShortestRoute& route) {
  Names names;
  for (const DList* road : route.roads) names.push_back(road->name);
  return names;
}

struct ShortestCase {
  const char* title;
  std::vector<Link> links;  // none for the built-in network
  const char* start;
  const char* destination;
  std::optional<Names> route;
  std::int64_t total;
};

const ShortestCase kShortestCases[] = {
    {"shorter than the greedy 210, which takes 中正路's shorter connection first",
     {},
     "成功路",
     "中山路",
     Names{"成功路", "自由路", "中正路", "中山路"},
     195},
    {"the same as the greedy route",
     {},
     "成功路",
     "博愛路",
     Names{"成功路", "自由路", "博愛路"},
     80},
    {"the shortest of three", {}, "自由路", "中山路", Names{"自由路", "中正路", "中山路"}, 160},
    {"the start itself", {}, "中山路", "中山路", Names{"中山路"}, 0},
    {"a road that does not lead there", {}, "博愛路", "中正路", std::nullopt, 0},
    {"a name no road has", {}, "成功路", "忠孝路", std::nullopt, 0},
    {"a negative connection into a road whose total looked settled",
     {{"A", "B", 2}, {"A", "C", 3}, {"C", "B", -5}, {"B", "D", 1}},
     "A",
     "D",
     Names{"A", "C", "B", "D"},
     -1},
    {"more roads of negative distance beat one short connection",
     {{"A", "D", 1}, {"A", "B", -1}, {"B", "C", -1}, {"C", "D", -1}},
     "A",
     "D",
     Names{"A", "B", "C", "D"},
     -3},
    {"totals past 32 bits do not wrap",
     {{"A", "B", kMax}, {"B", "C", kMax}, {"C", "D", kMax}},
     "A",
     "D",
     Names{"A", "B", "C", "D"},
     3LL * kMax},
    {"negative totals past 32 bits do not wrap",
     {{"A", "B", kMin}, {"A", "C", 1}, {"B", "D", kMin}, {"C", "D", 1}},
     "A",
     "D",
     Names{"A", "B", "D"},
     2LL * kMin},
    {"a free slot is not followed", {{"A", "B", 0}}, "A", "B", std::nullopt, 0},
};

TEST(FindShortestRoute, FindsTheLeastTotal) {
  for (const ShortestCase& row : kShortestCases) {
    SCOPED_TRACE(row.title);
    Network network;
    if (row.links.empty()) {
      BuildNetwork(network, [](const std::string&) {});
    } else {
      BuildFrom(network, row.links);
    }
    const DList& start = RoadNamed(network, row.start);
    const std::optional<ShortestRoute> route = FindShortestRoute(network, start, row.destination);
    ASSERT_EQ(route.has_value(), row.route.has_value());
    if (!route) continue;
    EXPECT_EQ(NamesOf(*route), *row.route);
    EXPECT_EQ(route->total, row.total);
    ExpectAWholeRoute(network, start, *route);
  }
}

// From the start road's copy it follows the copy's connections, as the route search does, and
// names the network's own road.
TEST(FindShortestRoute, FollowsTheStartRoadsCopy) {
  BuiltInNetwork built;
  Network& network = built.network;
  ChooseStart(network, "博愛路");
  ASSERT_EQ(AddRoad(network, "博愛路", "中正路", 10), AddRoadResult::kConnected);
  EXPECT_FALSE(FindShortestRoute(network, network.StartRoad, "中正路"));
  const std::optional<ShortestRoute> route =
      FindShortestRoute(network, network.StartRoad, "中山路");
  ASSERT_TRUE(route);
  EXPECT_EQ(route->total, 125);
  ExpectAWholeRoute(network, network.StartRoad, *route);
  EXPECT_TRUE(FindShortestRoute(network, RoadNamed(network, "博愛路"), "中正路"));
}

// The least total over every route from road to the road named destination, found by trying them
// all; none when there is no route.
std::optional<std::int64_t> LeastByEveryRoute(const DList& road, const std::string& destination) {
  if (road.name == destination) return 0;
  std::optional<std::int64_t> least;
  for (const Slot slot : {Slot::kFirst, Slot::kSecond}) {
    if (SlotDistance(road, slot) == 0) continue;
    const std::optional<std::int64_t> rest =
        LeastByEveryRoute(*SlotTarget(road, slot), destination);
    if (!rest) continue;
    const std::int64_t total = *rest + SlotDistance(road, slot);
    if (!least || total < *least) least = total;
  }
  return least;
}

TEST(FindShortestRoute, AgreesWithEveryRouteTriedOnRandomNetworks) {
  for (unsigned seed = 0; seed < 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    Network network;
    GrowRandomNetwork(network, random, 10);
    for (const DList& start : network.roads) {
      for (const DList& destination : network.roads) {
        SCOPED_TRACE(start.name + " -> " + destination.name);
        const std::optional<ShortestRoute> route =
            FindShortestRoute(network, start, destination.name);
        const std::optional<std::int64_t> least = LeastByEveryRoute(start, destination.name);
        ASSERT_EQ(route.has_value(), least.has_value());
        if (!route) continue;
        EXPECT_EQ(route->total, *least);
        EXPECT_EQ(route->roads.back(), &destination);
        ExpectAWholeRoute(network, start, *route);
      }
    }
    if (HasFailure()) return;
  }
}

}  // namespace
