// The route search's record of its own steps: what it says on the built-in network, and that the
// route it says it left is the route the search left, on random and generated networks.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "generated_networks.h"
#include "network_fixture.h"
#include "random_network.h"
#include "search_replay.h"
#include "walks.h"

namespace {

using Lines = std::vector<std::string>;

std::string SlotName(Slot slot) { return slot == Slot::kFirst ? "first" : "second"; }

// One line a step, roads by name, so that a table of expected steps reads as the search went.
struct Describe {
  std::string operator()(const search_step::Start& s) const { return "start " + s.road->name; }
  std::string operator()(const search_step::Move& s) const {
    return "move " + s.road->name + " " + SlotName(s.slot) + " to " + s.to->name + " " +
           std::to_string(s.distance) + " = " + std::to_string(s.total);
  }
  std::string operator()(const search_step::Fork& s) const {
    return "fork " + s.road->name + " takes " + SlotName(s.taken) + ", defers " + s.deferred->name +
           " at " + std::to_string(s.deferred_sofar);
  }
  std::string operator()(const search_step::Skip& s) const {
    return "skip " + s.road->name + " " + SlotName(s.slot) + " to " + s.passed->name;
  }
  std::string operator()(const search_step::SkipBranch& s) const {
    return "skip branch " + s.road->name + " " + SlotName(s.slot) + " to " + s.passed->name;
  }
  std::string operator()(const search_step::DeadEnd& s) const { return "dead end " + s.road->name; }
  std::string operator()(const search_step::Resume& s) const {
    return "resume " + s.road->name + " " + SlotName(s.slot) + " to " + s.to->name + " at " +
           std::to_string(s.sofar) + ", " + std::to_string(s.left) + " left";
  }
  std::string operator()(const search_step::End& s) const {
    return "end " + s.road->name + (s.reached ? " reached " : " not reached ") +
           std::to_string(s.total);
  }
};

Lines Described(const SearchRecord& record) {
  Lines lines;
  for (const SearchStep& step : record) lines.push_back(std::visit(Describe(), step));
  return lines;
}

struct RecordCase {
  const char* start;
  const char* destination;
  Lines steps;
};

const RecordCase kBuiltInRecords[] = {
    // The greedy walk passes over 博愛路 at 自由路 and reaches it only after the dead end.
    {"成功路",
     "博愛路",
     {"start 成功路", "move 成功路 first to 自由路 35 = 35",
      "fork 自由路 takes second, defers 博愛路 at 80", "move 自由路 second to 中正路 30 = 65",
      "fork 中正路 takes first, defers 中山路 at 195", "move 中正路 first to 仁愛路 45 = 110",
      "move 仁愛路 first to 中山路 100 = 210", "dead end 中山路",
      "resume 自由路 first to 博愛路 at 80, 1 left", "end 博愛路 reached 80"}},
    // The destination is a dead end: reached, not a dead end the search turns back from.
    {"成功路",
     "中山路",
     {"start 成功路", "move 成功路 first to 自由路 35 = 35",
      "fork 自由路 takes second, defers 博愛路 at 80", "move 自由路 second to 中正路 30 = 65",
      "fork 中正路 takes first, defers 中山路 at 195", "move 中正路 first to 仁愛路 45 = 110",
      "move 仁愛路 first to 中山路 100 = 210", "end 中山路 reached 210"}},
    {"自由路",
     "仁愛路",
     {"start 自由路", "fork 自由路 takes second, defers 博愛路 at 45",
      "move 自由路 second to 中正路 30 = 30", "fork 中正路 takes first, defers 中山路 at 160",
      "move 中正路 first to 仁愛路 45 = 75", "end 仁愛路 reached 75"}},
    // 成功路 leads to 自由路, not back: every walk fails, and the route left is the last one tried.
    {"自由路",
     "成功路",
     {"start 自由路", "fork 自由路 takes second, defers 博愛路 at 45",
      "move 自由路 second to 中正路 30 = 30", "fork 中正路 takes first, defers 中山路 at 160",
      "move 中正路 first to 仁愛路 45 = 75", "move 仁愛路 first to 中山路 100 = 175",
      "dead end 中山路", "resume 自由路 first to 博愛路 at 45, 1 left",
      "skip 博愛路 first to 仁愛路", "skip branch 中正路 second to 中山路",
      "end 博愛路 not reached 45"}},
    {"中山路", "中山路", {"start 中山路", "end 中山路 reached 0"}},
};

TEST(SearchRecord, TellsEveryStepOfTheBuiltInSearches) {
  BuiltInNetwork built;
  Network& network = built.network;
  SearchRecord record;  // one for all the searches, as a window would keep it
  for (const RecordCase& row : kBuiltInRecords) {
    SCOPED_TRACE(std::string(row.start) + " -> " + row.destination);
    ChooseStart(network, row.start);
    SearchRoute(network, network.StartRoad, row.destination, &record);
    EXPECT_EQ(Described(record), row.steps);
  }
}

// The start road's copy is never named: a picture of the network knows the network's own roads.
TEST(SearchRecord, NamesTheNetworksOwnRoads) {
  BuiltInNetwork built;
  Network& network = built.network;
  ChooseStart(network, "自由路");
  SearchRecord record;
  SearchRoute(network, network.StartRoad, "博愛路", &record);
  const DList* own = &RoadNamed(network, "自由路");
  EXPECT_EQ(std::get<search_step::Start>(record.front()).road, own);
  EXPECT_EQ(std::get<search_step::Fork>(record[1]).road, own);
  EXPECT_EQ(std::get<search_step::Move>(record[2]).road, own);
  EXPECT_EQ(std::get<search_step::Resume>(record[7]).road, own);
}

// Every search from every road to every road and to a name no road has: the record's last state
// is the route the search left, by name, by connection and by total, and recording changes
// nothing of what the search does.
void ExpectRecordsAgreeWithTheRoutes(Network& network) {
  std::vector<std::string> destinations{"無此路"};
  for (const DList& road : network.roads) destinations.push_back(road.name);
  SearchRecord record;
  for (const DList& start : network.roads) {
    ChooseStart(network, start.name);
    for (const std::string& destination : destinations) {
      SCOPED_TRACE(start.name + " -> " + destination);
      const bool reached_unrecorded = SearchRoute(network, network.StartRoad, destination);
      const std::vector<std::string> unrecorded = ReadRoadList(network.RoadList);
      const std::int64_t total_unrecorded = network.TotalDistance;
      const bool reached = SearchRoute(network, network.StartRoad, destination, &record);
      EXPECT_EQ(reached, reached_unrecorded);
      EXPECT_EQ(ReadRoadList(network.RoadList), unrecorded);
      EXPECT_EQ(network.TotalDistance, total_unrecorded);

      const ReplayedRoute replayed = Replay(record);
      ASSERT_EQ(replayed.fault, "");
      EXPECT_EQ(replayed.reached, reached);
      EXPECT_EQ(replayed.total, network.TotalDistance);
      std::vector<std::string> names;
      for (const DList* road : replayed.roads) names.push_back(road->name);
      ASSERT_EQ(names, ReadRoadList(network.RoadList));
      EXPECT_EQ(replayed.roads.front(), network.RouteStart);
      ASSERT_EQ(replayed.legs.size(), network.RouteLegs.size());
      for (std::size_t i = 0; i < replayed.legs.size(); ++i) {
        EXPECT_EQ(replayed.legs[i].road, network.RouteLegs[i].road) << "leg " << i;
        EXPECT_EQ(replayed.legs[i].slot, network.RouteLegs[i].slot) << "leg " << i;
      }
      if (::testing::Test::HasFailure()) return;
    }
  }
}

TEST(SearchRecord, EndsWhereTheSearchLeftTheRouteOnRandomNetworks) {
  for (unsigned seed = 0; seed < 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    Network network;
    GrowRandomNetwork(network, random, 12);
    ExpectRecordsAgreeWithTheRoutes(network);
    if (HasFailure()) return;
  }
}

// Every road to every road of each shape at 200 roads; the forks and the layers resume many times.
TEST(SearchRecord, EndsWhereTheSearchLeftTheRouteOnGeneratedNetworks) {
  for (const Shape shape : {Shape::kChain, Shape::kForks, Shape::kDiamonds, Shape::kLayered}) {
    SCOPED_TRACE(ShapeName(shape));
    Network network;
    Generate(network, shape, 200);
    ExpectRecordsAgreeWithTheRoutes(network);
  }
}

}  // namespace
