#include "search_step.h"

#include <cstddef>
#include <optional>

#include "form_actions.h"
#include "search_marks.h"
#include "search_moment.h"
#include "shortest_route.h"
#include "window_actions.h"

namespace {

// Where the search that left the network's route stood before its last move, with the branches
// its walk deferred still waiting.
SearchMoment BeforeTheLastMove(const Network& network) {
  SearchMoment moment;
  const DList* road = &OwnRoad(network, *network.RouteStart);
  moment.roads.push_back(road);
  for (std::size_t leg = 0; leg + 1 < network.RouteLegs.size(); ++leg) {
    moment.legs.push_back(network.RouteLegs[leg]);
    road = SlotTarget(*network.RouteLegs[leg].road, network.RouteLegs[leg].slot);
    moment.roads.push_back(road);
  }
  moment.current = road;
  moment.passed = moment.roads;
  for (const DeferredBranch& branch : network.Deferred) {
    moment.deferred.push_back({branch.road, branch.fork_road, branch.slot, branch.sofar});
  }
  return moment;
}

}  // namespace

void ShowSearchStep(TForm1& form) {
  ShowRoute(form, "成功路", "中山路");
  Press(*form.Button4);
  const Network& network = form.RoadNetwork();
  const SearchMoment moment = BeforeTheLastMove(network);
  const std::optional<ShortestRoute> shortest =
      FindShortestRoute(network, network.StartRoad, "中山路");
  TForm2& map = *form.Form2;
  map.ShowSearchMarks(SearchMarksOf(map.Layout(), &moment, shortest ? &*shortest : nullptr));
}
