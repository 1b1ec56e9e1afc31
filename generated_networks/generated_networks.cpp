#include "generated_networks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

#include "walks.h"

namespace {

class Grower {
 public:
  Grower(Network& network, int roads) : network_(network), roads_(roads) {}

  bool Full() const { return static_cast<int>(network_.roads.size()) >= roads_; }

  DList& NewRoad() {
    DList& road = CreateRoad(network_, "第" + std::to_string(network_.roads.size() + 1) + "路");
    if (network_.FirstRoad == nullptr) network_.FirstRoad = &road;
    return road;
  }

  void Connect(DList& road, DList& target, std::int32_t distance) {
    if (IsFork(road) || distance == 0 || ClosesCycle(network_, road, target)) {
      throw std::logic_error("the add-road command refuses " + road.name + " -> " + target.name);
    }
    ConnectRoad(road, target, distance);
  }

  DList& Last() { return network_.roads.back(); }

 private:
  Network& network_;
  int roads_;
};

DList& Chain(Grower& grow) {
  DList* last = &grow.NewRoad();
  for (int i = 0; !grow.Full(); ++i) {
    DList& next = grow.NewRoad();
    grow.Connect(*last, next, 1 + i % 9);
    last = &next;
  }
  return *last;
}

// The side branch is always the longer connection, so the greedy route passes over it as well.
// The deepest side branch is found only after every other one has been tried.
DList& Forks(Grower& grow) {
  DList* fork = &grow.NewRoad();
  DList* deepest_side = fork;
  for (int i = 0; !grow.Full(); ++i) {
    DList& spine = grow.NewRoad();
    const std::int32_t spine_distance = 1 + i % 9;
    grow.Connect(*fork, spine, spine_distance);
    if (!grow.Full()) {
      DList& side = grow.NewRoad();
      grow.Connect(*fork, side, spine_distance + 1 + i % 4);
      deepest_side = &side;
    }
    fork = &spine;
  }
  return *deepest_side;
}

// The branch distances vary so that the greedy route takes either branch, and both on a tie.
DList& Diamonds(Grower& grow) {
  DList* fork = &grow.NewRoad();
  for (int i = 0; !grow.Full(); ++i) {
    DList& left = grow.NewRoad();
    grow.Connect(*fork, left, 2 + i % 3);
    if (grow.Full()) break;
    DList& right = grow.NewRoad();
    grow.Connect(*fork, right, 3);
    if (grow.Full()) break;
    DList& join = grow.NewRoad();
    grow.Connect(left, join, 4);
    grow.Connect(right, join, 1 + i % 5);
    fork = &join;
  }
  return grow.Last();
}

// Layers double from the entry road up to the full width, so that every road of a layer can get
// its one way in from a road of the layer before; some roads then get a second, random, way on.
DList& Layered(Grower& grow, int roads) {
  std::mt19937 random(20240601);  // fixed, so that every run measures the same network
  std::uniform_int_distribution<std::int32_t> distance(1, 99);
  std::bernoulli_distribution second_connection(0.5);
  const std::size_t width = std::max<std::size_t>(2, static_cast<std::size_t>(std::sqrt(roads)));

  std::vector<DList*> layer{&grow.NewRoad()};
  while (!grow.Full()) {
    std::vector<DList*> open = layer;  // the roads of the layer with a free slot
    std::vector<DList*> next;
    const std::size_t next_width = std::min(2 * layer.size(), width);
    while (next.size() < next_width && !grow.Full()) {
      DList& road = grow.NewRoad();
      const std::size_t from =
          std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(random);
      grow.Connect(*open[from], road, distance(random));
      if (IsFork(*open[from])) {
        open[from] = open.back();
        open.pop_back();
      }
      next.push_back(&road);
    }
    for (DList* from : open) {
      if (!second_connection(random)) continue;
      DList* target = next[std::uniform_int_distribution<std::size_t>(0, next.size() - 1)(random)];
      if (target != from->left) grow.Connect(*from, *target, distance(random));
    }
    layer = std::move(next);
  }
  return grow.Last();
}

std::size_t CountReachable(const Network& network) {
  std::vector<bool> seen(network.roads.size() + 1, false);
  std::vector<const DList*> pending{network.FirstRoad};
  std::size_t count = 0;
  while (!pending.empty()) {
    const DList* road = pending.back();
    pending.pop_back();
    if (seen[road->number]) continue;
    seen[road->number] = true;
    ++count;
    if (road->left_dist != 0) pending.push_back(road->left);
    if (road->right_dist != 0) pending.push_back(road->right);
  }
  return count;
}

}  // namespace

const char* ShapeName(Shape shape) {
  switch (shape) {
    case Shape::kChain:
      return "chain";
    case Shape::kForks:
      return "forks";
    case Shape::kDiamonds:
      return "diamonds";
    case Shape::kLayered:
      return "layered";
  }
  return "";
}

DList& Generate(Network& network, Shape shape, int roads) {
  if (!network.roads.empty() || roads < 1) throw std::invalid_argument("needs an empty network");
  Grower grow(network, roads);
  DList* deepest = nullptr;
  switch (shape) {
    case Shape::kChain:
      deepest = &Chain(grow);
      break;
    case Shape::kForks:
      deepest = &Forks(grow);
      break;
    case Shape::kDiamonds:
      deepest = &Diamonds(grow);
      break;
    case Shape::kLayered:
      deepest = &Layered(grow, roads);
      break;
  }
  if (CountReachable(network) != network.roads.size()) {
    throw std::logic_error(std::string(ShapeName(shape)) + ": a road the entry road cannot reach");
  }
  return *deepest;
}
