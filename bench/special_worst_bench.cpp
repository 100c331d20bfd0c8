// The slowest arguments of each special-function method, called as the host calls them:
// the operands entered, the method, at internal precisions of 32 and 100 digits (output
// digits half of them). Each case is one benchmark, named after the method and its
// argument, with the internal precision as the benchmark's argument.
//
// Run: build/bench/bench/special_worst_bench [--benchmark_filter=Factorial]
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "calculator/methods.h"
#include "calculator/state.h"
#include "host/host_services.h"
#include "calculator/plugin_entry.h"
#include "special/euler_expint.h"

namespace {

// A host with no operations: registration and messages do nothing, so the timing is the
// plugin's own work.
HostProc TESSAN_HOST_CALL noOperations(const char*) { return nullptr; }

HostStringRecord* hostText(const std::string& text) {
  static char buffer[1024];
  static HostStringRecord record{0, buffer};
  std::strncpy(buffer + 1, text.c_str(), sizeof buffer - 2);
  return &record;
}

void startUp() {
  static bool started = false;
  if (started) return;
  hostSetResolver(noOperations);
  pluginEntry();
  started = true;
}

// Enters the operands, bottom of the list in X, as a user would: each but the last
// followed by Enter.
void enter(const std::vector<std::string>& operands) {
  for (std::size_t i = 0; i < operands.size(); ++i) {
    KxInput(hostText(operands[i]));
    if (i + 1 < operands.size()) KxEnter();
  }
}

void runCase(benchmark::State& state, void(TESSAN_HOST_CALL* method)(), const std::vector<std::string>& operands) {
  startUp();
  const auto internal = static_cast<HostInteger>(state.range(0));
  KxSetInternalPrecision(internal);
  KxSetOutputPrecision(internal / 2);
  for (auto _ : state) {
    enter(operands);
    method();
    benchmark::DoNotOptimize(KxOutput());
  }
  KxSetInternalPrecision(32);
  KxSetOutputPrecision(16);
}

#define WORST_CASE(name, method, ...)                                           \
  void name(benchmark::State& state) { runCase(state, method, {__VA_ARGS__}); } \
  BENCHMARK(name)->Arg(32)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(2)

// Factorial: Spouge's formula at the top, the reflection at the bottom, the longest
// upward and downward recurrences, the product of 20000 integers.
WORST_CASE(Factorial_86000000, KxxFactorial, "86000000");
WORST_CASE(Factorial_minus_85999999_5, KxxFactorial, "-85999999.5");
WORST_CASE(Factorial_19999_5, KxxFactorial, "19999.5");
WORST_CASE(Factorial_minus_19998_5, KxxFactorial, "-19998.5");
WORST_CASE(Factorial_19999, KxxFactorial, "19999");
// ln(x!): Gamma at 10^7, Stirling's series just above, guard bits next to the zeros.
WORST_CASE(LnFactorial_9999999_5, KxLnxFactorial, "9999999.5");
WORST_CASE(LnFactorial_10000001, KxLnxFactorial, "10000001");
WORST_CASE(LnFactorial_1e_minus_120, KxLnxFactorial, "1e-120");
WORST_CASE(LnFactorial_1_plus_1e_minus_100, KxLnxFactorial,
           "1.0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001");
// Bernoulli: the longest texts, read at the call's precision.
WORST_CASE(Bernoulli_1000, KxBernoulli, "1000");
// Fresnel: the series at its largest argument, the asymptotic form just above it.
WORST_CASE(FresnelS_10, KxFresnelS, "10");
WORST_CASE(FresnelC_10, KxFresnelC, "10");
WORST_CASE(FresnelS_10_001, KxFresnelS, "10.001");
WORST_CASE(FresnelC_2_to_200, KxFresnelC, "1606938044258990275541962092341162602522202993782792835301377");
// Beta and incomplete Beta.
WORST_CASE(Beta_1e7_1e7, KxBeta, "10000000", "10000000");
WORST_CASE(IncompleteBeta_1000_1000_0_51, KxiBeta, "1000", "1000", "0.51");
WORST_CASE(IncompleteBeta_20000_5_30000_25_0_4, KxiBeta, "20000.5", "30000.25", "0.4");
// Error functions.
WORST_CASE(Erf_3_5, Kxerf, "3.5");
WORST_CASE(Erfc_27, Kxerfc, "27");
WORST_CASE(Erfc_5677, Kxerfc, "5677");
// Bessel functions: large orders, the transition region, large arguments.
WORST_CASE(BesselJ_10000_10000, KxBesselJ, "10000", "10000");
WORST_CASE(BesselJ_1000_1000_5, KxBesselJ, "1000", "1000.5");
WORST_CASE(BesselJ_0_1e15, KxBesselJ, "0", "1000000000000000");
WORST_CASE(BesselY_1000_1000_5, KxBesselY, "1000", "1000.5");
WORST_CASE(BesselY_20_25_25, KxBesselY, "20.25", "25");
WORST_CASE(BesselI_1000_10, KxBesselI, "1000", "10");
WORST_CASE(BesselI_0_100000, KxBesselI, "0", "100000");
WORST_CASE(BesselK_100_1e_minus_10, KxBesselK, "100", "1e-10");
WORST_CASE(BesselK_0_100000, KxBesselK, "0", "100000");
WORST_CASE(SphericalJ_10_100_5, KxSphericalBesselj, "10", "100.5");
WORST_CASE(SphericalY_20_1, KxSphericalBessely, "20", "1");
WORST_CASE(ZeroJ_0_near_31414, KxZeroBesselJ, "0", "31415.1");
WORST_CASE(ZeroY_10_near_18, KxZeroBesselY, "10", "17.96");
// Hypergeometric series.
WORST_CASE(Kummer_minus_50_5_3_100, KxKummer, "-50.5", "3", "100");
WORST_CASE(Kummer_1_2_100000, KxKummer, "1", "2", "100000");
WORST_CASE(Hypergeometric_1_1_2_0_99, KxHypergeometric, "1", "1", "2", "0.99");
WORST_CASE(Hypergeometric_0_25_0_75_1_5_minus_0_9999, KxHypergeometric, "0.25", "0.75", "1.5", "-0.9999");
// Exponential integral.
WORST_CASE(ExpInt_1_1e_minus_8, KxExpInt, "1", "1e-8");
WORST_CASE(ExpInt_100_100, KxExpInt, "100", "100");
WORST_CASE(ExpInt_10_5_134217727, KxExpInt, "10.5", "134217727");

// Euler's constant is cached after its first computation: the computation itself is
// timed here, at the limbs of 32 and 100 internal digits.
void EulerCompute(benchmark::State& state) {
  const auto limbs = static_cast<std::int32_t>(state.range(0) * 0.125 + 2.0);
  PrecisionGuard guard(limbs);
  for (auto _ : state) {
    BigFloat g;
    eulerGammaCompute(g);
    benchmark::DoNotOptimize(g.exponent);
  }
}
BENCHMARK(EulerCompute)->Arg(32)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
