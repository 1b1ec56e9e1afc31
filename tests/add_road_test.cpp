// The add-road command on the network: each refusal, the order its rules are checked in, and the
// one change an accepted connection makes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "add_road.h"
#include "network_fixture.h"
#include "network_snapshot.h"

namespace {

using enum AddRoadResult;

struct AddRoadCase {
  const char* title;
  std::vector<Link> links;  // the network the command meets; the built-in one when empty
  const char* road;
  const char* target;
  std::int32_t distance;
  AddRoadResult result;
};

const AddRoadCase kAddRoadCases[] = {
    {"a new road hangs from a dead end", {}, "中山路", "忠孝路", 20, kConnected},
    {"a road found only by resuming is joined, not made again",
     {},
     "博愛路",
     "中正路",
     10,
     kConnected},
    {"a negative distance is a connection", {}, "中山路", "忠孝路", -7, kConnected},
    {"empty road 1", {}, "", "忠孝路", 5, kEmptyName},
    {"empty road 2", {}, "中山路", "", 4, kEmptyName},
    {"road 2 of three spaces", {}, "中山路", "   ", 4, kEmptyName},
    {"road 2 of two ideographic spaces", {}, "中山路", "\u3000\u3000", 4, kEmptyName},
    {"road 1 of a tab and a no-break space", {}, "\t\u00A0", "忠孝路", 4, kEmptyName},
    {"blanks around a name are part of it", {}, "中山路", " 忠孝路\u3000", 20, kConnected},
    {"a zero-width space is no blank", {}, "中山路", "\u200B", 20, kConnected},
    {"unknown road 1", {}, "信義路", "忠孝路", 5, kUnknownRoad},
    {"both slots in use", {}, "自由路", "忠孝路", 5, kSlotsFull},
    {"both slots in use, on a road found only by resuming", {}, "中正路", "忠孝路", 5, kSlotsFull},
    {"distance 0", {}, "中山路", "忠孝路", 0, kZeroDistance},
    {"a road to itself", {}, "中山路", "中山路", 5, kClosesCycle},
    {"back to a road before it", {}, "仁愛路", "成功路", 5, kClosesCycle},
    {"back through the target's second connection",
     {{"T", "X", 1}, {"T", "R", 2}},
     "R",
     "T",
     5,
     kClosesCycle},
    // Where two rules refuse, the earlier one names the refusal.
    {"an empty road 2 before an unknown road 1", {}, "信義路", "", 5, kEmptyName},
    {"a blank road 2 before an unknown road 1", {}, "信義路", " ", 5, kEmptyName},
    {"an empty road 2 before distance 0", {}, "中山路", "", 0, kEmptyName},
    {"an unknown road 1 before distance 0", {}, "信義路", "忠孝路", 0, kUnknownRoad},
    {"both slots in use before distance 0", {}, "自由路", "忠孝路", 0, kSlotsFull},
    {"both slots in use before a cycle", {}, "自由路", "成功路", 5, kSlotsFull},
    {"distance 0 before a cycle", {}, "中山路", "中山路", 0, kZeroDistance},
};

void Build(Network& network, const std::vector<Link>& links) {
  if (links.empty()) {
    BuildNetwork(network, [](const std::string&) {});
  } else {
    BuildFrom(network, links);
  }
}

// An accepted connection is the road's first free slot, to the target created at the end when no
// road has its name; a refusal changes nothing at all.
TEST(AddRoad, RefusesOrConnectsByItsRulesInTheirOrder) {
  for (const AddRoadCase& row : kAddRoadCases) {
    SCOPED_TRACE(row.title);
    Network network;
    Build(network, row.links);
    Network expected;
    Build(expected, row.links);
    if (row.result == kConnected) {
      ConnectRoad(RoadNamed(expected, row.road), RoadOrNew(expected, row.target), row.distance);
    }
    EXPECT_EQ(AddRoad(network, row.road, row.target, row.distance), row.result);
    EXPECT_EQ(Snapshot(network), Snapshot(expected));
  }
}

}  // namespace
