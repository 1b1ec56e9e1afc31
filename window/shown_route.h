#pragma once

#include <cstdint>
#include <vector>

#include "map_layout.h"
#include "network.h"

// The route the main window shows, as the picture draws it: a copy, since every search changes the
// network's own route, while the one shown changes only with 顯示 and 清除. No start, no route.
struct ShownRoute {
  const DList* start = nullptr;
  std::vector<RouteLeg> legs;
  std::int64_t total = 0;

  MapRoute ForMap() const { return {start, legs}; }
};

// The route the latest search left in the network.
inline ShownRoute RouteOfSearch(const Network& network) {
  return {network.RouteStart, network.RouteLegs, network.TotalDistance};
}
