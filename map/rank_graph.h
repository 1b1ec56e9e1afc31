#pragma once

#include <span>
#include <vector>

#include "road.h"

// The layered graph a map is laid out on. Layer k of the roads is rank 2k; a connection from layer
// a to layer b has a node on each rank between: the first holds its label, the others are bends.
// So every link joins two neighbouring ranks.

// Where each road stands among the roads laid out, by road number.
class RoadIndex {
 public:
  static constexpr int kNotDrawn = -1;
  explicit RoadIndex(std::span<const DList* const> roads);
  int Of(const DList& road) const;

 private:
  std::vector<int> by_number_;
};

struct RankEdge {
  int from, to;  // indices into the roads laid out
  Slot slot;
  int first_hop;  // the node of its label; the bends follow it, one a rank
  int hops;
};

// Each node's neighbours on the next rank (or, reversed, the rank before).
struct Adjacency {
  std::vector<int> begin, nodes;
  std::span<const int> Of(int node) const {
    return {nodes.data() + begin[node], nodes.data() + begin[node + 1]};
  }
};

struct RankGraph {
  std::vector<RankEdge> edges;  // road by road, each road's in slot order
  std::vector<int> out_begin;   // by road, into edges
  std::vector<int> rank;        // by node: the roads first, then each edge's hops
  std::vector<int> position;    // by node, within its rank
  std::vector<int> rank_begin;  // by rank, into order, and one past the last rank
  std::vector<int> order;       // the nodes, rank by rank, each rank in order
  Adjacency next, before;

  int RankCount() const { return static_cast<int>(rank_begin.size()) - 1; }
  std::span<const int> Nodes(int r) const {
    return {order.data() + rank_begin[r], order.data() + rank_begin[r + 1]};
  }
};

// Longest-path layers, then barycentre sweeps that order each rank with few crossings, none for a
// tree. The roads must have no cycle.
RankGraph BuildRankGraph(std::span<const DList* const> roads, const RoadIndex& index);
