#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "network_fixture.h"

namespace {

struct Slots {
  std::int32_t left_dist;
  const char* left;  // nullptr when never set
  std::int32_t right_dist;
  const char* right;
};

Slots SlotsOf(const DList& road) {
  return {road.left_dist, road.left ? road.left->name.c_str() : nullptr, road.right_dist,
          road.right ? road.right->name.c_str() : nullptr};
}

void ExpectSlots(const DList& road, const Slots& expected) {
  const Slots actual = SlotsOf(road);
  EXPECT_EQ(actual.left_dist, expected.left_dist);
  EXPECT_EQ(actual.right_dist, expected.right_dist);
  EXPECT_EQ(std::string(actual.left ? actual.left : "-"), expected.left ? expected.left : "-");
  EXPECT_EQ(std::string(actual.right ? actual.right : "-"), expected.right ? expected.right : "-");
}

TEST(BuildNetwork, HandsOutTheSixRoadsInOrder) {
  BuiltInNetwork built;
  EXPECT_EQ(built.start_box,
            (std::vector<std::string>{"成功路", "自由路", "博愛路", "中正路", "仁愛路", "中山路"}));
  EXPECT_EQ(built.network.FirstRoad->name, "成功路");
}

TEST(BuildNetwork, ConnectsTheBuiltInRoads) {
  BuiltInNetwork built;
  struct Row {
    const char* road;
    Slots slots;
  };
  const Row rows[] = {
      {"成功路", {35, "自由路", 0, nullptr}},  {"自由路", {45, "博愛路", 30, "中正路"}},
      {"博愛路", {25, "仁愛路", 0, nullptr}},  {"中正路", {45, "仁愛路", 130, "中山路"}},
      {"仁愛路", {100, "中山路", 0, nullptr}}, {"中山路", {0, nullptr, 0, nullptr}},
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].road);
    const DList& road = RoadNamed(built.network, rows[i].road);
    EXPECT_EQ(road.number, static_cast<std::int32_t>(i + 1));
    ExpectSlots(road, rows[i].slots);
  }
}

struct ConnectCase {
  const char* title;
  std::vector<std::int32_t> distances;  // connections from A to B, C, D, ... in turn
  Slots slots;
};

const ConnectCase kConnectCases[] = {
    {"a dead end takes its first connection", {20}, {20, "B", 0, nullptr}},
    {"a second connection makes a fork", {20, 30}, {20, "B", 30, "C"}},
    {"a third connection changes nothing", {20, 30, 40}, {20, "B", 30, "C"}},
    {"distance 0 names the target but leaves the slot free", {0}, {0, "B", 0, nullptr}},
    {"the next connection overwrites a slot left free", {0, 15}, {15, "C", 0, nullptr}},
    {"a negative distance is stored as it is", {-5, 7}, {-5, "B", 7, "C"}},
};

TEST(ConnectRoad, FillsTheFirstFreeSlot) {
  for (const ConnectCase& row : kConnectCases) {
    SCOPED_TRACE(row.title);
    Network network;
    DList& a = CreateRoad(network, "A");
    for (std::size_t i = 0; i < row.distances.size(); ++i) {
      ConnectRoad(a, CreateRoad(network, std::string(1, static_cast<char>('B' + i))),
                  row.distances[i]);
    }
    ExpectSlots(a, row.slots);
  }
}

TEST(ConnectRoad, TurnsTheEntryRoadIntoAFork) {
  BuiltInNetwork built;
  DList& first = *built.network.FirstRoad;
  ConnectRoad(first, CreateRoad(built.network, "新路"), 12);
  ExpectSlots(first, {35, "自由路", 12, "新路"});
}

TEST(CreateRoad, MakesANumberedDeadEnd) {
  BuiltInNetwork built;
  const DList& road = CreateRoad(built.network, "新路");
  EXPECT_EQ(road.name, "新路");
  EXPECT_EQ(road.number, 7);
  EXPECT_TRUE(IsDeadEnd(road));
}

}  // namespace
