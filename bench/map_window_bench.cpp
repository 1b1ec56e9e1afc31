// The road network's window through its real controls, off the screen where the side can: opening
// it (created, laid out, its tree filled and its picture first painted), with the steps of the
// search beside without them, painting its picture, and selecting the search's steps beside
// painting alone, on the built-in network and on generated ones of growing size with the route to
// their deepest road.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Unit2.h"
#include "application.h"
#include "application_settings.h"
#include "baselines.h"
#include "every_network.h"
#include "generated_networks.h"
#include "search_record.h"
#include "walks.h"
#include "window_actions.h"

namespace {

struct Subject {
  Network network;
  // The steps of the search to the deepest road, as the main window records them while the road
  // network's window is open.
  std::shared_ptr<const SearchRecord> record;
};

void Prepare(Subject& subject, DList& deepest) {
  Network& network = subject.network;
  ChooseStart(network, network.FirstRoad->name);
  auto record = std::make_shared<SearchRecord>();
  SearchRoute(network, network.StartRoad, deepest.name, record.get());
  subject.record = std::move(record);
}

double SecondsOf(const std::function<void()>& step) {
  const auto begin = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The measured step and its baseline take turns, each going first every other iteration, so that
// whatever the machine does meanwhile falls on both alike; after each, untimed, what undoes it.
// The benchmark's time is the measured step's; its counters are the baseline's time and the ratio.
void AgainstBaseline(
    benchmark::State& state, const std::string& baseline_name,
    const std::function<void()>& measured, const std::function<void()>& baseline,
    const std::function<void()>& after = [] {}) {
  double measured_total = 0;
  double baseline_total = 0;
  bool measured_first = true;
  for (auto _ : state) {
    double measured_step = 0;
    if (measured_first) {
      measured_step = SecondsOf(measured);
      after();
    }
    baseline_total += SecondsOf(baseline);
    after();
    if (!measured_first) {
      measured_step = SecondsOf(measured);
      after();
    }
    measured_total += measured_step;
    state.SetIterationTime(measured_step);
    measured_first = !measured_first;
  }
  state.counters[baseline_name] =
      benchmark::Counter(baseline_total * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = baseline_total > 0 ? measured_total / baseline_total : 0;
}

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

// As the main window opens it once it records its searches, the shown route carrying the steps of
// its search, beside the same route without them.
void OpenWithSteps(benchmark::State& state, Subject& subject) {
  const ShownRoute with_steps = RouteOfSearch(subject.network, subject.record);
  const ShownRoute without_steps = RouteOfSearch(subject.network);
  std::unique_ptr<MapWindow> window;
  const auto open = [&](const ShownRoute& route) {
    return [&window, &subject, &route] {
      window = std::make_unique<MapWindow>();
      window->form->Open(subject.network, route);
      window->AwaitPaint();
    };
  };
  AgainstBaseline(state, "without_steps_ms", open(with_steps), open(without_steps), [&] {
    window.reset();
    ProcessEvents();
  });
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

// A step of the search selected in the list as a user selects one, Down and Up in turn between
// two neighbouring steps: the step's moment replayed from the record, turned into the picture's
// marks with the shortest route, and painted; beside it, the same picture painted alone.
void SelectSteps(benchmark::State& state, Subject& subject, std::size_t step,
                 std::size_t neighbour) {
  MapWindow window;
  TForm2& form = *window.form;
  form.Open(subject.network, RouteOfSearch(subject.network, subject.record));
  window.AwaitPaint();
  bool at_step = false;
  AgainstBaseline(
      state, "paint_ms",
      [&] {
        at_step = !at_step;
        form.ListBox1->SetItemIndex(static_cast<int>(at_step ? step : neighbour));
        form.ListBox1Change();
        window.AwaitPaint();
      },
      [&] {
        form.PaintBox1->Invalidate();
        window.AwaitPaint();
      });
}

// A moment is replayed from the record's first step, so the last steps cost the most.
void FirstSteps(benchmark::State& state, Subject& subject) { SelectSteps(state, subject, 0, 1); }

void MiddleSteps(benchmark::State& state, Subject& subject) {
  const std::size_t middle = subject.record->size() / 2;
  SelectSteps(state, subject, middle, middle - 1);
}

void LastSteps(benchmark::State& state, Subject& subject) {
  const std::size_t last = subject.record->size() - 1;
  SelectSteps(state, subject, last, last - 1);
}

struct Measure {
  const char* name;
  void (*run)(benchmark::State&, Subject&);
  bool against_baseline;
};

const Measure kMeasures[] = {
    {"map_window/open", Open, false},
    {"map_window/open_with_steps", OpenWithSteps, true},
    {"map_window/show_again", ShowAgain, false},
    {"map_window/paint_as_opened", PaintAsOpened, false},
    {"map_window/paint_at_own_size", PaintAtOwnSize, false},
    {"map_window/step/first", FirstSteps, true},
    {"map_window/step/middle", MiddleSteps, true},
    {"map_window/step/last", LastSteps, true},
};

void Register() {
  for (const Measure& measure : kMeasures) {
    for (benchmark::internal::Benchmark* registered :
         RegisterOnEveryNetwork(measure.name, measure.run, Prepare, benchmark::kMillisecond)) {
      if (measure.against_baseline) registered->UseManualTime();
    }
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
