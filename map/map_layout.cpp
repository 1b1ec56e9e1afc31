// A layered layout of our own, left to right: longest-path layers, a few barycentre sweeps to order
// each layer, and a node a rank for each label and each bend of a long connection (rank_graph.h);
// then the height of each node, drawn towards its neighbours' (rank_heights.h), and the columns.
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
#include "rank_heights.h"

namespace {

// Every length of the picture follows the drawing side's font.
struct Sizes {
  explicit Sizes(double text_height) : h(text_height) {}
  double h;
  double pad = h / 2, gap = 0.6 * h, line = 0.2 * h, lift = 0.15 * h, arrow = 0.5 * h;
  double box_height = 1.75 * h;
};

// Each rank's column, from left to right with a gap of 2 h between them.
struct Columns {
  std::vector<double> left, right;
  double end = 0;  // where the next column would start

  MapRect Centred(int rank, double width, double top, double height) const {
    return {(left[rank] + right[rank] - width) / 2, top, width, height};
  }
};

// The roads, each with the range of its connections, and the connections in the graph's order,
// which is already road by road and each road's in slot order.
void ListRoadsAndConnections(std::span<const DList* const> roads, const RankGraph& graph,
                             MapLayout& layout) {
  layout.roads.reserve(roads.size());
  for (std::size_t i = 0; i < roads.size(); ++i) {
    const auto first = static_cast<std::size_t>(graph.out_begin[i]);
    const auto end = static_cast<std::size_t>(graph.out_begin[i + 1]);
    layout.roads.push_back({roads[i], {}, false, true, first, end - first});
  }
  layout.connections.resize(graph.edges.size());
  for (std::size_t e = 0; e < graph.edges.size(); ++e) {
    const RankEdge& edge = graph.edges[e];
    MapConnection& connection = layout.connections[e];
    connection.from = static_cast<std::size_t>(edge.from);
    connection.to = static_cast<std::size_t>(edge.to);
    connection.slot = edge.slot;
    connection.label = std::to_string(SlotDistance(*roads[edge.from], edge.slot));
  }
}

// A road's box fits its name up to the widest name allowed; a label node is its text's width, and
// a bend a thin line's.
std::vector<Extent> Measure(const RankGraph& graph, const MapMetrics& metrics, const Sizes& sizes,
                            MapLayout& layout) {
  std::vector<Extent> extent(graph.rank.size(), {sizes.line, sizes.line, 0});
  for (std::size_t i = 0; i < layout.roads.size(); ++i) {
    MapRoad& road = layout.roads[i];
    const double text = metrics.text_width(road.road->name);
    road.name_fits = text <= metrics.max_name_width;
    extent[i] = {sizes.box_height / 2, sizes.box_height / 2,
                 std::min(text, metrics.max_name_width) + 2 * sizes.pad};
  }
  for (std::size_t e = 0; e < graph.edges.size(); ++e) {
    extent[graph.edges[e].first_hop] = {
        sizes.h + sizes.lift, sizes.line,
        metrics.text_width(layout.connections[e].label) + 0.3 * sizes.h};
  }
  return extent;
}

// Moves the heights so that the topmost node starts a margin h below 0; returns where the lowest
// ends.
double BelowTopMargin(const std::vector<Extent>& extent, double h, std::vector<double>& y) {
  double top = 0, bottom = 0;
  for (std::size_t n = 0; n < y.size(); ++n) top = std::min(top, y[n] - extent[n].above);
  for (std::size_t n = 0; n < y.size(); ++n) {
    y[n] += h - top;
    bottom = std::max(bottom, y[n] + extent[n].below);
  }
  return bottom;
}

// Each column as wide as its widest node, the first a margin h from the left.
Columns PlaceColumns(const RankGraph& graph, const std::vector<Extent>& extent, double h) {
  Columns columns{std::vector<double>(graph.RankCount()), std::vector<double>(graph.RankCount())};
  double x = h;
  for (int r = 0; r < graph.RankCount(); ++r) {
    double width = 0;
    for (int node : graph.Nodes(r)) width = std::max(width, extent[node].width);
    columns.left[r] = x;
    columns.right[r] = x + width;
    x = columns.right[r] + 2 * h;
  }
  columns.end = x;
  return columns;
}

void PlaceBoxes(const RankGraph& graph, const std::vector<Extent>& extent,
                const std::vector<double>& y, const Columns& columns, const Sizes& sizes,
                MapLayout& layout) {
  for (std::size_t i = 0; i < layout.roads.size(); ++i) {
    layout.roads[i].box = columns.Centred(graph.rank[i], extent[i].width,
                                          y[i] - sizes.box_height / 2, sizes.box_height);
  }
}

// Through each column at the height of the connection's node there, across each gap between
// columns, and straight into the target's box for the arrow's last stretch; the label above its
// first node.
void RouteConnections(const RankGraph& graph, const std::vector<Extent>& extent,
                      const std::vector<double>& y, const Columns& columns, const Sizes& sizes,
                      MapLayout& layout) {
  for (std::size_t e = 0; e < graph.edges.size(); ++e) {
    const RankEdge& edge = graph.edges[e];
    MapConnection& connection = layout.connections[e];
    std::vector<MapPoint>& curve = connection.curve;
    curve.reserve(2 * edge.hops + 4);
    const auto add = [&curve](double px, double py) {
      if (curve.empty() || curve.back().x != px || curve.back().y != py) curve.push_back({px, py});
    };
    add(layout.roads[edge.from].box.Right(), y[edge.from]);
    add(columns.right[graph.rank[edge.from]], y[edge.from]);
    for (int hop = edge.first_hop; hop < edge.first_hop + edge.hops; ++hop) {
      add(columns.left[graph.rank[hop]] - sizes.arrow, y[hop]);
      add(columns.right[graph.rank[hop]], y[hop]);
    }
    add(columns.left[graph.rank[edge.to]] - sizes.arrow, y[edge.to]);
    add(layout.roads[edge.to].box.x, y[edge.to]);
    const int label = edge.first_hop;
    connection.label_box = columns.Centred(graph.rank[label], extent[label].width,
                                           y[label] - sizes.h - sizes.lift, sizes.h);
  }
}

// The route's start, then each leg by its road's connection through the leg's slot, as far as
// the roads drawn go.
void MarkRoute(const MapRoute& route, const RoadIndex& index, MapLayout& layout) {
  if (route.start == nullptr || index.Of(*route.start) == RoadIndex::kNotDrawn) return;
  layout.route_start = layout.route_end = static_cast<std::size_t>(index.Of(*route.start));
  layout.roads[layout.route_start].on_route = true;
  for (const RouteLeg& leg : route.legs) {
    const int from = index.Of(*leg.road);
    if (from == RoadIndex::kNotDrawn) break;
    const MapRoad& road = layout.roads[static_cast<std::size_t>(from)];
    const std::size_t end = road.first_connection + road.connection_count;
    for (std::size_t c = road.first_connection; c < end; ++c) {
      MapConnection& connection = layout.connections[c];
      if (connection.slot != leg.slot) continue;
      connection.on_route = true;
      layout.route_end = connection.to;
      layout.roads[layout.route_end].on_route = true;
    }
  }
}

}  // namespace

MapLayout LayoutMap(std::span<const DList* const> roads, const MapRoute& route,
                    const MapMetrics& metrics) {
  MapLayout layout;
  if (roads.empty()) return layout;
  const Sizes sizes(metrics.text_height);
  const RoadIndex index(roads);
  const RankGraph graph = BuildRankGraph(roads, index);  // the roads ranked, each rank ordered
  ListRoadsAndConnections(roads, graph, layout);
  const std::vector<Extent> extent = Measure(graph, metrics, sizes, layout);
  std::vector<double> y = Heights(graph, extent, sizes.gap);
  const double bottom = BelowTopMargin(extent, sizes.h, y);
  const Columns columns = PlaceColumns(graph, extent, sizes.h);
  PlaceBoxes(graph, extent, y, columns, sizes, layout);
  RouteConnections(graph, extent, y, columns, sizes, layout);
  MarkRoute(route, index, layout);
  layout.bounds = {0, 0, columns.end - sizes.h, bottom + sizes.h};
  return layout;
}
