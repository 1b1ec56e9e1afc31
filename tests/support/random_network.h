#pragma once

#include <random>

#include "network.h"

// Grows an empty network to about `roads` roads through the add-road command alone, from an entry
// road, with connections between random roads, so forks, joins and second connections between the
// same two roads all come up; the distances are small (so that forks tie), negative, or at the
// 32-bit limits. The command refuses what would close a cycle, as it would for a user. The same
// engine state gives the same network.
void GrowRandomNetwork(Network& network, std::mt19937& random, int roads);
