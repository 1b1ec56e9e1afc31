#pragma once

#include <string>

// One entry of the road-name list: a destination the start selection offers, or a road of the
// route. (A deferred branch holds its fork road as the road itself, not as a name.)
struct Save_roadname {
  std::string name;
};
