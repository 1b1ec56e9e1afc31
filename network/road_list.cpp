#include "road_list.h"

namespace {

constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);

bool LastIsEmpty(const RoadNameList& list) {
  return !list.nodes.empty() && list.nodes.back().name.empty();
}

// Where the road's name first stands, or kNotListed. The empty name is kept by no road's number:
// it can only ever stand in the last node.
std::size_t FirstPosition(const RoadNameList& list, const DList& road) {
  if (road.name.empty()) return LastIsEmpty(list) ? list.nodes.size() - 1 : kNotListed;
  const auto number = static_cast<std::size_t>(road.number);
  if (number >= list.first_position.size()) return kNotListed;
  const std::size_t position = list.first_position[number];
  if (position >= list.nodes.size() || list.nodes[position].name != road.name) return kNotListed;
  return position;
}

// Lists a name that is not listed yet: the empty last node takes it instead of a node of its own,
// and an empty name is left to that node too.
void ListNew(RoadNameList& list, const DList& road) {
  if (road.name.empty()) {
    if (!LastIsEmpty(list)) list.nodes.emplace_back();
    return;
  }
  const auto number = static_cast<std::size_t>(road.number);
  if (number >= list.first_position.size()) list.first_position.resize(number + 1, kNotListed);
  if (LastIsEmpty(list)) {
    list.first_position[number] = list.nodes.size() - 1;
    list.nodes.back().name = road.name;
  } else {
    list.first_position[number] = list.nodes.size();
    list.nodes.push_back({road.name});
  }
}

}  // namespace

void ResetRoadList(RoadNameList& list) {
  list.nodes.clear();
  list.nodes.emplace_back();
}

void AddDestination(RoadNameList& list, const DList& road) {
  if (FirstPosition(list, road) == kNotListed) ListNew(list, road);
}

void AppendToRoute(RoadNameList& list, const DList& road) {
  const std::size_t first = FirstPosition(list, road);
  if (first == kNotListed) {
    ListNew(list, road);
  } else if (first + 1 == list.nodes.size() && !road.name.empty()) {
    list.nodes.push_back({road.name});
  }
}

bool CutRouteAfter(RoadNameList& list, const DList& road) {
  const std::size_t first = FirstPosition(list, road);
  if (first == kNotListed) return false;
  list.nodes.resize(first + 1);
  return true;
}

std::vector<std::string> ReadRoadList(const RoadNameList& list) {
  std::vector<std::string> names;
  names.reserve(list.nodes.size());
  for (const Save_roadname& node : list.nodes) names.push_back(node.name);
  return names;
}
