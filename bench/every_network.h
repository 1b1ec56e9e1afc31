#pragma once

// What the benchmarks run on: the built-in network, and each generated shape at 100, 1,000 and
// 10,000 roads, with a subject of the benchmark's own made once for each (growing a network checks
// every connection for a cycle, which makes it far slower than any command); and a measurement
// registered on all of them, with the fit of how its cost grows with the number of roads.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "generated_networks.h"
#include "network.h"

// The subject of the built-in network, given its last road, the deepest, once.
template <typename Subject>
Subject& BuiltInSubject(void (*prepare)(Subject&, DList& deepest)) {
  static std::unique_ptr<Subject> subject;
  if (!subject) {
    subject = std::make_unique<Subject>();
    BuildNetwork(subject->network, [](const std::string&) {});
    prepare(*subject, subject->network.roads.back());
  }
  return *subject;
}

// The subject of a generated network, given its deepest road, once for each shape and size.
template <typename Subject>
Subject& GeneratedSubject(Shape shape, int roads, void (*prepare)(Subject&, DList& deepest)) {
  static std::map<std::pair<Shape, int>, std::unique_ptr<Subject>> cache;
  std::unique_ptr<Subject>& subject = cache[{shape, roads}];
  if (!subject) {
    subject = std::make_unique<Subject>();
    prepare(*subject, Generate(subject->network, shape, roads));
  }
  return *subject;
}

// NAME/built_in and NAME/SHAPE/ROADS for each shape, each measure(state, subject) in unit; the
// registrations, for what else a benchmark sets.
template <typename Subject>
std::vector<benchmark::internal::Benchmark*> RegisterOnEveryNetwork(
    const std::string& name, void (*measure)(benchmark::State&, Subject&),
    void (*prepare)(Subject&, DList& deepest), benchmark::TimeUnit unit) {
  std::vector<benchmark::internal::Benchmark*> registered;
  registered.push_back(benchmark::RegisterBenchmark(
      (name + "/built_in").c_str(),
      [measure, prepare](benchmark::State& state) { measure(state, BuiltInSubject(prepare)); }));
  for (const Shape shape : {Shape::kChain, Shape::kForks, Shape::kDiamonds, Shape::kLayered}) {
    registered.push_back(
        benchmark::RegisterBenchmark((name + "/" + ShapeName(shape)).c_str(),
                                     [measure, prepare, shape](benchmark::State& state) {
                                       const int roads = static_cast<int>(state.range(0));
                                       measure(state, GeneratedSubject(shape, roads, prepare));
                                       state.SetComplexityN(roads);
                                     })
            ->RangeMultiplier(10)
            ->Range(100, 10000)
            ->Complexity(benchmark::oN));
  }
  for (benchmark::internal::Benchmark* benchmark : registered) benchmark->Unit(unit);
  return registered;
}
