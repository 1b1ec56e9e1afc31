#pragma once

#include <string>

#include "network.h"
#include "search_record.h"

// Each walk follows one connection a road, defers the other branch at a fork, and leaves its
// deferred branches, in fork order, in network.Deferred.

// Walks from `from` taking the first connection at every fork. Returns the road named sought, or
// the dead end where the walk ended.
DList& FindRoad(Network& network, DList& from, const std::string& sought);

// Lists in network.RoadList every road the walk passes, the start road aside unless it is the
// dead end the walk ends at.
void CollectDestinations(Network& network, DList& from, const std::string& start);

// Appends the greedy route from `from` (the shorter connection at every fork, the first on a tie)
// to network.RoadList, the connection of each of its moves to network.RouteLegs and its length to
// network.TotalDistance. Returns the road where it stopped: the destination, or a dead end.
DList& WalkRoute(Network& network, DList& from, const std::string& destination);

// Looks for a road by name from the entry road and then from every deferred branch. Returns the
// road named sought or, when there is none, the road where the last walk stopped.
DList& FindRoadResuming(Network& network, const std::string& sought);

// Leaves the route from start to destination in network.RoadList, by connection in
// network.RouteStart and network.RouteLegs, and its length in network.TotalDistance. Reports
// whether the destination was reached; when it was not, they hold the last route tried. With a
// record, also leaves there, in place of what it held, every step the search took.
bool SearchRoute(Network& network, DList& start, const std::string& destination,
                 SearchRecord* record = nullptr);

// The network side of choosing a start road: copies the road into network.StartRoad and lists its
// destinations in network.RoadList: the roads a walk from it passes and those passed by walks
// from each branch that walk deferred. No route is left (network.RouteStart none, no leg).
void ChooseStart(Network& network, const std::string& start);

// Whether a connection from road to target would close a cycle: target is road, or already leads
// to it through connections in use.
bool ClosesCycle(const Network& network, const DList& road, const DList& target);
