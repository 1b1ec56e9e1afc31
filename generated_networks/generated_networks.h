#pragma once

#include <string>

#include "network.h"

enum class Shape {
  kChain,     // one road after the other
  kForks,     // a chain whose every road also forks into a one-road side branch
  kDiamonds,  // forks whose two branches meet again at the next fork
  kLayered,   // wide layers, each road connected to one or two random roads of the next layer
};

const char* ShapeName(Shape shape);

// Grows network to the given number of roads only as the add-road command would let a user: no
// cycle, never a third connection, no distance 0, unique names. Every road is reachable from the
// entry road. Returns the road the searches reach last: a dead end deep in the network.
DList& Generate(Network& network, Shape shape, int roads);
