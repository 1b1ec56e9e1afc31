#pragma once

#include <cstddef>
#include <string>

#include "map_layout.h"

// Checks of a map layout's geometry and order, each naming the first thing it finds wrong, or ""
// when none.

// No two boxes, road or label, share any area.
std::string FirstOverlap(const MapLayout& layout);

// Every box and curve lies within the layout's bounds.
std::string FirstOutOfBounds(const MapLayout& layout);

// Each connection is a curve from its road's box to its target's box, that box the road that
// connection leads to, and its arrow ends there pointing into the box.
std::string FirstMisdrawnConnection(const MapLayout& layout);

// Each road's range of connections holds exactly the connections from it to the roads drawn, in
// slot order, and the ranges follow one another, road by road, over all the connections.
std::string FirstConnectionOutOfItsRange(const MapLayout& layout);

// No curve runs through a box other than its own two ends, nor through any label.
std::string FirstCurveThroughABox(const MapLayout& layout);

// The pairs of segments of two curves that cross each other.
std::size_t Crossings(const MapLayout& layout);

// Everything the layout says, as text, so that two layouts compare whole.
std::string Describe(const MapLayout& layout);
