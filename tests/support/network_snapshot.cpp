#include "network_snapshot.h"

namespace {

std::string NameOf(const DList* road) { return road ? road->name : std::string(); }

}  // namespace

NetworkState Snapshot(const Network& network) {
  NetworkState state;
  state.first_road = NameOf(network.FirstRoad);
  for (const DList& road : network.roads) {
    state.roads.push_back({road.number, road.name, road.left_dist, NameOf(road.left),
                           road.right_dist, NameOf(road.right)});
  }
  return state;
}

std::ostream& operator<<(std::ostream& out, const NetworkState& state) {
  const auto target = [](const std::string& name) { return name.empty() ? "-" : name; };
  out << "entry " << target(state.first_road) << '\n';
  for (const RoadState& road : state.roads) {
    out << road.number << ' ' << road.name << " [" << road.left_dist << ' ' << target(road.left)
        << "] [" << road.right_dist << ' ' << target(road.right) << "]\n";
  }
  return out;
}
