#include "network_map.h"

std::vector<const DList*> RoadsToDraw(const Network& network, const MapRoute& route,
                                      std::size_t all_up_to) {
  std::vector<const DList*> drawn;
  if (network.roads.size() <= all_up_to) {
    for (const DList& road : network.roads) drawn.push_back(&road);
    return drawn;
  }
  // By road number, which the start road's copy shares with its road.
  std::vector<bool> on_route(network.roads.size() + 1, false);
  on_route[(route.start != nullptr ? route.start : network.FirstRoad)->number] = true;
  for (const RouteLeg& leg : route.legs) on_route[SlotTarget(*leg.road, leg.slot)->number] = true;
  std::vector<bool> chosen = on_route;
  for (const DList& road : network.roads) {
    for (const Slot slot : {Slot::kFirst, Slot::kSecond}) {
      if (SlotDistance(road, slot) == 0) continue;
      const DList& target = *SlotTarget(road, slot);
      if (on_route[road.number]) chosen[target.number] = true;
      if (on_route[target.number]) chosen[road.number] = true;
    }
  }
  for (const DList& road : network.roads) {
    if (chosen[road.number]) drawn.push_back(&road);
  }
  return drawn;
}

MapLayout LayoutNetworkMap(const Network& network, const MapRoute& route,
                           const MapMetrics& metrics) {
  return LayoutMap(RoadsToDraw(network, route), route, metrics);
}
