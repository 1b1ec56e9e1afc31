#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "map_layout.h"
#include "network.h"
#include "search_record.h"

// The route the main window shows, as the picture draws it: a copy, since every search changes the
// network's own route, while the one shown changes only with 顯示 and 清除. No start, no route.
struct ShownRoute {
  const DList* start = nullptr;
  std::vector<RouteLeg> legs;
  std::int64_t total = 0;
  // The steps of the search that found it, when the road network's window asked for them.
  std::shared_ptr<const SearchRecord> record;

  MapRoute ForMap() const { return {start, legs}; }
};

// The route is the one the latest search left in the network.
inline bool IsRouteOfSearch(const ShownRoute& route, const Network& network) {
  return route.start != nullptr && route.start == network.RouteStart &&
         route.legs == network.RouteLegs;
}

// The route the latest search left in the network, with that search's steps if they were recorded.
inline ShownRoute RouteOfSearch(const Network& network,
                                std::shared_ptr<const SearchRecord> record = nullptr) {
  return {network.RouteStart, network.RouteLegs, network.TotalDistance, std::move(record)};
}
