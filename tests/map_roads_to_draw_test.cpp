// Which roads the picture draws: the whole network while it is small, else the route and the
// roads next to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generated_networks.h"
#include "network_fixture.h"
#include "network_map.h"
#include "walks.h"

namespace {

using Names = std::vector<std::string>;

Names NamesOf(const std::vector<const DList*>& roads) {
  Names names;
  for (const DList* road : roads) names.push_back(road->name);
  return names;
}

struct DrawCase {
  const char* title;
  const char* start;
  const char* destination;  // nullptr: a start selection only, no route
  std::size_t all_up_to;
  Names drawn;
};

const DrawCase kDrawCases[] = {
    {"up to the limit, every road",
     "成功路",
     "博愛路",
     6,
     {"成功路", "自由路", "博愛路", "中正路", "仁愛路", "中山路"}},
    {"beyond it, the route and the roads it leads to",
     "成功路",
     "博愛路",
     5,
     {"成功路", "自由路", "博愛路", "中正路", "仁愛路"}},
    {"and the roads that lead into the route",
     "博愛路",
     "仁愛路",
     5,
     {"自由路", "博愛路", "中正路", "仁愛路", "中山路"}},
    {"without a route, the entry road and the roads next to it",
     "博愛路",
     nullptr,
     5,
     {"成功路", "自由路"}},
};

TEST(RoadsToDraw, AreTheWholeNetworkOrTheRouteWithItsNeighbours) {
  for (const DrawCase& row : kDrawCases) {
    SCOPED_TRACE(row.title);
    BuiltInNetwork built;
    Network& network = built.network;
    ChooseStart(network, row.start);
    if (row.destination != nullptr) SearchRoute(network, network.StartRoad, row.destination);
    EXPECT_EQ(NamesOf(RoadsToDraw(network, RouteOf(network), row.all_up_to)), row.drawn);
  }
}

TEST(LayoutNetworkMap, DrawsTheRoadsToDrawOfALargeNetwork) {
  Network network;
  const std::string deepest = Generate(network, Shape::kForks, 1000).name;
  ChooseStart(network, network.FirstRoad->name);
  SearchRoute(network, network.StartRoad, deepest);
  const MapMetrics metrics{[](const std::string& text) { return 8.0 * text.size(); }, 16};
  const MapLayout layout = LayoutNetworkMap(network, RouteOf(network), metrics);
  const std::vector<const DList*> drawn = RoadsToDraw(network, RouteOf(network));
  ASSERT_LT(drawn.size(), network.roads.size());
  ASSERT_EQ(layout.roads.size(), drawn.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(layout.roads[i].road, drawn[i]);
}

}  // namespace
