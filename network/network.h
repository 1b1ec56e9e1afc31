#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "road.h"
#include "road_list.h"

// A branch that a walk passed over at a fork, with what a route needs to resume from it.
struct DeferredBranch {
  DList* road = nullptr;
  const DList* fork_road = nullptr;
  std::int64_t sofar = 0;  // route length up to and including the connection into road
};

// Everything the program knows, owned by the window; each test starts from a fresh one.
struct Network {
  std::deque<DList> roads;  // owns every road; a deque keeps references valid as it grows
  DList* FirstRoad = nullptr;
  RoadNameList RoadList;
  std::vector<DeferredBranch> Deferred;  // the latest walk's, in the order it passed its forks
  std::int64_t TotalDistance = 0;
  DList StartRoad;  // a copy of the chosen start road; route searches begin here

  Network() = default;
  Network(const Network&) = delete;  // roads point at each other inside this one network
  Network& operator=(const Network&) = delete;
};

// A new dead end. Names are not checked here: callers keep them unique.
DList& CreateRoad(Network& network, const std::string& name);

// Creates the six built-in roads and hands each name, in order, to on_road.
void BuildNetwork(Network& network, const std::function<void(const std::string&)>& on_road);
