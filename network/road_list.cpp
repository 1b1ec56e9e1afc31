#include "road_list.h"

namespace {

bool LastIsEmpty(const RoadNameList& list) {
  return !list.nodes.empty() && list.nodes.back().name.empty();
}

void Push(RoadNameList& list, const std::string& name) {
  list.first_position.try_emplace(name, list.nodes.size());
  list.nodes.push_back({name});
}

// The empty last node takes the next name instead of a node of its own.
void FillEmptyLast(RoadNameList& list, const std::string& name) {
  list.first_position.erase(std::string());
  list.first_position.try_emplace(name, list.nodes.size() - 1);
  list.nodes.back().name = name;
}

void PushOrFill(RoadNameList& list, const std::string& name) {
  if (LastIsEmpty(list)) {
    FillEmptyLast(list, name);
  } else {
    Push(list, name);
  }
}

}  // namespace

void ResetRoadList(RoadNameList& list) {
  list.nodes.clear();
  list.first_position.clear();
  Push(list, std::string());
}

bool Contains(const RoadNameList& list, const std::string& name) {
  return list.first_position.contains(name);
}

void AddDestination(RoadNameList& list, const std::string& name) {
  if (!Contains(list, name)) PushOrFill(list, name);
}

void AppendToRoute(RoadNameList& list, const std::string& name) {
  const auto found = list.first_position.find(name);
  if (found != list.first_position.end() && found->second + 1 < list.nodes.size()) return;
  if (found != list.first_position.end() && name.empty()) return;
  PushOrFill(list, name);
}

void CutRouteAfter(RoadNameList& list, const std::string& name) {
  const auto found = list.first_position.find(name);
  if (found == list.first_position.end()) return;
  const std::size_t keep = found->second + 1;
  for (std::size_t i = keep; i < list.nodes.size(); ++i) {
    const auto entry = list.first_position.find(list.nodes[i].name);
    if (entry != list.first_position.end() && entry->second == i) list.first_position.erase(entry);
  }
  list.nodes.resize(keep);
}

std::vector<std::string> ReadRoadList(const RoadNameList& list) {
  std::vector<std::string> names;
  names.reserve(list.nodes.size());
  for (const Save_roadname& node : list.nodes) names.push_back(node.name);
  return names;
}
