#include "add_road.h"

#include "walks.h"

AddRoadResult AddRoad(Network& network, const std::string& road_name,
                      const std::string& target_name, std::int32_t distance) {
  if (road_name.empty() || target_name.empty()) return AddRoadResult::kEmptyName;
  DList& road = FindRoadResuming(network, road_name);
  if (road.name != road_name) return AddRoadResult::kUnknownRoad;
  if (IsFork(road)) return AddRoadResult::kSlotsFull;
  if (distance == 0) return AddRoadResult::kZeroDistance;
  DList* target = &FindRoadResuming(network, target_name);
  if (target->name == target_name) {
    if (ClosesCycle(network, road, *target)) return AddRoadResult::kClosesCycle;
  } else {
    target = &CreateRoad(network, target_name);
  }
  ConnectRoad(road, *target, distance);
  return AddRoadResult::kConnected;
}
