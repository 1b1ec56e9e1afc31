#pragma once

#include <cstddef>
#include <vector>

#include "map_layout.h"
#include "search_moment.h"
#include "shortest_route.h"

// What a picture of the network marks besides the layout's own route: a moment of a recorded
// search, and the shortest route, in the layout's indices. What the layout does not draw is left
// out.
struct MapSearchMarks {
  // A moment is shown: its route is drawn instead of the layout's.
  bool moment = false;
  std::size_t current = MapLayout::kNoRoad;  // the road the search stands on
  std::vector<bool> passed;                  // by layout road; empty without a moment
  std::vector<bool> on_route;                // by layout road: the route so far's roads
  std::vector<std::size_t> route;            // the route so far's connections, from its start

  // A branch still waiting: its connection, and its place in the order the search resumes them,
  // from 1.
  struct Deferred {
    std::size_t connection = 0;
    std::size_t number = 0;
  };
  std::vector<Deferred> deferred;  // by number

  std::vector<std::size_t> shortest;  // the shortest route's connections, from its start
};

// The marks of the moment and of the shortest route, either of them none. Linear in the layout's
// roads and in what the moment and the route hold.
MapSearchMarks SearchMarksOf(const MapLayout& layout, const SearchMoment* moment,
                             const ShortestRoute* shortest);
