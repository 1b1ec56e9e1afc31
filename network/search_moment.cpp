#include "search_moment.h"

#include <utility>
#include <variant>

namespace {

Slot Other(Slot slot) { return slot == Slot::kFirst ? Slot::kSecond : Slot::kFirst; }

// Plays the steps as the search took them, keeping what the search itself kept: the connection
// each road was reached by, the deferred branches of the walk under way and, as a stack whose back
// is resumed next, those of the walks that failed.
class Player {
 public:
  void Take(const search_step::Start& step) {
    Stand(step.road);
    Append(step.road);
  }

  void Take(const search_step::Move& step) {
    Reach(step.road, step.slot, step.to);
    moment_.total = step.total;
  }

  void Take(const search_step::Fork& step) {
    walk_forks_.push_back({step.deferred, step.road, Other(step.taken), step.deferred_sofar});
  }

  void Take(const search_step::SkipBranch&) { NextBranch(); }

  void Take(const search_step::Resume& step) {
    NextBranch();
    RewindTo(*step.road);
    Reach(step.road, step.slot, step.to);
    moment_.total = step.sofar;
  }

  void Take(const search_step::End& step) {
    moment_.ended = true;
    moment_.reached = step.reached;
    moment_.total = step.total;
    walk_forks_.clear();
    pending_.clear();
  }

  // A skip and a dead end end the walk where it stands; what it deferred waits as it was.
  void Take(const search_step::Skip&) {}
  void Take(const search_step::DeadEnd&) {}

  SearchMoment Moment() {
    moment_.deferred = walk_forks_;
    moment_.deferred.insert(moment_.deferred.end(), pending_.rbegin(), pending_.rend());
    return std::move(moment_);
  }

 private:
  struct Place {
    RouteLeg reached_by;       // no road for the start
    std::size_t on_route = 0;  // the road's index in the route, when it is there
  };

  Place& PlaceOf(const DList& road) {
    const auto number = static_cast<std::size_t>(road.number);
    if (number >= places_.size()) places_.resize(2 * number + 1);
    return places_[number];
  }

  bool OnRoute(const DList& road) {
    const std::size_t at = PlaceOf(road).on_route;
    return at < moment_.roads.size() && moment_.roads[at] == &road;
  }

  void Stand(const DList* road) {
    moment_.current = road;
    moment_.passed.push_back(road);
  }

  void Append(const DList* road) {
    PlaceOf(*road).on_route = moment_.roads.size();
    moment_.roads.push_back(road);
  }

  void Reach(const DList* from, Slot slot, const DList* to) {
    Stand(to);
    PlaceOf(*to).reached_by = {from, slot};
    Append(to);
    moment_.legs.push_back({from, slot});
  }

  // The search resumes the failed walk's branches before the older ones, the first forked first.
  void NextBranch() {
    pending_.insert(pending_.end(), walk_forks_.rbegin(), walk_forks_.rend());
    walk_forks_.clear();
    if (!pending_.empty()) pending_.pop_back();
  }

  // Cuts the route back to end at fork, as the search does: the roads of fork's own path that the
  // route lacks are appended after the last one of that path still on it.
  void RewindTo(const DList& fork) {
    missing_.clear();
    const DList* road = &fork;
    while (!OnRoute(*road)) {
      missing_.push_back(road);
      road = PlaceOf(*road).reached_by.road;
      if (road == nullptr) return;  // not a record a search left
    }
    const std::size_t kept = PlaceOf(*road).on_route + 1;
    moment_.roads.resize(kept);
    moment_.legs.resize(kept - 1);
    for (auto it = missing_.rbegin(); it != missing_.rend(); ++it) {
      moment_.legs.push_back(PlaceOf(**it).reached_by);
      Append(*it);
    }
  }

  SearchMoment moment_;
  std::vector<Place> places_;  // by road number
  std::vector<WaitingBranch> walk_forks_;
  std::vector<WaitingBranch> pending_;
  std::vector<const DList*> missing_;
};

}  // namespace

SearchMoment MomentAt(const SearchRecord& record, std::size_t step) {
  Player player;
  for (std::size_t i = 0; i <= step; ++i) {
    std::visit([&player](const auto& s) { player.Take(s); }, record[i]);
  }
  return player.Moment();
}
