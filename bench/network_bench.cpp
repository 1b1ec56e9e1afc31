// What each command of the window asks of the road network, on the built-in network and on
// generated ones of growing size, with the fit of how its cost grows with the number of roads;
// and, each as a ratio to the route search as the destination selection makes it, the search
// recording its steps and the exact shortest route.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "add_road.h"
#include "every_network.h"
#include "generated_networks.h"
#include "route_text.h"
#include "search_record.h"
#include "shortest_route.h"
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

double SecondsOf(const std::function<void()>& step) {
  const auto begin = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The measured step and the route search that is its baseline take turns, each going first every
// other iteration, so that whatever the machine does meanwhile falls on both alike. The
// benchmark's time is the measured step's; its counters are the search's time and the ratio.
void AgainstTheSearch(benchmark::State& state, Subject& subject,
                      const std::function<void()>& measured) {
  Network& network = subject.network;
  ChooseStart(network, network.FirstRoad->name);
  const std::string destination = subject.deepest->name;
  bool reached = true;
  const std::function<void()> search = [&] {
    reached = SearchRoute(network, network.StartRoad, destination) && reached;
  };
  double measured_total = 0;
  double search_total = 0;
  bool measured_first = true;
  for (auto _ : state) {
    double measured_step = 0;
    if (measured_first) measured_step = SecondsOf(measured);
    search_total += SecondsOf(search);
    if (!measured_first) measured_step = SecondsOf(measured);
    measured_total += measured_step;
    state.SetIterationTime(measured_step);
    measured_first = !measured_first;
  }
  if (!reached) state.SkipWithError("the destination was not reached");
  state.counters["search_us"] =
      benchmark::Counter(search_total * 1e6, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = search_total > 0 ? measured_total / search_total : 0;
}

// The same search with its record kept, one record for every search as a window would keep it.
void RecordedSearch(benchmark::State& state, Subject& subject) {
  Network& network = subject.network;
  const std::string destination = subject.deepest->name;
  SearchRecord record;
  bool reached = true;
  AgainstTheSearch(state, subject, [&] {
    reached = SearchRoute(network, network.StartRoad, destination, &record) && reached;
    benchmark::DoNotOptimize(record.data());
  });
  if (!reached) state.SkipWithError("the destination was not reached");
}

void ShortestRouteSearch(benchmark::State& state, Subject& subject) {
  Network& network = subject.network;
  const std::string destination = subject.deepest->name;
  bool reached = true;
  AgainstTheSearch(state, subject, [&] {
    std::optional<ShortestRoute> route = FindShortestRoute(network, network.StartRoad, destination);
    reached = route.has_value() && reached;
    benchmark::DoNotOptimize(route);
  });
  if (!reached) state.SkipWithError("the destination was not reached");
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
    {"destination_selection/recorded", RecordedSearch, true},
    {"shortest_route", ShortestRouteSearch, true},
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
