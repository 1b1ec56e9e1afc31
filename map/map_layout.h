#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "network.h"

// A picture of a road network, as geometry that either toolkit can draw: a box a road, a polyline
// with its distance label a connection. Units are the drawing side's pixels; y grows downwards.

struct MapPoint {
  double x = 0;
  double y = 0;
};

struct MapRect {
  double x = 0;  // the left side
  double y = 0;  // the top
  double width = 0;
  double height = 0;
  double Right() const { return x + width; }
  double Bottom() const { return y + height; }
};

// A route to draw: where it starts and the connection each leg took; no start, no route.
struct MapRoute {
  const DList* start = nullptr;
  std::span<const RouteLeg> legs;
};

// The route the latest search left in the network.
inline MapRoute RouteOf(const Network& network) { return {network.RouteStart, network.RouteLegs}; }

// How the drawing side measures text, in the font it draws with, so that every box fits its text.
struct MapMetrics {
  std::function<double(const std::string&)> text_width;
  double text_height = 16;
  double max_name_width = 240;  // a longer name gets a box this wide, and is elided to fit
};

struct MapRoad {
  const DList* road = nullptr;
  MapRect box;
  bool on_route = false;
  bool name_fits = true;  // whole in its box; a name wider than max_name_width is not
  // Its connections drawn: connection_count of MapLayout::connections from first_connection on.
  std::size_t first_connection = 0;
  std::size_t connection_count = 0;
};

struct MapConnection {
  std::size_t from = 0;  // indices into MapLayout::roads
  std::size_t to = 0;
  Slot slot = Slot::kFirst;  // which of from's connections this is
  // From the right side of from's box to the left side of to's box, where the arrow's tip is; the
  // last segment is horizontal, so the arrow points right.
  std::vector<MapPoint> curve;
  std::string label;  // the distance
  MapRect label_box;
  bool on_route = false;
};

struct MapLayout {
  static constexpr std::size_t kNoRoad = static_cast<std::size_t>(-1);
  std::vector<MapRoad> roads;  // in the order they were given
  // Road by road in the order of roads, each road's in slot order: so each road's connections are
  // the range its MapRoad gives, and the ranges follow one another with no gap.
  std::vector<MapConnection> connections;
  MapRect bounds;                     // everything, with a margin, from (0, 0)
  std::size_t route_start = kNoRoad;  // indices into roads; kNoRoad without a route
  std::size_t route_end = kNoRoad;
};

// Lays out the given roads (each once) and the connections between them, with the route's roads
// and legs among them marked. The same roads in the same order give the same layout. The network
// must have no cycle, as the add-road command keeps it.
MapLayout LayoutMap(std::span<const DList* const> roads, const MapRoute& route,
                    const MapMetrics& metrics);
