#include "road_list.h"

#include <utility>

namespace {

bool LastIsEmpty(const RoadNameList& list) {
  return !list.nodes.empty() && list.nodes.back().name.empty();
}

// The empty name is left out of the position index: it can only ever stand in the last node.
std::size_t FirstPosition(const RoadNameList& list, const std::string& name) {
  if (name.empty()) return LastIsEmpty(list) ? list.nodes.size() - 1 : NamePositions::kNone;
  return list.first_position.Find(list.nodes, name);
}

void AddEmptyLast(RoadNameList& list) {
  if (!LastIsEmpty(list)) list.nodes.emplace_back();
}

// Where a name not listed yet goes: the empty last node takes it instead of a node of its own.
std::size_t NextPosition(const RoadNameList& list) {
  return LastIsEmpty(list) ? list.nodes.size() - 1 : list.nodes.size();
}

// Lists a non-empty name at the next position unless it is listed already, with one lookup.
// Returns the name's first position, and whether it was listed already.
std::pair<std::size_t, bool> FindOrList(RoadNameList& list, const std::string& name) {
  const std::size_t next = NextPosition(list);
  const std::size_t first = list.first_position.Insert(list.nodes, name, next);
  if (first != next) return {first, true};
  if (next < list.nodes.size()) {
    list.nodes[next].name = name;
  } else {
    list.nodes.push_back({name});
  }
  return {first, false};
}

}  // namespace

void ResetRoadList(RoadNameList& list) {
  list.nodes.clear();
  list.first_position.Clear();
  list.nodes.emplace_back();
}

bool Contains(const RoadNameList& list, const std::string& name) {
  return FirstPosition(list, name) != NamePositions::kNone;
}

void AddDestination(RoadNameList& list, const std::string& name) {
  if (name.empty()) {
    AddEmptyLast(list);
  } else {
    FindOrList(list, name);
  }
}

void AppendToRoute(RoadNameList& list, const std::string& name) {
  if (name.empty()) {
    AddEmptyLast(list);
    return;
  }
  const auto [first, listed] = FindOrList(list, name);
  if (listed && first + 1 == list.nodes.size()) list.nodes.push_back({name});
}

bool CutRouteAfter(RoadNameList& list, const std::string& name) {
  const std::size_t found = FirstPosition(list, name);
  if (found == NamePositions::kNone) return false;
  for (std::size_t i = found + 1; i < list.nodes.size(); ++i) {
    list.first_position.Erase(list.nodes[i].name, i);
  }
  list.nodes.resize(found + 1);
  return true;
}

std::vector<std::string> ReadRoadList(const RoadNameList& list) {
  std::vector<std::string> names;
  names.reserve(list.nodes.size());
  for (const Save_roadname& node : list.nodes) names.push_back(node.name);
  return names;
}
