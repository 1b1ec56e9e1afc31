#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "network.h"

// A network as a value, so that two of its states compare and a difference prints: every road
// with its number and both slots, targets named. A free slot shows distance 0 and, should anything
// have written one there, its target too.
struct RoadState {
  std::int32_t number = 0;
  std::string name;
  std::int32_t left_dist = 0;
  std::string left;
  std::int32_t right_dist = 0;
  std::string right;
  bool operator==(const RoadState&) const = default;
};

struct NetworkState {
  std::string first_road;
  std::vector<RoadState> roads;  // in the order they were created
  bool operator==(const NetworkState&) const = default;
};

NetworkState Snapshot(const Network& network);

// One line a road: "3 博愛路 [25 仁愛路] [0 -]".
std::ostream& operator<<(std::ostream& out, const NetworkState& state);
