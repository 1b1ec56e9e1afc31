// A layered layout of our own, left to right: longest-path layers, a few barycentre sweeps to order
// each layer, and a node a rank for each label and each bend of a long connection (rank_graph.h).
// It is ours because no graph library that builds for both Linux and mingw-w64 is in Debian:
// Graphviz and igraph have no mingw-w64 packages, Boost.Graph has no layered layout, and dot
// takes seconds at 10,000 roads.
//
// Each rank is a column, and nothing but horizontal lines lies inside a column, so boxes and
// labels, which are nodes of their column kept apart by a gap, overlap nothing, and lines pass
// them by. Two connections cross only where their order between two neighbouring columns is
// reversed, which the ordering keeps low.
#include "map_layout.h"

#include <algorithm>
#include <string>

#include "rank_graph.h"

namespace {

// Each node's extent about the line through it: a box's half height, a label above its line.
struct Extent {
  double above, below, width;
};

struct Pool {
  double sum, weight;
  std::size_t first;
};

// Moves a rank's nodes as near as their order and gaps allow to the mean height of their
// neighbours on the rank swept from, in the weighted least-squares sense (pool adjacent violators).
void Balance(std::span<const int> rank, const Adjacency& side, const std::vector<Extent>& extent,
             double gap, const std::vector<double>& weight, std::vector<double>& y,
             std::vector<Pool>& pools, std::vector<double>& offset) {
  pools.clear();
  offset.assign(rank.size(), 0);
  for (std::size_t i = 0; i < rank.size(); ++i) {
    const int node = rank[i];
    if (i > 0) offset[i] = offset[i - 1] + extent[rank[i - 1]].below + gap + extent[node].above;
    double wanted = y[node];
    if (const std::span<const int> neighbours = side.Of(node); !neighbours.empty()) {
      wanted = 0;
      for (int n : neighbours) wanted += y[n];
      wanted /= static_cast<double>(neighbours.size());
    }
    pools.push_back({weight[node] * (wanted - offset[i]), weight[node], i});
    while (pools.size() > 1 && pools[pools.size() - 2].sum / pools[pools.size() - 2].weight >=
                                   pools.back().sum / pools.back().weight) {
      pools[pools.size() - 2].sum += pools.back().sum;
      pools[pools.size() - 2].weight += pools.back().weight;
      pools.pop_back();
    }
  }
  for (std::size_t p = 0; p < pools.size(); ++p) {
    const std::size_t end = p + 1 < pools.size() ? pools[p + 1].first : rank.size();
    for (std::size_t i = pools[p].first; i < end; ++i) {
      y[rank[i]] = pools[p].sum / pools[p].weight + offset[i];
    }
  }
}

// Heights: each rank stacked, then drawn towards its neighbours, down and up a few times. A node
// with more of the network after it gives way less, so that the spine of a chain of forks stays
// straight and its side branches step aside.
std::vector<double> Heights(const RankGraph& graph, const std::vector<Extent>& extent, double gap) {
  const std::size_t node_count = graph.rank.size();
  std::vector<double> y(node_count, 0), weight(node_count, 1);
  for (int r = graph.RankCount() - 1; r >= 0; --r) {
    const std::span<const int> rank = graph.Nodes(r);
    for (std::size_t i = 0; i < rank.size(); ++i) {
      if (i > 0)
        y[rank[i]] = y[rank[i - 1]] + extent[rank[i - 1]].below + gap + extent[rank[i]].above;
      for (int n : graph.next.Of(rank[i]))
        weight[rank[i]] = std::max(weight[rank[i]], weight[n] + 1);
    }
  }
  const std::vector<double> same(node_count, 1);
  std::vector<Pool> pools;
  std::vector<double> offset;
  for (int round = 0;; ++round) {
    for (int r = 1; r < graph.RankCount(); ++r) {
      Balance(graph.Nodes(r), graph.before, extent, gap, weight, y, pools, offset);
    }
    if (round == 2) return y;
    for (int r = graph.RankCount() - 2; r >= 0; --r) {
      Balance(graph.Nodes(r), graph.next, extent, gap, same, y, pools, offset);
    }
  }
}

}  // namespace

MapLayout LayoutMap(std::span<const DList* const> roads, const MapRoute& route,
                    const MapMetrics& metrics) {
  MapLayout layout;
  if (roads.empty()) return layout;
  const RoadIndex index(roads);
  const RankGraph graph = BuildRankGraph(roads, index);
  const std::size_t node_count = graph.rank.size();

  // Sizes, from the drawing side's font.
  const double h = metrics.text_height;
  const double pad = h / 2, gap = 0.6 * h, line = 0.2 * h, lift = 0.15 * h, arrow = 0.5 * h;
  const double box_height = 1.75 * h;
  std::vector<Extent> extent(node_count, {line, line, 0});
  std::vector<bool> name_fits(roads.size());
  for (std::size_t i = 0; i < roads.size(); ++i) {
    const double text = metrics.text_width(roads[i]->name);
    name_fits[i] = text <= metrics.max_name_width;
    extent[i] = {box_height / 2, box_height / 2, std::min(text, metrics.max_name_width) + 2 * pad};
  }
  layout.connections.resize(graph.edges.size());
  for (std::size_t e = 0; e < graph.edges.size(); ++e) {
    const RankEdge& edge = graph.edges[e];
    MapConnection& connection = layout.connections[e];
    connection.from = static_cast<std::size_t>(edge.from);
    connection.to = static_cast<std::size_t>(edge.to);
    connection.slot = edge.slot;
    connection.label = std::to_string(SlotDistance(*roads[edge.from], edge.slot));
    extent[edge.first_hop] = {h + lift, line, metrics.text_width(connection.label) + 0.3 * h};
  }

  std::vector<double> y = Heights(graph, extent, gap);
  double top = 0, bottom = 0;
  for (std::size_t n = 0; n < node_count; ++n) top = std::min(top, y[n] - extent[n].above);
  for (std::size_t n = 0; n < node_count; ++n) {
    y[n] += h - top;
    bottom = std::max(bottom, y[n] + extent[n].below);
  }

  std::vector<double> left(graph.RankCount()), right(graph.RankCount());
  double x = h;
  for (int r = 0; r < graph.RankCount(); ++r) {
    double width = 0;
    for (int node : graph.Nodes(r)) width = std::max(width, extent[node].width);
    left[r] = x;
    right[r] = x + width;
    x = right[r] + 2 * h;
  }
  layout.bounds = {0, 0, x - h, bottom + h};
  const auto centred = [&](int node, double top_y, double height) {
    const int r = graph.rank[node];
    return MapRect{(left[r] + right[r] - extent[node].width) / 2, top_y, extent[node].width,
                   height};
  };

  for (std::size_t i = 0; i < roads.size(); ++i) {
    const int node = static_cast<int>(i);
    layout.roads.push_back(
        {roads[i], centred(node, y[i] - box_height / 2, box_height), false, name_fits[i]});
  }
  // Through each column at the height of the connection's node there, across each gap between
  // columns, and straight into the target's box for the arrow's last stretch.
  for (std::size_t e = 0; e < graph.edges.size(); ++e) {
    const RankEdge& edge = graph.edges[e];
    MapConnection& connection = layout.connections[e];
    std::vector<MapPoint>& curve = connection.curve;
    curve.reserve(2 * edge.hops + 4);
    const auto add = [&curve](double px, double py) {
      if (curve.empty() || curve.back().x != px || curve.back().y != py) curve.push_back({px, py});
    };
    add(layout.roads[edge.from].box.Right(), y[edge.from]);
    add(right[graph.rank[edge.from]], y[edge.from]);
    for (int hop = edge.first_hop; hop < edge.first_hop + edge.hops; ++hop) {
      add(left[graph.rank[hop]] - arrow, y[hop]);
      add(right[graph.rank[hop]], y[hop]);
    }
    add(left[graph.rank[edge.to]] - arrow, y[edge.to]);
    add(layout.roads[edge.to].box.x, y[edge.to]);
    connection.label_box = centred(edge.first_hop, y[edge.first_hop] - h - lift, h);
  }

  if (route.start == nullptr || index.Of(*route.start) == RoadIndex::kNotDrawn) return layout;
  layout.route_start = layout.route_end = static_cast<std::size_t>(index.Of(*route.start));
  layout.roads[layout.route_start].on_route = true;
  for (const RouteLeg& leg : route.legs) {
    const int from = index.Of(*leg.road);
    if (from == RoadIndex::kNotDrawn) break;
    for (int e = graph.out_begin[from]; e < graph.out_begin[from + 1]; ++e) {
      if (graph.edges[e].slot != leg.slot) continue;
      layout.connections[e].on_route = true;
      layout.route_end = static_cast<std::size_t>(graph.edges[e].to);
      layout.roads[layout.route_end].on_route = true;
    }
  }
  return layout;
}
