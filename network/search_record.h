#pragma once

#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

#include "road.h"

// What a route search did, step by step, as the search itself went: enough to show it a step at a
// time beside the network and to rebuild the route tried after any step. Roads are the network's
// own records (never the start road's copy), so the record costs no copy of a name and points at
// what a picture of the network draws; it is good for as long as the network is.
namespace search_step {

// The search begins at road; the route so far is that road alone, of total 0.
struct Start {
  const DList* road = nullptr;
  bool operator==(const Start&) const = default;
};

// The walk goes on along road's slot to to; total is the route's length after it.
struct Move {
  const DList* road = nullptr;
  Slot slot = Slot::kFirst;
  const DList* to = nullptr;
  std::int32_t distance = 0;
  std::int64_t total = 0;
  bool operator==(const Move&) const = default;
};

// At a fork the walk takes road's slot taken and defers the other one, into deferred, whose
// route would be deferred_sofar long up to and including that connection.
struct Fork {
  const DList* road = nullptr;
  Slot taken = Slot::kFirst;
  const DList* deferred = nullptr;
  std::int64_t deferred_sofar = 0;
  bool operator==(const Fork&) const = default;
};

// The connection the walk would take leads to passed, a road this search passed already: the walk
// ends here.
struct Skip {
  const DList* road = nullptr;
  Slot slot = Slot::kFirst;
  const DList* passed = nullptr;
  bool operator==(const Skip&) const = default;
};

// A deferred branch, road's slot into passed, is dropped: the search passed that road already.
struct SkipBranch {
  const DList* road = nullptr;
  Slot slot = Slot::kFirst;
  const DList* passed = nullptr;
  bool operator==(const SkipBranch&) const = default;
};

// The walk stops at a dead end that is not the destination.
struct DeadEnd {
  const DList* road = nullptr;
  bool operator==(const DeadEnd&) const = default;
};

// The search resumes from the branch deferred at road, along its slot into to: the route is cut
// back to road and goes on by that connection, sofar long. left branches remain deferred besides
// those the walk from to will defer.
struct Resume {
  const DList* road = nullptr;
  Slot slot = Slot::kFirst;
  const DList* to = nullptr;
  std::int64_t sofar = 0;
  std::size_t left = 0;
  bool operator==(const Resume&) const = default;
};

// The search is over: the last walk stopped at road, the destination when reached; total is the
// length of the route left, the last one tried when the destination was not reached.
struct End {
  const DList* road = nullptr;
  bool reached = false;
  std::int64_t total = 0;
  bool operator==(const End&) const = default;
};

}  // namespace search_step

using SearchStep = std::variant<search_step::Start, search_step::Move, search_step::Fork,
                                search_step::Skip, search_step::SkipBranch, search_step::DeadEnd,
                                search_step::Resume, search_step::End>;

// The steps in the order the search took them: a Start first and an End last.
using SearchRecord = std::vector<SearchStep>;
