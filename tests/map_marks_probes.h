#pragma once

// What the road network's picture's marks look like in pixels, in the painter's colours and near
// them as the screen smooths their edges, and where the layout put the roads and connections that
// a probe looks at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "map_layout.h"
#include "map_picture.h"

inline bool LooksLikeTheRoute(const Rgb& colour) {
  return colour.red - colour.green > 100 && colour.red - colour.blue > 100;
}
inline bool LooksLikeTheCurrentOutline(const Rgb& colour) {
  return std::max({colour.red, colour.green, colour.blue}) < 70;
}
inline bool LooksLikeABranch(const Rgb& colour) {
  return colour.red - colour.blue > 130 && colour.red - colour.green > 50 && colour.green > 60;
}
// The pale orange inside a branch's badge, which nothing else is filled with.
inline bool LooksLikeABadge(const Rgb& colour) {
  return colour.red > 245 && std::abs(colour.green - 238) <= 6 && std::abs(colour.blue - 214) <= 8;
}
inline bool LooksLikeTheShortest(const Rgb& colour) {
  return colour.green - colour.red > 70 && colour.blue - colour.red > 70;
}
inline bool LooksBlank(const Rgb& colour) {
  return std::min({colour.red, colour.green, colour.blue}) > 225;
}
// Grey, darker than a road's white, lighter than any line.
inline bool LooksPassed(const Rgb& colour) {
  const int least = std::min({colour.red, colour.green, colour.blue});
  const int most = std::max({colour.red, colour.green, colour.blue});
  return most - least < 12 && least > 170 && most < 230;
}

inline std::size_t RoadOf(const MapLayout& layout, const std::string& name) {
  for (std::size_t r = 0; r < layout.roads.size(); ++r) {
    if (layout.roads[r].road->name == name) return r;
  }
  ADD_FAILURE() << name << " is not drawn";
  return 0;
}

// A road's connection through its first (1) or second (2) slot.
inline std::size_t ConnectionOf(const MapLayout& layout, const std::string& name, int slot) {
  const MapRoad& road = layout.roads[RoadOf(layout, name)];
  for (std::size_t c = road.first_connection; c < road.first_connection + road.connection_count;
       ++c) {
    if (layout.connections[c].slot == (slot == 1 ? Slot::kFirst : Slot::kSecond)) return c;
  }
  ADD_FAILURE() << name << "'s connection " << slot << " is not drawn";
  return 0;
}

inline MapPoint Middle(const MapRect& rect) {
  return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

// The middle of the connection's longest stretch, clear of the lines that meet it at its ends.
inline MapPoint MiddleOfLongestStretch(const MapConnection& connection) {
  const auto length = [&](std::size_t p) {
    return std::hypot(connection.curve[p].x - connection.curve[p - 1].x,
                      connection.curve[p].y - connection.curve[p - 1].y);
  };
  std::size_t longest = 1;
  for (std::size_t p = 1; p < connection.curve.size(); ++p) {
    if (length(p) > length(longest)) longest = p;
  }
  const MapPoint a = connection.curve[longest - 1];
  const MapPoint b = connection.curve[longest];
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}
