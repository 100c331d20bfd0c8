// Shared by the benchmark programs: the fastest-of-repetitions statistic and a console
// reporter that also records each run's CPU time per call for the ratio tables.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Interference from other work on the machine only ever adds time, so the fastest
// of the repetitions is the steadiest estimate of a call's own cost.
inline double fastestRun(const std::vector<double>& v) {
  double m = v.empty() ? 0 : v[0];
  for (double x : v)
    if (x < m) m = x;
  return m;
}

// The console output, and each run's CPU time per call in nanoseconds for the table.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> nanos;  // "name/arg"

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "min") continue;
      double scale = 1;
      switch (r.time_unit) {
        case benchmark::kNanosecond: scale = 1; break;
        case benchmark::kMicrosecond: scale = 1e3; break;
        case benchmark::kMillisecond: scale = 1e6; break;
        case benchmark::kSecond: scale = 1e9; break;
      }
      nanos[r.run_name.function_name + "/" + r.run_name.args] = r.GetAdjustedCPUTime() * scale;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The recorded time of run "name/arg" in nanoseconds, -1 when there is none.
  double get(const std::string& name, std::int64_t arg) const {
    auto it = nanos.find(name + "/" + std::to_string(arg));
    return it == nanos.end() ? -1 : it->second;
  }
};

// Runs the registered benchmarks in random order, aggregates only, with `repetitions`
// repetitions (0: each benchmark's own) of at least `minTime` seconds, then prints the
// ratio table. Flags on the command line come after these defaults and win. Returns
// main's exit status.
inline int runBenchmarks(int argc, char** argv, int repetitions, const char* minTime,
                         void (*printTable)(const RecordingReporter&)) {
  std::vector<std::string> defaults = {"--benchmark_enable_random_interleaving=true",
                                       "--benchmark_report_aggregates_only=true",
                                       std::string("--benchmark_min_time=") + minTime};
  if (repetitions > 0) defaults.push_back("--benchmark_repetitions=" + std::to_string(repetitions));
  std::vector<char*> args = {argv[0]};
  for (std::string& a : defaults) args.push_back(a.data());
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printTable(reporter);
  benchmark::Shutdown();
  return 0;
}
