#include "rank_heights.h"

#include <algorithm>
#include <span>

namespace {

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

}  // namespace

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
