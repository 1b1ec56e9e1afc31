#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "name_positions.h"
#include "save_roadname.h"

// The one list of road names: the destinations of a start selection, then the route to a
// destination. An empty list is a single node with the empty name. Only the last node can ever hold
// the empty name, so "the first node that matches or is empty" is always the first match or the
// last node, and the position index answers every scan in constant time.
struct RoadNameList {
  std::vector<Save_roadname> nodes;  // no node at all until the first reset
  NamePositions first_position;
};

void ResetRoadList(RoadNameList& list);

// Adds name unless it is listed already.
void AddDestination(RoadNameList& list, const std::string& name);

// Appends name unless it already stands before the last node; a repeat of the last name is
// appended.
void AppendToRoute(RoadNameList& list, const std::string& name);

// Ends the list at the first node named name. Returns false, changing nothing, when no node is.
bool CutRouteAfter(RoadNameList& list, const std::string& name);

bool Contains(const RoadNameList& list, const std::string& name);

// The names from the head in order, the head's included even when it is empty.
std::vector<std::string> ReadRoadList(const RoadNameList& list);
