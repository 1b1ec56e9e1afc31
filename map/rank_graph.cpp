#include "rank_graph.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kSweeps = 4;  // later sweeps seldom win much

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

// In the order of a depth-first walk from each road no connection leads to, first connections
// first: a tree drawn so has no crossing.
void OrderDepthFirst(RankGraph& graph, int road_count) {
  std::vector<int> filled(graph.rank_begin.begin(), graph.rank_begin.end() - 1);
  const auto place = [&](int node) {
    const int r = graph.rank[node];
    graph.position[node] = filled[r] - graph.rank_begin[r];
    graph.order[filled[r]++] = node;
  };
  std::vector<bool> placed(road_count, false);
  std::vector<std::pair<int, int>> stack;  // a road and its next connection
  for (int source = 0; source < road_count; ++source) {
    if (!graph.before.Of(source).empty()) continue;
    placed[source] = true;
    place(source);
    stack.push_back({source, graph.out_begin[source]});
    while (!stack.empty()) {
      const auto [road, next] = stack.back();
      if (next == graph.out_begin[road + 1]) {
        stack.pop_back();
        continue;
      }
      ++stack.back().second;
      const RankEdge& edge = graph.edges[next];
      for (int hop = 0; hop < edge.hops; ++hop) place(edge.first_hop + hop);
      if (placed[edge.to]) continue;
      placed[edge.to] = true;
      place(edge.to);
      stack.push_back({edge.to, graph.out_begin[edge.to]});
    }
  }
}

long long Crossings(const RankGraph& graph, std::vector<int>& ends, std::vector<int>& tree) {
  long long crossings = 0;
  for (int r = 0; r + 1 < graph.RankCount(); ++r) {
    ends.clear();
    for (int node : graph.Nodes(r)) {
      const std::size_t first = ends.size();
      for (int to : graph.next.Of(node)) ends.push_back(graph.position[to]);
      std::sort(ends.begin() + static_cast<std::ptrdiff_t>(first), ends.end());
    }
    // Each link crosses the earlier ones that end further down: counted with a Fenwick tree.
    tree.assign(graph.Nodes(r + 1).size() + 1, 0);
    for (std::size_t i = 0; i < ends.size(); ++i) {
      int not_below = 0;
      for (int k = ends[i] + 1; k > 0; k -= k & -k) not_below += tree[k];
      crossings += static_cast<long long>(i) - not_below;
      for (int k = ends[i] + 1; k < static_cast<int>(tree.size()); k += k & -k) ++tree[k];
    }
  }
  return crossings;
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

// Barycentre sweeps down and up, keeping the order with the fewest crossings.
void ReduceCrossings(RankGraph& graph) {
  std::vector<int> ends, tree, scratch;
  long long fewest = Crossings(graph, ends, tree);
  std::vector<int> best = graph.position;
  std::vector<std::pair<double, int>> keys;
  for (int sweep = 0; sweep < kSweeps && fewest > 0; ++sweep) {
    if (sweep % 2 == 0) {
      for (int r = 1; r < graph.RankCount(); ++r)
        SortByBarycentre(graph, r, graph.before, keys, scratch);
    } else {
      for (int r = graph.RankCount() - 2; r >= 0; --r)
        SortByBarycentre(graph, r, graph.next, keys, scratch);
    }
    if (const long long crossings = Crossings(graph, ends, tree); crossings < fewest) {
      fewest = crossings;
      best = graph.position;
    }
  }
  graph.position = std::move(best);
  for (std::size_t node = 0; node < graph.rank.size(); ++node) {
    graph.order[graph.rank_begin[graph.rank[node]] + graph.position[node]] = static_cast<int>(node);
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
  graph.position.assign(node_count, 0);
  graph.order.assign(node_count, 0);
  OrderDepthFirst(graph, road_count);
  ReduceCrossings(graph);
  return graph;
}
