// What each command costs as the user sees it, through the real window on Qt's offscreen platform:
// the handler, the network work and the widgets it fills, with the events that follow it.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QtGlobal>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Unit1.h"
#include "application.h"
#include "application_settings.h"
#include "generated_networks.h"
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

// The windows the benchmarks measure, each built once; main closes them while Qt is still whole.
std::map<std::pair<Shape, int>, std::unique_ptr<WindowSubject>>& Windows() {
  static std::map<std::pair<Shape, int>, std::unique_ptr<WindowSubject>> windows;
  return windows;
}

WindowSubject& Subject(Shape shape, int roads) {
  std::unique_ptr<WindowSubject>& subject = Windows()[{shape, roads}];
  if (!subject) {
    subject = std::make_unique<WindowSubject>();
    subject->form->Show();
    Network generated;
    subject->deepest = Generate(generated, shape, roads).name;
    Replay(*subject->form, generated);
  }
  return *subject;
}

// The built-in network is the one a new window starts with; it is kept under size 0.
WindowSubject& BuiltIn() {
  std::unique_ptr<WindowSubject>& subject = Windows()[{Shape::kChain, 0}];
  if (!subject) {
    subject = std::make_unique<WindowSubject>();
    subject->form->Show();
    subject->deepest = "中山路";
  }
  return *subject;
}

void StartSelection(benchmark::State& state, WindowSubject& subject) {
  TForm1& form = *subject.form;
  for (auto _ : state) {
    Pick(*form.ComboBox1, 0);
    ProcessEvents();
  }
}

void DestinationSelection(benchmark::State& state, WindowSubject& subject) {
  TForm1& form = *subject.form;
  Pick(*form.ComboBox1, 0);
  const int deepest = FindEntry(*form.ComboBox2, subject.deepest);
  for (auto _ : state) {
    Pick(*form.ComboBox2, deepest);
    ProcessEvents();
  }
}

void Show(benchmark::State& state, WindowSubject& subject) {
  TForm1& form = *subject.form;
  Pick(*form.ComboBox1, 0);
  Pick(*form.ComboBox2, FindEntry(*form.ComboBox2, subject.deepest));
  Press(*form.RadioButton2);
  for (auto _ : state) {
    Press(*form.Button3);
    ProcessEvents();
  }
}

// Every iteration adds one more road after the last, so the network grows by the few iterations.
void AddNewRoad(benchmark::State& state, WindowSubject& subject) {
  TForm1& form = *subject.form;
  for (auto _ : state) {
    const AnsiString road = subject.deepest + "之一";
    AddRoadThroughWindow(form, subject.deepest, road, 20);
    ProcessEvents();
    subject.deepest = road;
  }
}

struct Command {
  const char* name;
  void (*run)(benchmark::State&, WindowSubject&);
};

const Command kCommands[] = {
    {"window/start_selection", StartSelection},
    {"window/destination_selection", DestinationSelection},
    {"window/show", Show},
    {"window/add_road", AddNewRoad},
};

const Shape kShapes[] = {Shape::kChain, Shape::kForks, Shape::kDiamonds, Shape::kLayered};

void Register() {
  for (const Command& command : kCommands) {
    const std::string prefix = std::string(command.name) + "/";
    benchmark::RegisterBenchmark(
        (prefix + "built_in").c_str(),
        [run = command.run](benchmark::State& state) { run(state, BuiltIn()); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(200);
    for (const Shape shape : kShapes) {
      benchmark::RegisterBenchmark((prefix + ShapeName(shape)).c_str(),
                                   [run = command.run, shape](benchmark::State& state) {
                                     const int roads = static_cast<int>(state.range(0));
                                     run(state, Subject(shape, roads));
                                     state.SetComplexityN(roads);
                                   })
          ->RangeMultiplier(10)
          ->Range(100, 10000)
          ->Complexity(benchmark::oN)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(50);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication application(argc, argv);
  ApplyProgramSettings(application);
  Application->Initialize();
  Register();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Windows().clear();
  return 0;
}
