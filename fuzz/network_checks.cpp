#include "network_checks.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

#include "road_lookup.h"
#include "search_record.h"
#include "search_replay.h"
#include "walks.h"

namespace {

// The totals a route of these roads can have. Each hop may use either connection of its road that
// leads to the next one: with both slots to the same road the names alone do not tell which.
std::vector<std::int64_t> PossibleTotals(const Network& network,
                                         const std::vector<std::string>& route) {
  std::vector<std::int64_t> totals{0};
  const DList* from = &network.StartRoad;
  for (std::size_t i = 1; i < route.size(); ++i) {
    const DList* to = FindByName(network, route[i]);
    if (to == nullptr) Broken("the route names a road that does not exist: " + route[i]);
    std::vector<std::int64_t> next;
    for (std::int64_t total : totals) {
      if (from->left_dist != 0 && from->left == to) next.push_back(total + from->left_dist);
      if (from->right_dist != 0 && from->right == to) next.push_back(total + from->right_dist);
    }
    if (next.empty())
      Broken("the route goes from " + route[i - 1] + " to " + route[i] + " unconnected");
    std::sort(next.begin(), next.end());
    next.erase(std::unique(next.begin(), next.end()), next.end());
    totals = std::move(next);
    from = to;
  }
  return totals;
}

// The route by connection: a leg from each road of the route to the next, along a connection in
// use, whose distances add up to the total exactly.
void CheckLegs(const Network& network, const std::vector<std::string>& route) {
  if (network.RouteStart == nullptr || network.RouteStart->name != route.front())
    Broken("the route's legs start elsewhere than " + route.front());
  if (network.RouteLegs.size() + 1 != route.size()) Broken("a leg missing or to spare");
  std::int64_t total = 0;
  for (std::size_t i = 0; i < network.RouteLegs.size(); ++i) {
    const RouteLeg& leg = network.RouteLegs[i];
    const std::int32_t distance = SlotDistance(*leg.road, leg.slot);
    const DList* target = SlotTarget(*leg.road, leg.slot);
    if (leg.road->name != route[i] || distance == 0 || target->name != route[i + 1])
      Broken("leg " + std::to_string(i) + " is no connection from " + route[i] + " to " +
             route[i + 1]);
    total += distance;
  }
  if (total != network.TotalDistance) Broken("the legs add up to another total");
}

}  // namespace

void Broken(const std::string& what) {
  std::fprintf(stderr, "broken: %s\n", what.c_str());
  std::abort();
}

void CheckRoads(Network& network) {
  std::set<std::string> names;
  for (DList& road : network.roads) {
    if (!names.insert(road.name).second) Broken("two roads are named " + road.name);
    if (&FindRoadResuming(network, road.name) != &road) Broken("the search misses " + road.name);
  }
}

void CheckNoRepeats(const std::vector<std::string>& destinations) {
  std::set<std::string> names;
  for (const std::string& name : destinations) {
    if (!names.insert(name).second) Broken("destination listed twice: " + name);
  }
}

void CheckRoute(Network& network, const std::string& destination) {
  if (!SearchRoute(network, network.StartRoad, destination)) {
    Broken("listed destination not reached: " + destination);
  }
  const std::vector<std::string> route = ReadRoadList(network.RoadList);
  if (route.front() != network.StartRoad.name)
    Broken("the route to " + destination + " starts elsewhere");
  if (route.back() != destination) Broken("the route to " + destination + " ends elsewhere");
  CheckLegs(network, route);
  const std::vector<std::int64_t> totals = PossibleTotals(network, route);
  if (!std::binary_search(totals.begin(), totals.end(), network.TotalDistance)) {
    Broken("the total to " + destination + " is " + std::to_string(network.TotalDistance) +
           ", no sum of its connections");
  }
}

void CheckRecord(Network& network, const std::string& destination) {
  SearchRecord record;
  const bool reached = SearchRoute(network, network.StartRoad, destination, &record);
  const ReplayedRoute replayed = Replay(record);
  if (!replayed.fault.empty()) Broken("the search's record: " + replayed.fault);
  if (replayed.reached != reached) Broken("the record tells another outcome");
  if (replayed.total != network.TotalDistance) Broken("the record ends at another total");
  const std::vector<Save_roadname>& route = network.RoadList.nodes;
  if (replayed.roads.size() != route.size()) Broken("the record ends on a route of another length");
  for (std::size_t i = 0; i < route.size(); ++i) {
    if (replayed.roads[i]->name != route[i].name)
      Broken("the record's road " + std::to_string(i) + " is not the route's");
  }
  if (replayed.roads.front() != network.RouteStart) Broken("the record starts elsewhere");
  for (std::size_t i = 0; i < replayed.legs.size(); ++i) {
    if (replayed.legs[i].road != network.RouteLegs[i].road ||
        replayed.legs[i].slot != network.RouteLegs[i].slot)
      Broken("the record's leg " + std::to_string(i) + " is another connection");
  }
}
