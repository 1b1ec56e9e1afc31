#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "road.h"
#include "road_list.h"

// A branch that a walk passed over at a fork, with what a route needs to resume from it.
struct DeferredBranch {
  DList* road = nullptr;
  const DList* fork_road = nullptr;
  Slot slot = Slot::kFirst;  // fork_road's connection into road
  std::int64_t sofar = 0;    // route length up to and including the connection into road
};

// One leg of a route by the connection it took: two connections may join the same two roads, and
// the names alone do not tell which of them a route follows.
struct RouteLeg {
  const DList* road = nullptr;  // the road the leg leaves, the network's own and never StartRoad
  Slot slot = Slot::kFirst;
  bool operator==(const RouteLeg&) const = default;
};

// Everything the program knows, owned by the window; each test starts from a fresh one.
struct Network {
  std::deque<DList> roads;  // owns every road; a deque keeps references valid as it grows
  std::unordered_map<std::string, DList*> roads_by_name;  // kept by CreateRoad
  DList* FirstRoad = nullptr;
  RoadNameList RoadList;
  // The route RoadList names, by connection: its first road, and RouteLegs[i] from the route's
  // road i to road i + 1. A route search sets them; a start selection, whose destinations take
  // RoadList's place, leaves no route (RouteStart none, no leg).
  const DList* RouteStart = nullptr;
  std::vector<RouteLeg> RouteLegs;
  std::vector<DeferredBranch> Deferred;  // the latest walk's, in the order it passed its forks
  std::int64_t TotalDistance = 0;
  DList StartRoad;  // a copy of the chosen start road; route searches begin here

  Network() = default;
  Network(const Network&) = delete;  // roads point at each other inside this one network
  Network& operator=(const Network&) = delete;
};

// A new dead end. Names are not checked here: callers keep them unique.
DList& CreateRoad(Network& network, std::string_view name);

// The network's own record of a road, or of the road StartRoad copies: the copy shares its number.
const DList& OwnRoad(const Network& network, const DList& road);

// The road of that name, none when no road has it.
DList* RoadByName(Network& network, const std::string& name);

// Creates the six built-in roads and hands each name, in order, to on_road.
void BuildNetwork(Network& network, const std::function<void(const std::string&)>& on_road);
