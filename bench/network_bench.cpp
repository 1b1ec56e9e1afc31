// What each command of the window asks of the road network, on the built-in network and on
// generated ones of growing size, with the fit of how its cost grows with the number of roads.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "add_road.h"
#include "every_network.h"
#include "generated_networks.h"
#include "route_text.h"
#include "walks.h"

namespace {

struct Subject {
  Network network;
  DList* deepest = nullptr;  // the far destination, and the road the add-road command extends
};

void Prepare(Subject& subject, DList& deepest) { subject.deepest = &deepest; }

void StartSelection(benchmark::State& state, Subject& subject) {
  Network& network = subject.network;
  const std::string start = network.FirstRoad->name;
  for (auto _ : state) {
    ChooseStart(network, start);
    std::vector<std::string> destinations = ReadRoadList(network.RoadList);
    benchmark::DoNotOptimize(destinations);
  }
}

void DestinationSelection(benchmark::State& state, Subject& subject) {
  Network& network = subject.network;
  ChooseStart(network, network.FirstRoad->name);
  for (auto _ : state) {
    if (!SearchRoute(network, network.StartRoad, subject.deepest->name)) {
      state.SkipWithError("the destination was not reached");
      break;
    }
  }
}

void Show(benchmark::State& state, Subject& subject) {
  Network& network = subject.network;
  ChooseStart(network, network.FirstRoad->name);
  SearchRoute(network, network.StartRoad, subject.deepest->name);
  for (auto _ : state) {
    std::string route = RouteText(network.RoadList);
    std::string total = std::to_string(network.TotalDistance);
    benchmark::DoNotOptimize(route);
    benchmark::DoNotOptimize(total);
  }
}

// Connects the deepest road to a road that does not exist yet, then takes both back untimed, so
// that every iteration sees the same network.
void AddNewRoad(benchmark::State& state, Subject& subject) {
  Network& network = subject.network;
  DList& road = *subject.deepest;
  if (!IsDeadEnd(road)) {
    state.SkipWithError("the deepest road is no dead end");
    return;
  }
  const std::string road_name = road.name;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    const AddRoadResult result = AddRoad(network, road_name, "新路", 20);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    if (result != AddRoadResult::kConnected) {
      state.SkipWithError("the new road was refused");
      break;
    }
    road.left_dist = 0;
    road.left = nullptr;
    network.roads_by_name.erase(network.roads.back().name);
    network.roads.pop_back();
  }
}

// Connects the deepest road back to the entry road: the cycle check has to walk from the entry
// road until it meets the deepest one. The refusal changes nothing.
void AddRoadClosingCycle(benchmark::State& state, Subject& subject) {
  Network& network = subject.network;
  const std::string road_name = subject.deepest->name;
  const std::string entry_name = network.FirstRoad->name;
  for (auto _ : state) {
    if (AddRoad(network, road_name, entry_name, 20) != AddRoadResult::kClosesCycle) {
      state.SkipWithError("the cycle was not refused");
      break;
    }
  }
}

struct Command {
  const char* name;
  void (*run)(benchmark::State&, Subject&);
  bool manual_time;
};

const Command kCommands[] = {
    {"start_selection", StartSelection, false},
    {"destination_selection", DestinationSelection, false},
    {"show", Show, false},
    {"add_road/new", AddNewRoad, true},
    {"add_road/closing_cycle", AddRoadClosingCycle, false},
};

void Register() {
  for (const Command& command : kCommands) {
    for (benchmark::internal::Benchmark* registered :
         RegisterOnEveryNetwork(command.name, command.run, Prepare, benchmark::kMicrosecond)) {
      if (command.manual_time) registered->UseManualTime();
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
