#include "ratio_reporter.h"

#include <cstdio>
#include <set>
#include <utility>

namespace {

// A run that stopped with an error has no figures to compare. Google Benchmark 1.8 (Debian 13)
// replaced the flag of 1.7 (Debian 12) by the reason the run was skipped.
template <typename Run>
bool Stopped(const Run& run) {
  if constexpr (requires { run.error_occurred; }) {
    return run.error_occurred;
  } else {
    return run.skipped != decltype(run.skipped){};
  }
}

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    const auto ratio = run.counters.find(kRatio);
    if (Stopped(run) || ratio == run.counters.end()) continue;
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
    if (!median && !single) continue;
    repetitions_ = static_cast<int>(run.repetitions);
    rows_[run.run_name.function_name][run.run_name.args] = ratio->second;
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  if (rows_.empty()) return;
  std::set<std::pair<std::size_t, std::string>> columns;  // by length first: numbers in order
  for (const auto& [_, ratios] : rows_) {
    for (const auto& [column, _] : ratios) columns.insert({column.size(), column});
  }
  const std::string basis = repetitions_ > 1
                                ? "medians of " + std::to_string(repetitions_) + " repetitions"
                                : "one run each";
  std::printf("\nthe program's time over the bare toolkit's for the same work (%s)\n",
              basis.c_str());
  std::printf("%-32s", "command/shape");
  for (const auto& [_, column] : columns) std::printf(" %8s", column.c_str());
  std::printf("\n");
  int above = 0;
  int all = 0;
  for (const auto& [row, ratios] : rows_) {
    std::printf("%-32s", row.c_str());
    for (const auto& [_, column] : columns) {
      const auto ratio = ratios.find(column);
      if (ratio == ratios.end()) {
        std::printf(" %8s", "");
        continue;
      }
      ++all;
      const bool over = ratio->second > kGoal;
      above += over ? 1 : 0;
      std::printf(" %7.2f%c", ratio->second, over ? '*' : ' ');
    }
    std::printf("\n");
  }
  std::printf("* above %.2f: %d of %d\n", kGoal, above, all);
}
