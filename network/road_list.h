#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "road.h"
#include "save_roadname.h"

// The one list of road names: the destinations of a start selection, then the route to a
// destination. An empty list is a single node with the empty name, and only the last node can ever
// hold the empty name, so "the first node that matches or is empty" is always the first match or
// the last node. The operations are handed the road rather than its name: a road's first position
// is kept by its number, so every operation takes constant time without an index of names. The
// names of a network's roads are unique (its callers keep them so), which makes a road and its
// name the same thing to the list; the start road's copy shares its road's number.
struct RoadNameList {
  std::vector<Save_roadname> nodes;  // no node at all until the first reset
  // By road number, where the road first stands; stale once a cut or a reset has taken it away,
  // which the node's name tells.
  std::vector<std::size_t> first_position;
};

void ResetRoadList(RoadNameList& list);

// Adds the road's name unless it is listed already.
void AddDestination(RoadNameList& list, const DList& road);

// Appends the road's name unless it already stands before the last node; a repeat of the last
// name is appended.
void AppendToRoute(RoadNameList& list, const DList& road);

// Ends the list at the first node with the road's name. Returns false, changing nothing, when no
// node has it.
bool CutRouteAfter(RoadNameList& list, const DList& road);

// The names from the head in order, the head's included even when it is empty.
std::vector<std::string> ReadRoadList(const RoadNameList& list);
