#pragma once

#include <vector>

#include "rank_graph.h"

// Each node's extent about the line through it: a box's half height, a label above its line.
struct Extent {
  double above, below, width;
};

// The height of the line through each node, by node: each rank stacked in its order with gap
// between neighbours, then drawn towards the nodes it links to, down and up a few times. A node
// with more of the network after it gives way less, so that the spine of a chain of forks stays
// straight and its side branches step aside.
std::vector<double> Heights(const RankGraph& graph, const std::vector<Extent>& extent, double gap);
