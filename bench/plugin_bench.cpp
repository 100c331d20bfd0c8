// The plugin's start-up (registration, settings, the Bernoulli table) and one 16-digit
// method call as the host makes it: an entry, a computation, the display read back.
#include <benchmark/benchmark.h>

#include <cstring>

#include "calculator/methods.h"
#include "calculator/state.h"
#include "host/host_services.h"
#include "calculator/plugin_entry.h"

namespace {

// A host with no operations: registration and messages do nothing, so the timing is the
// plugin's own work.
HostProc TESSAN_HOST_CALL noOperations(const char*) { return nullptr; }

HostStringRecord* hostText(const char* text) {
  static char buffer[64];
  static HostStringRecord record{0, buffer};
  std::strncpy(buffer + 1, text, sizeof buffer - 2);
  return &record;
}

void StartUp(benchmark::State& state) {
  hostSetResolver(noOperations);
  for (auto _ : state) {
    pluginEntry();
    benchmark::DoNotOptimize(theNumber[0]);
  }
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond);

void BernoulliTable(benchmark::State& state) {
  for (auto _ : state) fillMainBernoulliTable();
}
BENCHMARK(BernoulliTable)->Unit(benchmark::kMillisecond);

void SquareRootCall(benchmark::State& state) {
  hostSetResolver(noOperations);
  pluginEntry();
  HostString two = hostText("2");
  for (auto _ : state) {
    KxInput(two);
    Kxsqrtx();
    benchmark::DoNotOptimize(KxOutput());
  }
}
BENCHMARK(SquareRootCall)->Unit(benchmark::kMicrosecond);

void AddCall(benchmark::State& state) {
  hostSetResolver(noOperations);
  pluginEntry();
  HostString x = hostText("1.25");
  for (auto _ : state) {
    KxInput(x);
    KxAdd();
  }
}
BENCHMARK(AddCall)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
