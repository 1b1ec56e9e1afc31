#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console's table, then a table of each benchmark's counter kRatio, the median of the
// repetitions when there are several: a benchmark "COMMAND/SHAPE/ROADS" is the row
// "COMMAND/SHAPE" in the column "ROADS".
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  static constexpr const char* kRatio = "ratio";
  // Ratios above this are marked.
  static constexpr double kGoal = 1.10;

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::map<std::string, std::map<std::string, double>> rows_;
  int repetitions_ = 1;
};
