#pragma once

#include <cstdint>
#include <string>

#include "network.h"

enum class AddRoadResult {
  kConnected,
  kEmptyName,     // empty, which marks a free node of the road-name list, or blanks, which show
                  // as nothing
  kUnknownRoad,   // no road has the first name
  kSlotsFull,     // the first road has two connections already
  kZeroDistance,  // 0 marks a free slot
  kClosesCycle,   // every later walk would run around it for ever
};

// Connects the road named road_name to the road named target_name, creating the target as a dead
// end when no road has that name. A refused connection changes nothing at all.
AddRoadResult AddRoad(Network& network, const std::string& road_name,
                      const std::string& target_name, std::int32_t distance);
