#pragma once

#include <sstream>
#include <string>

#include "network.h"

// Every road with both of its slots, so that two states of a network compare as text.
inline std::string DumpNetwork(const Network& network) {
  std::ostringstream dump;
  const auto target = [](const DList* road) { return road ? road->name : std::string("-"); };
  for (const DList& road : network.roads) {
    dump << road.number << ' ' << road.name << " [" << road.left_dist << ' ' << target(road.left)
         << "] [" << road.right_dist << ' ' << target(road.right) << "]\n";
  }
  return dump.str();
}
