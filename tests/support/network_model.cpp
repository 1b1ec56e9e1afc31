#include "network_model.h"

#include <algorithm>
#include <set>
#include <vector>

#include "road_lookup.h"

bool Leads(const DList& from, const DList& to) {
  std::set<const DList*> seen;
  std::vector<const DList*> pending{&from};
  while (!pending.empty()) {
    const DList* road = pending.back();
    pending.pop_back();
    if (road == &to) return true;
    if (!seen.insert(road).second) continue;
    if (road->left_dist != 0) pending.push_back(road->left);
    if (road->right_dist != 0) pending.push_back(road->right);
  }
  return false;
}

// Empty once every white space character's UTF-8 form is taken out.
bool Blank(std::string name) {
  static const char* const kWhiteSpace[] = {
      "\t",     "\n",     "\v",     "\f",     "\r",     " ",      "\u0085", "\u00A0", "\u1680",
      "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
      "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};
  for (const std::string space : kWhiteSpace) {
    for (auto at = name.find(space); at != std::string::npos; at = name.find(space)) {
      name.erase(at, space.size());
    }
  }
  return name.empty();
}

AddRoadResult ExpectedAddRoad(const Network& network, const std::string& road_name,
                              const std::string& target_name, std::int32_t distance) {
  if (Blank(road_name) || Blank(target_name)) return AddRoadResult::kEmptyName;
  const DList* road = FindByName(network, road_name);
  if (road == nullptr) return AddRoadResult::kUnknownRoad;
  if (road->left_dist != 0 && road->right_dist != 0) return AddRoadResult::kSlotsFull;
  if (distance == 0) return AddRoadResult::kZeroDistance;
  const DList* target = FindByName(network, target_name);
  if (target != nullptr && Leads(*target, *road)) return AddRoadResult::kClosesCycle;
  return AddRoadResult::kConnected;
}

NetworkState Connected(NetworkState state, const std::string& road_name,
                       const std::string& target_name, std::int32_t distance) {
  const auto named = [&](const std::string& name) {
    return std::find_if(state.roads.begin(), state.roads.end(),
                        [&](const RoadState& road) { return road.name == name; });
  };
  if (named(target_name) == state.roads.end()) {
    RoadState created;
    created.number = static_cast<std::int32_t>(state.roads.size()) + 1;
    created.name = target_name;
    state.roads.push_back(created);
  }
  RoadState& road = *named(road_name);
  if (road.left_dist == 0) {
    road.left_dist = distance;
    road.left = target_name;
  } else {
    road.right_dist = distance;
    road.right = target_name;
  }
  return state;
}
