#include "add_road.h"

#include "blank_name.h"
#include "walks.h"

AddRoadResult AddRoad(Network& network, const std::string& road_name,
                      const std::string& target_name, std::int32_t distance) {
  if (IsBlankName(road_name) || IsBlankName(target_name)) return AddRoadResult::kEmptyName;
  // Looked up by name rather than with FindRoadResuming, which walks the whole network to find
  // the same road: every road is reachable from the entry road, since each one after the built-in
  // roads is created as the target of a connection from a road found before.
  DList* road = RoadByName(network, road_name);
  if (road == nullptr) return AddRoadResult::kUnknownRoad;
  if (IsFork(*road)) return AddRoadResult::kSlotsFull;
  if (distance == 0) return AddRoadResult::kZeroDistance;
  DList* target = RoadByName(network, target_name);
  if (target == nullptr) {
    target = &CreateRoad(network, target_name);
  } else if (ClosesCycle(network, *road, *target)) {
    return AddRoadResult::kClosesCycle;
  }
  ConnectRoad(*road, *target, distance);
  return AddRoadResult::kConnected;
}
