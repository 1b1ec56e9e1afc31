#pragma once

#include <string>

// One entry of the road-name list; on its own it also names the fork road of a deferred branch.
struct Save_roadname {
  std::string name;
};
