#include "network.h"

DList& CreateRoad(Network& network, std::string_view name) {
  DList& road = network.roads.emplace_back();
  road.name = name;
  road.number = static_cast<std::int32_t>(network.roads.size());
  network.roads_by_name.emplace(road.name, &road);
  return road;
}

const DList& OwnRoad(const Network& network, const DList& road) {
  return network.roads[static_cast<std::size_t>(road.number) - 1];
}

DList* RoadByName(Network& network, const std::string& name) {
  const auto found = network.roads_by_name.find(name);
  return found == network.roads_by_name.end() ? nullptr : found->second;
}

void BuildNetwork(Network& network, const std::function<void(const std::string&)>& on_road) {
  static const char* const kNames[] = {"成功路", "自由路", "博愛路", "中正路", "仁愛路", "中山路"};
  DList* road[6];
  for (int i = 0; i < 6; ++i) {
    road[i] = &CreateRoad(network, kNames[i]);
    on_road(road[i]->name);
  }
  network.FirstRoad = road[0];

  struct Connection {
    int from, to;
    std::int32_t distance;
  };
  static const Connection kConnections[] = {
      {0, 1, 35}, {1, 2, 45}, {1, 3, 30}, {2, 4, 25}, {3, 4, 45}, {3, 5, 130}, {4, 5, 100},
  };
  for (const Connection& c : kConnections) ConnectRoad(*road[c.from], *road[c.to], c.distance);
}
