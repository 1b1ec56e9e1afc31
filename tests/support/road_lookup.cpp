#include "road_lookup.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

const DList* FindByName(const Network& network, std::string_view name) {
  const auto found = std::find_if(network.roads.begin(), network.roads.end(),
                                  [&](const DList& road) { return road.name == name; });
  return found == network.roads.end() ? nullptr : &*found;
}

DList* FindByName(Network& network, std::string_view name) {
  // The network is the caller's to change; only the search is shared.
  return const_cast<DList*>(FindByName(std::as_const(network), name));
}

DList& RoadNamed(Network& network, std::string_view name) {
  if (DList* road = FindByName(network, name)) return *road;
  throw std::invalid_argument("no road named " + std::string(name));
}
