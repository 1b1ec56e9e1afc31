#pragma once

#include <cstdint>
#include <string>

#include "add_road.h"
#include "network.h"
#include "network_snapshot.h"

// What the add-road command must do, worked out from the roads themselves and not through the
// walks, so that a fault in a walk shows as a disagreement.

// Whether `to` can be reached from `from` along connections in use, `from` itself included.
bool Leads(const DList& from, const DList& to);

AddRoadResult ExpectedAddRoad(const Network& network, const std::string& road_name,
                              const std::string& target_name, std::int32_t distance);

// The state after a connection the command accepts: the target created at the end, numbered
// next, when it is new, and the connection in the road's first free slot.
NetworkState Connected(NetworkState state, const std::string& road_name,
                       const std::string& target_name, std::int32_t distance);
