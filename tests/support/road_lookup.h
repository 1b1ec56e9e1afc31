#pragma once

#include <string_view>

#include "network.h"

// A road found by looking at every road, not through the walks, so that a fault in a walk cannot
// hide itself. None when no road has the name.
const DList* FindByName(const Network& network, std::string_view name);
DList* FindByName(Network& network, std::string_view name);

// The road of that name; throws when there is none, so that a fixture naming no road fails its
// test at once.
DList& RoadNamed(Network& network, std::string_view name);
