#pragma once

#include <vector>

#include "network.h"

// The roads one search has passed, and the road and connection each was reached by. Indexed by road
// number, which the start road's copy shares with the road itself.
class Visits {
 public:
  explicit Visits(const Network& network)
      : passed_(network.roads.size() + 1, false),
        reached_from_(network.roads.size() + 1),
        reached_by_(network.roads.size() + 1) {}

  bool Passed(const DList& road) const { return passed_[road.number]; }

  void Pass(const DList& road, const DList* reached_from, Slot reached_by = Slot::kFirst) {
    passed_[road.number] = true;
    reached_from_[road.number] = reached_from;
    reached_by_[road.number] = reached_by;
  }

  const DList* ReachedFrom(const DList& road) const { return reached_from_[road.number]; }
  Slot ReachedBy(const DList& road) const { return reached_by_[road.number]; }

 private:
  std::vector<bool> passed_;
  std::vector<const DList*> reached_from_;
  std::vector<Slot> reached_by_;  // reached_from_'s connection into the road
};
