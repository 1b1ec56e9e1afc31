#pragma once

#include <cstddef>
#include <vector>

#include "map_layout.h"

// Up to this many roads the picture shows the whole network: beyond, a picture of every road
// would be too small to read at any zoom that shows the route whole.
constexpr std::size_t kWholeNetworkUpTo = 300;

// The roads a picture of the network draws, in the network's order: all of them up to all_up_to;
// beyond, the route's roads and the roads next to them (connected to or from one of them), or,
// without a route, the entry road and the roads next to it.
std::vector<const DList*> RoadsToDraw(const Network& network, const MapRoute& route,
                                      std::size_t all_up_to = kWholeNetworkUpTo);

// The picture the window shows: the roads to draw, laid out.
MapLayout LayoutNetworkMap(const Network& network, const MapRoute& route,
                           const MapMetrics& metrics);
