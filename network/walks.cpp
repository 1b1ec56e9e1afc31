#include "walks.h"

#include <vector>

#include "visits.h"

namespace {

// The walks are written once, for a record of their steps or none: with NoRecord they compile to
// what they were before there was a record, with Recorder they keep every step they take. (Tested
// at run time instead, the record's pointer made the search up to a fifth slower at 10,000 roads
// when it was null.)
struct NoRecord {
  static constexpr bool kOn = false;
  template <typename MakeStep>
  void operator()(MakeStep) const {}
  const DList* Own(const DList&) const { return nullptr; }
};

class Recorder {
 public:
  static constexpr bool kOn = true;

  Recorder(const Network& network, SearchRecord& record) : network_(network), record_(record) {
    record_.clear();
  }

  template <typename MakeStep>
  void operator()(MakeStep make_step) const {
    record_.push_back(make_step());
  }

  // The record names the network's own roads, never the start road's copy; a copy's slots in use
  // are its road's.
  const DList* Own(const DList& road) const { return &OwnRoad(network_, road); }

 private:
  const Network& network_;
  SearchRecord& record_;
};

// The connection a walk goes on by from a road that is not a dead end; at a fork it passes over
// the other one.
struct Onward {
  Slot taken;
  bool passes_over = false;  // at a fork, the other slot
};

enum class AtFork { kFirst, kShorter };

Slot Other(Slot slot) { return slot == Slot::kFirst ? Slot::kSecond : Slot::kFirst; }

Onward OnwardFrom(const DList& road, AtFork rule) {
  if (!IsFork(road)) return {road.left_dist != 0 ? Slot::kFirst : Slot::kSecond};
  if (rule == AtFork::kShorter && road.left_dist > road.right_dist) return {Slot::kSecond, true};
  return {Slot::kFirst, true};
}

struct Move {
  DList* road = nullptr;  // none when the walk must stop
  Slot slot = Slot::kFirst;
  std::int32_t distance = 0;
};

// Moves along one connection unless it leads to a road this search has passed already: that
// road's continuation and branches are covered, and walking them again would make the search
// exponential on networks whose routes share sub-routes. Defers the branch passed over.
template <typename Record>
Move Advance(Network& network, Visits& visits, DList& road, AtFork rule, const Record& record) {
  const Onward onward = OnwardFrom(road, rule);
  if (onward.passes_over) {
    const Slot passed_over = Other(onward.taken);
    network.Deferred.push_back({SlotTarget(road, passed_over), &road, passed_over,
                                network.TotalDistance + SlotDistance(road, passed_over)});
    record([&] {
      const DeferredBranch& deferred = network.Deferred.back();
      return search_step::Fork{record.Own(road), onward.taken, deferred.road, deferred.sofar};
    });
  }
  DList& taken = *SlotTarget(road, onward.taken);
  if (visits.Passed(taken)) {
    record([&] { return search_step::Skip{record.Own(road), onward.taken, &taken}; });
    return {};
  }
  visits.Pass(taken, &road, onward.taken);
  return {&taken, onward.taken, SlotDistance(road, onward.taken)};
}

DList& FindRoadWalk(Network& network, DList& from, const std::string& sought, Visits& visits) {
  network.Deferred.clear();
  DList* current = &from;
  while (current->name != sought && !IsDeadEnd(*current)) {
    DList* next = Advance(network, visits, *current, AtFork::kFirst, NoRecord()).road;
    if (next == nullptr) break;
    current = next;
  }
  return *current;
}

void CollectWalk(Network& network, DList& from, const std::string& start, Visits& visits) {
  network.Deferred.clear();
  DList* current = &from;
  while (!IsDeadEnd(*current)) {
    if (current->name != start) AddDestination(network.RoadList, *current);
    current = Advance(network, visits, *current, AtFork::kFirst, NoRecord()).road;
    if (current == nullptr) return;  // the rest of this walk is listed already
  }
  AddDestination(network.RoadList, *current);
}

// Appends a road the search has passed to the route, and the connection it was reached by as the
// route's last leg: the route follows the reached-from links, so that connection leaves the road
// before it. The route's first road has no leg.
void AppendRouteRoad(Network& network, const Visits& visits, const DList& road) {
  AppendToRoute(network.RoadList, road);
  if (network.RouteLegs.size() + 1 < network.RoadList.nodes.size()) {
    network.RouteLegs.push_back(
        {&OwnRoad(network, *visits.ReachedFrom(road)), visits.ReachedBy(road)});
  }
}

template <typename Record>
DList& RouteWalk(Network& network, DList& from, const std::string& destination, Visits& visits,
                 const Record& record) {
  network.Deferred.clear();
  AppendRouteRoad(network, visits, from);
  DList* current = &from;
  while (!IsDeadEnd(*current) && current->name != destination) {
    const Move move = Advance(network, visits, *current, AtFork::kShorter, record);
    if (move.road == nullptr) return *current;
    network.TotalDistance += move.distance;
    AppendRouteRoad(network, visits, *move.road);
    record([&] {
      return search_step::Move{record.Own(*current), move.slot, move.road, move.distance,
                               network.TotalDistance};
    });
    current = move.road;
  }
  if constexpr (Record::kOn) {
    if (current->name != destination) {
      record([&] { return search_step::DeadEnd{record.Own(*current)}; });
    }
  }
  return *current;
}

// Tries the deferred branches depth first in fork order: the branches of the walk that just
// failed come before the rest. Branches into roads already passed are skipped.
template <typename Record, typename Resume>
bool ResumeDeferred(Network& network, Visits& visits, const Record& record, Resume resume) {
  std::vector<DeferredBranch> pending(network.Deferred.rbegin(), network.Deferred.rend());
  while (!pending.empty()) {
    const DeferredBranch branch = pending.back();
    pending.pop_back();
    if (visits.Passed(*branch.road)) {
      record([&] {
        return search_step::SkipBranch{record.Own(*branch.fork_road), branch.slot, branch.road};
      });
      continue;
    }
    visits.Pass(*branch.road, branch.fork_road, branch.slot);
    record([&] {
      return search_step::Resume{record.Own(*branch.fork_road), branch.slot, branch.road,
                                 branch.sofar, pending.size()};
    });
    if (resume(branch)) return true;
    pending.insert(pending.end(), network.Deferred.rbegin(), network.Deferred.rend());
  }
  return false;
}

// Makes the route end at fork. The route always follows the roads' reached-from links, so only
// the part between the route's last road on fork's own path and fork needs to be appended.
// missing is scratch space, kept by the caller so that a search allocates it only once.
void RewindRouteTo(Network& network, const DList& fork, const Visits& visits,
                   std::vector<const DList*>& missing) {
  missing.clear();
  const DList* road = &fork;
  while (!CutRouteAfter(network.RoadList, *road)) {
    missing.push_back(road);
    road = visits.ReachedFrom(*road);
  }
  network.RouteLegs.resize(network.RoadList.nodes.size() - 1);
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    AppendRouteRoad(network, visits, **it);
  }
}

template <typename Record>
bool Search(Network& network, DList& start, const std::string& destination, const Record& record) {
  ResetRoadList(network.RoadList);
  network.RouteStart = &OwnRoad(network, start);
  network.RouteLegs.clear();
  network.TotalDistance = 0;
  Visits visits(network);
  visits.Pass(start, nullptr);
  record([&] { return search_step::Start{record.Own(start)}; });
  const DList* stopped = &RouteWalk(network, start, destination, visits, record);
  bool reached = stopped->name == destination;
  if (!reached) {
    std::vector<const DList*> missing;
    reached = ResumeDeferred(network, visits, record, [&](const DeferredBranch& branch) {
      RewindRouteTo(network, *branch.fork_road, visits, missing);
      network.TotalDistance = branch.sofar;
      stopped = &RouteWalk(network, *branch.road, destination, visits, record);
      return stopped->name == destination;
    });
  }
  record([&] { return search_step::End{record.Own(*stopped), reached, network.TotalDistance}; });
  return reached;
}

}  // namespace

DList& FindRoad(Network& network, DList& from, const std::string& sought) {
  Visits visits(network);
  visits.Pass(from, nullptr);
  return FindRoadWalk(network, from, sought, visits);
}

void CollectDestinations(Network& network, DList& from, const std::string& start) {
  Visits visits(network);
  visits.Pass(from, nullptr);
  CollectWalk(network, from, start, visits);
}

DList& WalkRoute(Network& network, DList& from, const std::string& destination) {
  Visits visits(network);
  visits.Pass(from, nullptr);
  return RouteWalk(network, from, destination, visits, NoRecord());
}

DList& FindRoadResuming(Network& network, const std::string& sought) {
  Visits visits(network);
  visits.Pass(*network.FirstRoad, nullptr);
  DList* found = &FindRoadWalk(network, *network.FirstRoad, sought, visits);
  if (found->name == sought) return *found;
  ResumeDeferred(network, visits, NoRecord(), [&](const DeferredBranch& branch) {
    found = &FindRoadWalk(network, *branch.road, sought, visits);
    return found->name == sought;
  });
  return *found;
}

bool SearchRoute(Network& network, DList& start, const std::string& destination,
                 SearchRecord* record) {
  if (record == nullptr) return Search(network, start, destination, NoRecord());
  return Search(network, start, destination, Recorder(network, *record));
}

void ChooseStart(Network& network, const std::string& start) {
  ResetRoadList(network.RoadList);
  network.RouteStart = nullptr;
  network.RouteLegs.clear();
  DList& road = FindRoadResuming(network, start);
  network.StartRoad = road;
  Visits visits(network);
  visits.Pass(road, nullptr);
  CollectWalk(network, road, start, visits);
  const std::vector<DeferredBranch> saved = network.Deferred;
  for (const DeferredBranch& branch : saved) {
    if (visits.Passed(*branch.road)) continue;
    visits.Pass(*branch.road, branch.fork_road, branch.slot);
    CollectWalk(network, *branch.road, start, visits);
  }
}

bool ClosesCycle(const Network& network, const DList& road, const DList& target) {
  Visits visits(network);
  std::vector<const DList*> pending{&target};
  while (!pending.empty()) {
    const DList* current = pending.back();
    pending.pop_back();
    if (current == &road) return true;
    if (visits.Passed(*current)) continue;
    visits.Pass(*current, nullptr);
    if (current->left_dist != 0) pending.push_back(current->left);
    if (current->right_dist != 0) pending.push_back(current->right);
  }
  return false;
}
