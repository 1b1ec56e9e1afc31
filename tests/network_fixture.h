#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "network.h"
#include "road_lookup.h"

// Builds a network from "from -> to : distance" rows, creating roads as they are first named; the
// first road named becomes the entry road.
struct Link {
  std::string from;
  std::string to;
  std::int32_t distance;
};

inline DList& RoadOrNew(Network& network, const std::string& name) {
  if (DList* road = FindByName(network, name)) return *road;
  return CreateRoad(network, name);
}

inline void BuildFrom(Network& network, const std::vector<Link>& links) {
  for (const Link& link : links) {
    DList& from = RoadOrNew(network, link.from);
    ConnectRoad(from, RoadOrNew(network, link.to), link.distance);
  }
  network.FirstRoad = &network.roads.front();
}

struct BuiltInNetwork {
  Network network;
  std::vector<std::string> start_box;
  BuiltInNetwork() {
    BuildNetwork(network, [this](const std::string& name) { start_box.push_back(name); });
  }
};
