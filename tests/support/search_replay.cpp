#include "search_replay.h"

#include <algorithm>
#include <cstddef>
#include <variant>

namespace {

class Replayer {
 public:
  ReplayedRoute Run(const SearchRecord& record) {
    if (record.empty() || !std::holds_alternative<search_step::Start>(record.front())) {
      Fault("the record does not begin with the start");
    }
    if (record.empty() || !std::holds_alternative<search_step::End>(record.back())) {
      Fault("the record does not end with the end");
    }
    if (!route_.fault.empty()) return route_;  // no route to replay the steps on
    for (const SearchStep& step : record) std::visit([this](const auto& s) { Take(s); }, step);
    return route_;
  }

 private:
  void Fault(const std::string& what) {
    if (route_.fault.empty()) route_.fault = what;
  }

  // Where the route has got to.
  const DList* Last() const { return route_.roads.empty() ? nullptr : route_.roads.back(); }

  void Take(const search_step::Start& step) {
    route_.roads = {step.road};
    route_.legs.clear();
    route_.total = 0;
  }

  void Take(const search_step::Move& step) {
    if (step.road != Last()) Fault("a move from " + step.road->name + " off the route's end");
    if (step.total != route_.total + step.distance) Fault("a move's total is no running sum");
    Reach(step.road, step.slot, step.to);
    route_.total = step.total;
  }

  void Take(const search_step::Resume& step) {
    std::vector<const DList*> back{step.road};
    while (back.back() != route_.roads.front()) {
      const RouteLeg* link = ReachedBy(*back.back());
      if (link == nullptr) {
        Fault("a resumption from " + step.road->name + ", which the search never reached");
        return;
      }
      back.push_back(link->road);
    }
    std::reverse(back.begin(), back.end());
    route_.roads = {back.front()};
    route_.legs.clear();
    for (std::size_t i = 1; i < back.size(); ++i) {
      route_.roads.push_back(back[i]);
      route_.legs.push_back(*ReachedBy(*back[i]));
    }
    Reach(step.road, step.slot, step.to);
    route_.total = step.sofar;
  }

  void Take(const search_step::End& step) {
    if (step.road != Last()) Fault("the end names another road than the route's last");
    if (step.total != route_.total) Fault("the end's total is not the route's");
    route_.reached = step.reached;
  }

  // Forks, skips and dead ends leave the route as it is.
  template <typename Step>
  void Take(const Step&) {}

  void Reach(const DList* road, Slot slot, const DList* to) {
    route_.roads.push_back(to);
    route_.legs.push_back({road, slot});
    const auto number = static_cast<std::size_t>(to->number);
    if (number >= reached_by_.size()) reached_by_.resize(2 * number + 1);
    reached_by_[number] = {road, slot};
  }

  // The connection an earlier step reached the road by, none when no step did.
  const RouteLeg* ReachedBy(const DList& road) const {
    const auto number = static_cast<std::size_t>(road.number);
    if (number >= reached_by_.size() || reached_by_[number].road == nullptr) return nullptr;
    return &reached_by_[number];
  }

  ReplayedRoute route_;
  std::vector<RouteLeg> reached_by_;  // by road number
};

}  // namespace

ReplayedRoute Replay(const SearchRecord& record) { return Replayer().Run(record); }
