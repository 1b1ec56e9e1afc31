#include "random_network.h"

#include <cstdint>
#include <limits>
#include <string>

#include "add_road.h"

namespace {

// The engine's numbers are the same everywhere; a distribution's are not, so none is used.
std::uint32_t Below(std::mt19937& random, std::size_t bound) {
  return static_cast<std::uint32_t>(random() % bound);
}

std::int32_t RandomDistance(std::mt19937& random) {
  switch (Below(random, 8)) {
    case 0:
      return -static_cast<std::int32_t>(1 + Below(random, 9));
    case 1:
      return std::numeric_limits<std::int32_t>::max();
    case 2:
      return std::numeric_limits<std::int32_t>::min();
    default:
      return static_cast<std::int32_t>(1 + Below(random, 9));
  }
}

}  // namespace

void GrowRandomNetwork(Network& network, std::mt19937& random, int roads) {
  network.FirstRoad = &CreateRoad(network, "R1");
  // Four tries a road: about half of them make a road, the rest join two roads, which the command
  // refuses when the road has both slots in use or the join would close a cycle.
  for (int tries = 0; tries < 4 * roads; ++tries) {
    const DList& road = network.roads[Below(random, network.roads.size())];
    const bool new_road = static_cast<int>(network.roads.size()) < roads && Below(random, 2) == 0;
    // Appending, not operator+, keeps GCC 12 at -O3 from a false -Wrestrict.
    const std::string target =
        new_road ? std::string("R").append(std::to_string(network.roads.size() + 1))
                 : network.roads[Below(random, network.roads.size())].name;
    AddRoad(network, road.name, target, RandomDistance(random));
  }
}
