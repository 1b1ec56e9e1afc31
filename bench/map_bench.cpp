// Laying out the picture of the network: the whole network, and the view the window draws of it
// (the whole of it up to a few hundred roads, else the route and the roads next to it), on the
// built-in network and on generated ones of growing size, with the fit of how the cost grows.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

Subject& BuiltIn() {
  static Subject subject;
  if (subject.roads.empty()) {
    BuildNetwork(subject.network, [](const std::string&) {});
    SearchDeepest(subject, "中山路");
  }
  return subject;
}

// Each network is grown once: growing checks every connection for a cycle.
Subject& Generated(Shape shape, int roads) {
  static std::map<std::pair<Shape, int>, std::unique_ptr<Subject>> cache;
  std::unique_ptr<Subject>& subject = cache[{shape, roads}];
  if (!subject) {
    subject = std::make_unique<Subject>();
    SearchDeepest(*subject, Generate(subject->network, shape, roads).name);
  }
  return *subject;
}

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

const Shape kShapes[] = {Shape::kChain, Shape::kForks, Shape::kDiamonds, Shape::kLayered};

void Register() {
  for (const Picture& picture : kPictures) {
    const std::string prefix = std::string(picture.name) + "/";
    benchmark::RegisterBenchmark((prefix + "built_in").c_str(), [run = picture.run](
                                                                    benchmark::State& state) {
      run(state, BuiltIn());
    })->Unit(benchmark::kMicrosecond);
    for (const Shape shape : kShapes) {
      const auto on_generated = [run = picture.run, shape](benchmark::State& state) {
        const int roads = static_cast<int>(state.range(0));
        run(state, Generated(shape, roads));
        state.SetComplexityN(roads);
      };
      benchmark::RegisterBenchmark((prefix + ShapeName(shape)).c_str(), on_generated)
          ->RangeMultiplier(10)
          ->Range(100, 10000)
          ->Complexity(benchmark::oN)
          ->Unit(benchmark::kMicrosecond);
    }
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
