#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "network.h"

// A route with the least total distance, by connection as a route search leaves its own: the
// network's own roads from the start to the destination, and legs[i] from roads[i] to
// roads[i + 1].
struct ShortestRoute {
  std::vector<const DList*> roads;
  std::vector<RouteLeg> legs;
  std::int64_t total = 0;
};

// The exact shortest route from start (a road, or the start road's copy, whose connections it
// follows as a route search does) to the road named destination, whatever the distances' signs;
// of routes of equal total, one of them. None when no route leads there. Linear in the roads that
// start leads to, which holds because the network has no cycle: the add-road command refuses
// them.
std::optional<ShortestRoute> FindShortestRoute(const Network& network, const DList& start,
                                               const std::string& destination);
