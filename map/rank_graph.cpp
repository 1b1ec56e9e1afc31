#include "rank_graph.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kSweeps = 3;  // odd, so that the last sweep goes down

Adjacency Links(std::size_t node_count, const std::vector<std::pair<int, int>>& links) {
  Adjacency adjacency{std::vector<int>(node_count + 1, 0), std::vector<int>(links.size())};
  for (const auto& link : links) ++adjacency.begin[link.first + 1];
  for (std::size_t i = 0; i < node_count; ++i) adjacency.begin[i + 1] += adjacency.begin[i];
  std::vector<int> next(adjacency.begin.begin(), adjacency.begin.end() - 1);
  for (const auto& link : links) adjacency.nodes[next[link.first]++] = link.second;
  return adjacency;
}

std::vector<int> LongestPathLayers(const RankGraph& graph, int road_count) {
  std::vector<int> layer(road_count, 0), waiting(road_count, 0), queue;
  for (const RankEdge& edge : graph.edges) ++waiting[edge.to];
  for (int i = 0; i < road_count; ++i) {
    if (waiting[i] == 0) queue.push_back(i);
  }
  for (std::size_t q = 0; q < queue.size(); ++q) {
    for (int e = graph.out_begin[queue[q]]; e < graph.out_begin[queue[q] + 1]; ++e) {
      const int to = graph.edges[e].to;
      layer[to] = std::max(layer[to], layer[queue[q]] + 1);
      if (--waiting[to] == 0) queue.push_back(to);
    }
  }
  return layer;
}

// Orders a rank by the mean position of each node's neighbours on the rank swept from; a node
// without any keeps its place.
void SortByBarycentre(RankGraph& graph, int r, const Adjacency& side,
                      std::vector<std::pair<double, int>>& keys, std::vector<int>& scratch) {
  keys.clear();
  for (int node : graph.Nodes(r)) {
    double key = graph.position[node];
    if (const std::span<const int> neighbours = side.Of(node); !neighbours.empty()) {
      key = 0;
      for (int n : neighbours) key += graph.position[n];
      key /= static_cast<double>(neighbours.size());
    }
    keys.push_back({key, graph.position[node]});  // equal keys keep their order
  }
  std::sort(keys.begin(), keys.end());
  scratch.assign(graph.Nodes(r).begin(), graph.Nodes(r).end());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const int node = scratch[keys[i].second];
    graph.order[graph.rank_begin[r] + i] = node;
    graph.position[node] = static_cast<int>(i);
  }
}

// Sweeps down, up and down again. A sweep down orders each rank by the rank before it, which
// leaves a tree, whose roads have one way in each, with no crossing; a sweep up can cross it.
void ReduceCrossings(RankGraph& graph) {
  std::vector<std::pair<double, int>> keys;
  std::vector<int> scratch;
  for (int sweep = 0; sweep < kSweeps; ++sweep) {
    if (sweep % 2 == 0) {
      for (int r = 1; r < graph.RankCount(); ++r) {
        SortByBarycentre(graph, r, graph.before, keys, scratch);
      }
    } else {
      for (int r = graph.RankCount() - 2; r >= 0; --r) {
        SortByBarycentre(graph, r, graph.next, keys, scratch);
      }
    }
  }
}

}  // namespace

RoadIndex::RoadIndex(std::span<const DList* const> roads) {
  for (std::size_t i = 0; i < roads.size(); ++i) {
    const auto number = static_cast<std::size_t>(roads[i]->number);
    if (number >= by_number_.size()) by_number_.resize(number + 1, kNotDrawn);
    by_number_[number] = static_cast<int>(i);
  }
}

int RoadIndex::Of(const DList& road) const {
  const auto number = static_cast<std::size_t>(road.number);
  return number < by_number_.size() ? by_number_[number] : kNotDrawn;
}

RankGraph BuildRankGraph(std::span<const DList* const> roads, const RoadIndex& index) {
  RankGraph graph;
  const int road_count = static_cast<int>(roads.size());
  graph.out_begin.assign(road_count + 1, 0);
  for (int i = 0; i < road_count; ++i) {
    for (const Slot slot : {Slot::kFirst, Slot::kSecond}) {
      if (SlotDistance(*roads[i], slot) == 0) continue;
      const int to = index.Of(*SlotTarget(*roads[i], slot));
      if (to != RoadIndex::kNotDrawn) graph.edges.push_back({i, to, slot, 0, 0});
    }
    graph.out_begin[i + 1] = static_cast<int>(graph.edges.size());
  }

  const std::vector<int> layer = LongestPathLayers(graph, road_count);
  for (int i = 0; i < road_count; ++i) graph.rank.push_back(2 * layer[i]);
  std::vector<std::pair<int, int>> links;
  for (RankEdge& edge : graph.edges) {
    edge.first_hop = static_cast<int>(graph.rank.size());
    edge.hops = 2 * (layer[edge.to] - layer[edge.from]) - 1;
    int previous = edge.from;
    for (int hop = 0; hop < edge.hops; ++hop) {
      graph.rank.push_back(2 * layer[edge.from] + 1 + hop);
      links.push_back({previous, edge.first_hop + hop});
      previous = edge.first_hop + hop;
    }
    links.push_back({previous, edge.to});
  }
  const std::size_t node_count = graph.rank.size();
  graph.next = Links(node_count, links);
  for (auto& link : links) std::swap(link.first, link.second);
  graph.before = Links(node_count, links);

  const int rank_count =
      road_count == 0 ? 0 : *std::max_element(graph.rank.begin(), graph.rank.end()) + 1;
  graph.rank_begin.assign(rank_count + 1, 0);
  for (int r : graph.rank) ++graph.rank_begin[r + 1];
  for (int r = 0; r < rank_count; ++r) graph.rank_begin[r + 1] += graph.rank_begin[r];
  // First in the order the roads and connections were made.
  graph.position.assign(node_count, 0);
  graph.order.assign(node_count, 0);
  std::vector<int> filled(graph.rank_begin.begin(), graph.rank_begin.end() - 1);
  for (std::size_t node = 0; node < node_count; ++node) {
    const int r = graph.rank[node];
    graph.position[node] = filled[r] - graph.rank_begin[r];
    graph.order[filled[r]++] = static_cast<int>(node);
  }
  ReduceCrossings(graph);
  return graph;
}
