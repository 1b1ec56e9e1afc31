// What each command costs as the user sees it, through the real window (on Qt's offscreen
// platform, or the native controls under Wine): the handler, the network work and the controls it
// fills, with the events that follow it. Beside each, step for step, the bare toolkit doing the
// same visible work in a window of its own, and the ratio of the two, which the output ends with.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Unit1.h"
#include "application.h"
#include "application_settings.h"
#include "baselines.h"
#include "generated_networks.h"
#include "ratio_reporter.h"
#include "window_actions.h"

namespace {

struct WindowSubject {
  std::unique_ptr<TForm1> form = MakeForm<TForm1>();
  AnsiString deepest;  // the far destination, and the road the add-road command extends
};

// Types one add-road command into the window and presses the button.
void AddRoadThroughWindow(TForm1& form, const AnsiString& road, const AnsiString& target,
                          std::int32_t distance) {
  Fill(*form.Edit1, road);
  Fill(*form.Edit2, target);
  Fill(*form.Edit3, std::to_string(distance));
  Press(*form.Button2);
}

// Builds a generated network in the window the only way a user can: one add-road command a
// connection, hung from the built-in dead end 中山路, each road connected before it goes on.
void Replay(TForm1& form, const Network& generated) {
  AddRoadThroughWindow(form, "中山路", generated.FirstRoad->name, 1);
  std::vector<const DList*> pending{generated.FirstRoad};
  std::set<const DList*> reached{generated.FirstRoad};
  for (std::size_t next = 0; next < pending.size(); ++next) {
    const DList& road = *pending[next];
    for (const auto& [distance, target] :
         {std::pair{road.left_dist, road.left}, std::pair{road.right_dist, road.right}}) {
      if (distance == 0) continue;
      AddRoadThroughWindow(form, road.name, target->name, distance);
      if (reached.insert(target).second) pending.push_back(target);
    }
  }
}

// A shown window holding the network of that shape and size; 0 roads is the built-in network.
std::unique_ptr<WindowSubject> NewSubject(Shape shape, int roads) {
  auto subject = std::make_unique<WindowSubject>();
  subject->form->Show();
  if (roads == 0) {
    subject->deepest = "中山路";
  } else {
    Network generated;
    subject->deepest = Generate(generated, shape, roads).name;
    Replay(*subject->form, generated);
  }
  ProcessEvents();  // its first painting is no command's
  return subject;
}

// The entry of the far destination once a start is chosen. The layered network's deepest road is
// beyond what a start selection lists; there the destination listed last stands for it.
int FarDestination(WindowSubject& subject) {
  const TForm1& form = *subject.form;
  const int deepest = FindEntry(*form.ComboBox2, subject.deepest);
  return deepest >= 0 ? deepest : EntryCount(*form.ComboBox2) - 1;
}

// What the program shows on a subject, read from its window once, for the bare window to show.
struct Shown {
  AnsiString start;                      // the start selection's
  std::vector<AnsiString> destinations;  // of the start selection
  int destination = -1;                  // the far destination's entry
  AnsiString route;
  AnsiString total;
};

Shown ReadShown(WindowSubject& subject) {
  TForm1& form = *subject.form;
  Shown shown;
  Pick(*form.ComboBox1, 0);
  shown.start = form.ComboBox1->Text();
  shown.destinations = ReadRoadList(form.RoadNetwork().RoadList);
  shown.destination = FarDestination(subject);
  Pick(*form.ComboBox2, shown.destination);
  Press(*form.RadioButton2);
  Press(*form.Button3);
  shown.route = form.Memo1->Text();
  shown.total = form.Edit4->Text();
  return shown;
}

struct BareSubject {
  BareSubject(Shown shown, const AnsiString& deepest)
      : shown(std::move(shown)), deepest(deepest), window(this->shown.start) {}

  Shown shown;
  AnsiString deepest;
  BareWindow window;
};

using Size = std::pair<Shape, int>;

// The windows of one size at a time, as a user has one window: a benchmark's measurements do not
// depend on how many windows the benchmarks before it left. main closes them while the toolkit is
// whole.
struct Windows {
  Size size{Shape::kChain, -1};
  std::unique_ptr<BareSubject> bare;
  std::unique_ptr<WindowSubject> program;
};

Windows& Current() {
  static Windows windows;
  return windows;
}

Windows& WindowsOf(Size size) {
  Windows& windows = Current();
  if (windows.size != size) {
    windows.bare.reset();
    windows.program.reset();
    ProcessEvents();  // the closed windows' deferred deletions
    windows.size = size;
    windows.program = NewSubject(size.first, size.second);
    windows.bare =
        std::make_unique<BareSubject>(ReadShown(*windows.program), windows.program->deepest);
    ProcessEvents();
  }
  return windows;
}

WindowSubject& Subject(Size size) { return *WindowsOf(size).program; }

BareSubject& Bare(Size size) { return *WindowsOf(size).bare; }

// The add-road command grows its network, so each repetition starts from a window of its own with
// the same number of roads.
WindowSubject& FreshSubject(Size size) {
  Windows& windows = WindowsOf(size);
  windows.program.reset();
  windows.program = NewSubject(size.first, size.second);
  return *windows.program;
}

// One step of a command and the same visible work on the bare toolkit, each with the events that
// follow it, and the windows they work in.
struct Steps {
  std::function<void()> program;
  std::function<void()> bare;
  TForm* form;
  BareWindow* bare_window;
};

Steps StartSelection(Size size) {
  TForm1& form = *Subject(size).form;
  BareSubject& bare = Bare(size);
  return {[&form] { Pick(*form.ComboBox1, 0); },
          [&bare] { bare.window.SelectStart(bare.shown.destinations); }, &form, &bare.window};
}

Steps DestinationSelection(Size size) {
  WindowSubject& subject = Subject(size);
  TForm1& form = *subject.form;
  Pick(*form.ComboBox1, 0);
  const int far = FarDestination(subject);
  BareSubject& bare = Bare(size);
  bare.window.SelectStart(bare.shown.destinations);
  return {[&form, far] { Pick(*form.ComboBox2, far); },
          [&bare] { bare.window.ChooseDestination(bare.shown.destination); }, &form, &bare.window};
}

Steps Show(Size size) {
  WindowSubject& subject = Subject(size);
  TForm1& form = *subject.form;
  Pick(*form.ComboBox1, 0);
  Pick(*form.ComboBox2, FarDestination(subject));
  Press(*form.RadioButton2);
  BareSubject& bare = Bare(size);
  return {[&form] { Press(*form.Button3); },
          [&bare] { bare.window.ShowRoute(bare.shown.route, bare.shown.total); }, &form,
          &bare.window};
}

// Every step adds one more road after the last: the network grows by the pairs of a repetition.
Steps AddNewRoad(Size size) {
  WindowSubject& subject = FreshSubject(size);
  TForm1& form = *subject.form;
  BareSubject& bare = Bare(size);
  auto bare_deepest = std::make_shared<AnsiString>(bare.deepest);
  return {[&subject, &form] {
            const AnsiString road = subject.deepest + "之一";
            AddRoadThroughWindow(form, subject.deepest, road, 20);
            subject.deepest = road;
          },
          [&bare, bare_deepest] {
            const AnsiString road = *bare_deepest + "之一";
            bare.window.AddRoad(*bare_deepest, road, "20");
            *bare_deepest = road;
          },
          &form, &bare.window};
}

double SecondsOf(const std::function<void()>& step, const std::function<void()>& activate) {
  activate();
  const auto begin = std::chrono::steady_clock::now();
  step();
  ProcessEvents();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The program's step and the bare one take turns, each going first every other iteration, from
// one repetition to the next too, so that whatever the machine does meanwhile falls on both alike;
// each in its window made active first, untimed. The benchmark's time is the program's; its
// counters are the bare toolkit's time and the ratio of the two.
void Measure(benchmark::State& state, const Steps& steps) {
  const std::function<void()> activate_program = [&steps] { Activate(*steps.form); };
  const std::function<void()> activate_bare = [&steps] { steps.bare_window->Activate(); };
  double program = 0;
  double bare = 0;
  static bool program_first = true;
  for (auto _ : state) {
    double program_step = 0;
    if (program_first) program_step = SecondsOf(steps.program, activate_program);
    bare += SecondsOf(steps.bare, activate_bare);
    if (!program_first) program_step = SecondsOf(steps.program, activate_program);
    program += program_step;
    state.SetIterationTime(program_step);
    program_first = !program_first;
  }
  state.counters["bare_ms"] = benchmark::Counter(bare * 1e3, benchmark::Counter::kAvgIterations);
  state.counters[RatioReporter::kRatio] = bare > 0 ? program / bare : 0;
}

// How many pairs of steps a repetition takes: a number of its own, or, for a show on a side whose
// memo lays the route out slowly (kSlowRouteLayout), as many as fill a time of the program's
// steps, at least one.
enum class Pairs { kCounted, kTimed };
constexpr int kPairsBuiltIn = 200;
constexpr int kPairs = 50;
constexpr double kPairsSeconds = 0.2;

struct Command {
  const char* name;
  Steps (*steps)(Size);
  Pairs pairs;
};

const Command kCommands[] = {
    {"start_selection", StartSelection, Pairs::kCounted},
    {"destination_selection", DestinationSelection, Pairs::kCounted},
    {"show", Show, kSlowRouteLayout ? Pairs::kTimed : Pairs::kCounted},
    {"add_road", AddNewRoad, Pairs::kCounted},
};

void SetPairs(benchmark::internal::Benchmark& benchmark, Pairs pairs, int counted) {
  if (pairs == Pairs::kCounted) {
    benchmark.Iterations(counted);
  } else {
    benchmark.MinTime(kPairsSeconds);
  }
}

const Shape kShapes[] = {Shape::kChain, Shape::kForks, Shape::kDiamonds, Shape::kLayered};

void Register() {
  for (const Command& command : kCommands) {
    const std::string prefix = std::string(command.name) + "/";
    SetPairs(*benchmark::RegisterBenchmark((prefix + "built_in").c_str(),
                                           [steps = command.steps](benchmark::State& state) {
                                             Measure(state, steps({Shape::kChain, 0}));
                                           })
                  ->UseManualTime()
                  ->Unit(benchmark::kMillisecond),
             command.pairs, kPairsBuiltIn);
    for (const Shape shape : kShapes) {
      SetPairs(
          *benchmark::RegisterBenchmark((prefix + ShapeName(shape)).c_str(),
                                        [steps = command.steps, shape](benchmark::State& state) {
                                          const int roads = static_cast<int>(state.range(0));
                                          Measure(state, steps({shape, roads}));
                                          state.SetComplexityN(roads);
                                        })
               ->RangeMultiplier(10)
               ->Range(100, 10000)
               ->Complexity(benchmark::oN)
               ->UseManualTime()
               ->Unit(benchmark::kMillisecond),
          command.pairs, kPairs);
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
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  Current() = Windows{};
  return 0;
}
