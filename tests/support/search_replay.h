#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "network.h"
#include "search_record.h"

// The route a search's record says it left, rebuilt from the steps alone: a move extends the route
// from its last road, a resumption cuts it back to the fork, found through the connections the
// earlier steps reached each road by.
struct ReplayedRoute {
  std::vector<const DList*> roads;
  std::vector<RouteLeg> legs;
  std::int64_t total = 0;
  bool reached = false;  // the end's word
  std::string fault;     // what in the record does not hold together, empty when all does
};

ReplayedRoute Replay(const SearchRecord& record);
