// Laying out the picture of the network: the whole network, and the view the window draws of it
// (the whole of it up to a few hundred roads, else the route and the roads next to it), on the
// built-in network and on generated ones of growing size, with the fit of how the cost grows.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "every_network.h"
#include "generated_networks.h"
#include "map_view.h"
#include "network_map.h"
#include "walks.h"

namespace {

// As a 16-pixel font measures: a Chinese character 16 wide, any other 8.
double TextWidth(const std::string& text) {
  double width = 0;
  for (const unsigned char byte : text) {
    if (byte < 0x80) width += 8;
    if (byte >= 0xE0) width += 16;  // the lead byte of a three-byte character
  }
  return width;
}

// A network with the route to its deepest road searched, as the window holds it after 顯示.
struct Subject {
  Network network;
  std::vector<const DList*> roads;
};

void SearchDeepest(Subject& subject, const std::string& deepest) {
  Network& network = subject.network;
  ChooseStart(network, network.FirstRoad->name);
  SearchRoute(network, network.StartRoad, deepest);
  for (const DList& road : network.roads) subject.roads.push_back(&road);
}

void Prepare(Subject& subject, DList& deepest) { SearchDeepest(subject, deepest.name); }

const MapMetrics kMetrics{TextWidth, 16};

void Whole(benchmark::State& state, Subject& subject) {
  const MapRoute route = RouteOf(subject.network);
  for (auto _ : state) {
    MapLayout layout = LayoutMap(subject.roads, route, kMetrics);
    benchmark::DoNotOptimize(layout);
  }
}

void View(benchmark::State& state, Subject& subject) {
  const MapRoute route = RouteOf(subject.network);
  for (auto _ : state) {
    MapLayout layout = LayoutNetworkMap(subject.network, route, kMetrics);
    benchmark::DoNotOptimize(layout);
  }
}

// The grid that finds what is in view, made for each layout the window shows.
void Index(benchmark::State& state, Subject& subject) {
  const MapLayout layout = LayoutNetworkMap(subject.network, RouteOf(subject.network), kMetrics);
  for (auto _ : state) {
    MapIndex index(layout);
    benchmark::DoNotOptimize(index);
  }
}

// What a window of 640 x 580 at the picture's own size shows, about the route's start, as each
// paint asks.
void FindInView(benchmark::State& state, Subject& subject) {
  const MapLayout layout = LayoutNetworkMap(subject.network, RouteOf(subject.network), kMetrics);
  const MapIndex index(layout);
  const MapRect& start = layout.roads[layout.route_start].box;
  const MapRect view{start.x - 320, start.y - 290, 640, 580};
  MapIndex::Found found;
  for (auto _ : state) {
    index.Find(view, found);
    benchmark::DoNotOptimize(found);
  }
}

struct Picture {
  const char* name;
  void (*run)(benchmark::State&, Subject&);
};

const Picture kPictures[] = {{"layout/whole", Whole},
                             {"layout/view", View},
                             {"view/index", Index},
                             {"view/find_in_view", FindInView}};

void Register() {
  for (const Picture& picture : kPictures) {
    RegisterOnEveryNetwork(picture.name, picture.run, Prepare, benchmark::kMicrosecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Register();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
