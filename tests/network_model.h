#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "add_road.h"
#include "network.h"

// What the add-road command must do, worked out from the roads themselves and not through the
// walks, so that a fault in a walk shows as a disagreement.

// Whether `to` can be reached from `from` along connections in use, `from` itself included.
bool Leads(const DList& from, const DList& to);

// The road of that name, found by looking at every road; none when no road has it.
const DList* FindByName(const Network& network, const std::string& name);

AddRoadResult ExpectedAddRoad(const Network& network, const std::string& road_name,
                              const std::string& target_name, std::int32_t distance);

// Every road with the connections it uses, targets named; free slots show as distance 0.
struct RoadState {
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

// The state after a connection the command accepts: the target created at the end when it is new,
// and the connection in the road's first free slot.
NetworkState Connected(NetworkState state, const std::string& road_name,
                       const std::string& target_name, std::int32_t distance);
