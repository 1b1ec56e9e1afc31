// The road network's window through its real controls, off the screen where the side can: opening
// it (created, laid out, its tree filled and its picture first painted) and painting its picture,
// plainly and with a step of a search marked, on the built-in network and on generated ones of
// growing size with the route to their deepest road.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Unit2.h"
#include "application.h"
#include "application_settings.h"
#include "baselines.h"
#include "every_network.h"
#include "generated_networks.h"
#include "search_marks.h"
#include "search_moment.h"
#include "shortest_route.h"
#include "walks.h"
#include "window_actions.h"

namespace {

struct Subject {
  Network network;
};

void SearchDeepest(Network& network, const std::string& deepest) {
  ChooseStart(network, network.FirstRoad->name);
  SearchRoute(network, network.StartRoad, deepest);
}

void Prepare(Subject& subject, DList& deepest) { SearchDeepest(subject.network, deepest.name); }

// The window with its paints counted, so that a measurement waits for the paint it times.
struct MapWindow {
  std::unique_ptr<TForm2> form = MakeForm<TForm2>();
  int paints = 0;

  MapWindow() {
    form->PaintBox1->OnPaint = [this](TCanvas& canvas) {
      ++paints;
      form->PaintBox1Paint(canvas);
    };
  }

  void AwaitPaint() {
    const int before = paints;
    while (paints == before) ProcessEvents();
  }
};

// As the main window opens it: shown, then given the network, then painted.
void Open(benchmark::State& state, Subject& subject) {
  const ShownRoute route = RouteOfSearch(subject.network);
  for (auto _ : state) {
    auto window = std::make_unique<MapWindow>();
    window->form->Show();
    window->form->ShowNetwork(subject.network, route);
    window->AwaitPaint();
    state.PauseTiming();
    window.reset();
    ProcessEvents();
    state.ResumeTiming();
  }
}

// What each command of the main window costs while the window is open: the network laid out and
// listed again, and painted.
void ShowAgain(benchmark::State& state, Subject& subject) {
  MapWindow window;
  window.form->Show();
  const ShownRoute route = RouteOfSearch(subject.network);
  window.form->ShowNetwork(subject.network, route);
  window.AwaitPaint();
  for (auto _ : state) {
    window.form->ShowNetwork(subject.network, route);
    window.AwaitPaint();
  }
}

void PaintAsOpened(benchmark::State& state, Subject& subject) {
  MapWindow window;
  window.form->Show();
  window.form->ShowNetwork(subject.network, RouteOfSearch(subject.network));
  window.AwaitPaint();
  for (auto _ : state) {
    window.form->PaintBox1->Invalidate();
    window.AwaitPaint();
  }
}

// At the picture's own size, where every name is drawn, on the route's start.
void PaintAtOwnSize(benchmark::State& state, Subject& subject) {
  MapWindow window;
  window.form->Show();
  window.form->ShowNetwork(subject.network, RouteOfSearch(subject.network));
  while (window.form->Viewport().zoom < 1) {
    TKey key = vkEqual;
    window.form->FormKeyDown(key, TShiftState() << ssCtrl);
  }
  window.AwaitPaint();
  for (auto _ : state) {
    window.form->PaintBox1->Invalidate();
    window.AwaitPaint();
  }
}

// The search at its end as a moment: the route it left as the route so far, its roads passed, the
// branches its last walk deferred waiting.
SearchMoment AtTheEnd(const Network& network) {
  SearchMoment moment;
  const DList* road = &OwnRoad(network, *network.RouteStart);
  moment.roads.push_back(road);
  for (const RouteLeg& leg : network.RouteLegs) {
    moment.legs.push_back(leg);
    road = SlotTarget(*leg.road, leg.slot);
    moment.roads.push_back(road);
  }
  moment.current = road;
  moment.passed = moment.roads;
  for (const DeferredBranch& branch : network.Deferred) {
    moment.deferred.push_back({branch.road, branch.fork_road, branch.slot, branch.sofar});
  }
  return moment;
}

// A step of a search played back: its moment and the shortest route turned into the picture's
// marks, and painted, as opened.
void PaintAStep(benchmark::State& state, Subject& subject) {
  MapWindow window;
  window.form->Show();
  window.form->ShowNetwork(subject.network, RouteOfSearch(subject.network));
  window.AwaitPaint();
  const SearchMoment moment = AtTheEnd(subject.network);
  const std::optional<ShortestRoute> shortest =
      FindShortestRoute(subject.network, subject.network.StartRoad, moment.current->name);
  for (auto _ : state) {
    window.form->ShowSearchMarks(
        SearchMarksOf(window.form->Layout(), &moment, shortest ? &*shortest : nullptr));
    window.AwaitPaint();
  }
}

struct Measure {
  const char* name;
  void (*run)(benchmark::State&, Subject&);
};

const Measure kMeasures[] = {
    {"map_window/open", Open},
    {"map_window/show_again", ShowAgain},
    {"map_window/paint_as_opened", PaintAsOpened},
    {"map_window/paint_at_own_size", PaintAtOwnSize},
    {"map_window/paint_a_step", PaintAStep},
};

void Register() {
  for (const Measure& measure : kMeasures) {
    RegisterOnEveryNetwork(measure.name, measure.run, Prepare, benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  DrawOffscreen();
  TApplication application(argc, argv);
  ApplyProgramSettings(application);
  Application->Initialize();
  Register();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
