#include "shortest_route.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// The roads start leads to, each after every road that leads to it: the reverse of the order a
// depth-first walk finishes them in. The walk keeps its own stack, since a chain of many
// thousands of roads would overflow the call stack.
std::vector<const DList*> InTopologicalOrder(const Network& network, const DList& start) {
  std::vector<bool> seen(network.roads.size() + 1, false);
  std::vector<const DList*> finished;
  struct Open {
    const DList* road;
    int next_slot;  // 0, 1, or 2 once both slots are done
  };
  std::vector<Open> stack{{&start, 0}};
  seen[start.number] = true;
  while (!stack.empty()) {
    Open& open = stack.back();
    if (open.next_slot == 2) {
      finished.push_back(open.road);
      stack.pop_back();
      continue;
    }
    const Slot slot = open.next_slot++ == 0 ? Slot::kFirst : Slot::kSecond;
    if (SlotDistance(*open.road, slot) == 0) continue;
    const DList* target = SlotTarget(*open.road, slot);
    if (seen[target->number]) continue;
    seen[target->number] = true;
    stack.push_back({target, 0});  // open is not used past here: the push may move it
  }
  std::reverse(finished.begin(), finished.end());
  return finished;
}

}  // namespace

std::optional<ShortestRoute> FindShortestRoute(const Network& network, const DList& start,
                                               const std::string& destination) {
  struct Best {
    bool reached = false;
    std::int64_t total = 0;
    const DList* from = nullptr;  // the road before on the best route, none for the start
    Slot slot = Slot::kFirst;
  };
  std::vector<Best> best(network.roads.size() + 1);
  best[start.number].reached = true;
  const DList* found = nullptr;
  // Every road that leads to a road comes before it, so its best total is final once reached here.
  for (const DList* road : InTopologicalOrder(network, start)) {
    const Best here = best[road->number];
    if (road->name == destination) {
      found = road;
      break;
    }
    for (const Slot slot : {Slot::kFirst, Slot::kSecond}) {
      const std::int32_t distance = SlotDistance(*road, slot);
      if (distance == 0) continue;
      Best& there = best[SlotTarget(*road, slot)->number];
      const std::int64_t total = here.total + distance;
      if (!there.reached || total < there.total) there = {true, total, road, slot};
    }
  }
  if (found == nullptr) return std::nullopt;

  ShortestRoute route;
  route.total = best[found->number].total;
  for (const DList* road = found; road != nullptr; road = best[road->number].from) {
    route.roads.push_back(&OwnRoad(network, *road));
    if (best[road->number].from != nullptr) {
      route.legs.push_back({&OwnRoad(network, *best[road->number].from), best[road->number].slot});
    }
  }
  std::reverse(route.roads.begin(), route.roads.end());
  std::reverse(route.legs.begin(), route.legs.end());
  return route;
}
