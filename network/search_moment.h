#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "network.h"
#include "search_record.h"

// Where a recorded search stands after one of its steps, for showing the search a step at a time.
struct SearchMoment {
  const DList* current = nullptr;    // the road the search stands on
  std::vector<const DList*> passed;  // every road the search has stood on, in the order it came
  // The route tried so far: its first road, and legs[i] from roads[i] to roads[i + 1].
  std::vector<const DList*> roads;
  std::vector<RouteLeg> legs;
  std::int64_t total = 0;
  // The branches still waiting, in the order the search will resume them.
  std::vector<DeferredBranch> deferred;
  bool ended = false;    // the step is the record's End
  bool reached = false;  // and the destination was reached
};

// The moment after record[step] (step < record.size()).
SearchMoment MomentAt(const SearchRecord& record, std::size_t step);
