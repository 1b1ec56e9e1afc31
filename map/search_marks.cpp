#include "search_marks.h"

#include <span>

namespace {

// The layout's roads by road number, which the start road's copy shares with its road.
class DrawnRoads {
 public:
  explicit DrawnRoads(const MapLayout& layout) : layout_(layout) {
    for (std::size_t r = 0; r < layout.roads.size(); ++r) {
      const auto number = static_cast<std::size_t>(layout.roads[r].road->number);
      if (number >= by_number_.size()) by_number_.resize(number + 1, MapLayout::kNoRoad);
      by_number_[number] = r;
    }
  }

  std::size_t Of(const DList* road) const {
    if (road == nullptr) return MapLayout::kNoRoad;
    const auto number = static_cast<std::size_t>(road->number);
    return number < by_number_.size() ? by_number_[number] : MapLayout::kNoRoad;
  }

  // The connection drawn from road through slot; kNoRoad when it is not drawn.
  std::size_t ConnectionOf(const DList* road, Slot slot) const {
    const std::size_t r = Of(road);
    if (r == MapLayout::kNoRoad) return MapLayout::kNoRoad;
    const MapRoad& from = layout_.roads[r];
    for (std::size_t c = from.first_connection; c < from.first_connection + from.connection_count;
         ++c) {
      if (layout_.connections[c].slot == slot) return c;
    }
    return MapLayout::kNoRoad;
  }

  void AddLegs(std::span<const RouteLeg> legs, std::vector<std::size_t>& connections) const {
    for (const RouteLeg& leg : legs) {
      const std::size_t c = ConnectionOf(leg.road, leg.slot);
      if (c != MapLayout::kNoRoad) connections.push_back(c);
    }
  }

 private:
  const MapLayout& layout_;
  std::vector<std::size_t> by_number_;
};

void Flag(const DrawnRoads& drawn, std::span<const DList* const> roads, std::vector<bool>& flags) {
  for (const DList* road : roads) {
    const std::size_t r = drawn.Of(road);
    if (r != MapLayout::kNoRoad) flags[r] = true;
  }
}

}  // namespace

MapSearchMarks SearchMarksOf(const MapLayout& layout, const SearchMoment* moment,
                             const ShortestRoute* shortest) {
  MapSearchMarks marks;
  if (moment == nullptr && shortest == nullptr) return marks;
  const DrawnRoads drawn(layout);
  if (moment != nullptr) {
    marks.moment = true;
    marks.current = drawn.Of(moment->current);
    marks.passed.assign(layout.roads.size(), false);
    marks.on_route.assign(layout.roads.size(), false);
    Flag(drawn, moment->passed, marks.passed);
    Flag(drawn, moment->roads, marks.on_route);
    drawn.AddLegs(moment->legs, marks.route);
    for (std::size_t i = 0; i < moment->deferred.size(); ++i) {
      const WaitingBranch& branch = moment->deferred[i];
      const std::size_t c = drawn.ConnectionOf(branch.fork_road, branch.slot);
      if (c != MapLayout::kNoRoad) marks.deferred.push_back({c, i + 1});
    }
  }
  if (shortest != nullptr) drawn.AddLegs(shortest->legs, marks.shortest);
  return marks;
}
