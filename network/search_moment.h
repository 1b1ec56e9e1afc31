#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "network.h"
#include "search_record.h"

// A branch passed over at a fork, as the record tells it: fork_road's slot into road, whose route
// would be sofar long up to and including that connection. The record's roads are const, so it
// cannot be the search's own DeferredBranch.
struct WaitingBranch {
  const DList* road = nullptr;
  const DList* fork_road = nullptr;
  Slot slot = Slot::kFirst;
  std::int64_t sofar = 0;
  bool operator==(const WaitingBranch&) const = default;
};

// Where a recorded search stands after one of its steps, for showing the search a step at a time.
struct SearchMoment {
  const DList* current = nullptr;    // the road the search stands on
  std::vector<const DList*> passed;  // every road the search has stood on, in the order it came
  // The route tried so far: its first road, and legs[i] from roads[i] to roads[i + 1].
  std::vector<const DList*> roads;
  std::vector<RouteLeg> legs;
  std::int64_t total = 0;
  // The branches still waiting, in the order the search will resume them should the walk under
  // way fail: its own forks first, in fork order, then the older ones. None once the search ends.
  std::vector<WaitingBranch> deferred;
  bool ended = false;    // the step is the record's End
  bool reached = false;  // and the destination was reached
};

// The moment after record[step] (step < record.size()), for a record that a route search left.
// Replays the steps up to it: linear in step and in the roads they name.
SearchMoment MomentAt(const SearchRecord& record, std::size_t step);
