#pragma once

#include <string>
#include <vector>

#include "network.h"

// The rules every command must keep. A broken rule is told on stderr and aborts, so that libFuzzer
// keeps the input that broke it.

[[noreturn]] void Broken(const std::string& what);

// No two roads share a name, and the search from the entry road finds each road by its name: every
// road is reachable from there, since each new one is created as the target of a connection.
void CheckRoads(Network& network);

// A start selection lists no destination twice.
void CheckNoRepeats(const std::vector<std::string>& destinations);

// The route search from network.StartRoad reaches the destination along connections in use, and
// its total is the exact sum of their distances.
void CheckRoute(Network& network, const std::string& destination);

// The route search's record, replayed, ends with the route the search left, by name, by
// connection and by total, and with its outcome.
void CheckRecord(Network& network, const std::string& destination);
