// Timings of the trigonometric and hyperbolic functions next to MPFR on the same
// numbers.
//
//   sin, cos, atan, asin, tanh    of x = ln 2 at the calculator's precision for
//                                 d = 100, 1000 and 10000 digits, trunc(d / 8 + 2)
//                                 limbs (an argument whose square fills every limb,
//                                 as a typed one does)
//                                 peers mpfr_sin, mpfr_cos, mpfr_atan, mpfr_asin,
//                                 mpfr_tanh at 32 times as many bits
//
// Every result is checked against its peer once before any timing: a result off by
// more than 2^(64 - 32P) relative (the functions are not correctly rounded, and sums
// that start from 1 keep about a limb less) prints both and ends the program with
// status 1. After the runs a table gives ours/peer (CPU time per call, fastest of the
// repetitions). The usual Google Benchmark flags apply and override the defaults set
// in main.
#include <benchmark/benchmark.h>
#include <gmp.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_reporter.h"
#include "bigfloat/bigfloat.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/hyperbolic.h"
#include "bigfloat/trig.h"

namespace {

constexpr std::int32_t kDigits[] = {100, 1000, 10000};

struct Function {
  const char* name;
  void (*ours)(BigFloat&, const BigFloat&);
  int (*peer)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
};

const Function kFunctions[] = {
    {"sin", bigFloatSin, mpfr_sin},    {"cos", bigFloatCos, mpfr_cos},    {"atan", bigFloatAtan, mpfr_atan},
    {"asin", bigFloatAsin, mpfr_asin}, {"tanh", bigFloatTanh, mpfr_tanh},
};

struct Case {
  std::int32_t limbs = 0;
  BigFloat x;
  mpfr_t peerX;
  mpfr_t peerResult;
};

std::map<std::int32_t, Case> cases;

void makeCase(std::int32_t d) {
  Case& c = cases[d];
  c.limbs = static_cast<std::int32_t>(d * 0.125 + 2);
  {
    PrecisionGuard precision(c.limbs);
    bigFloatLn2Series(c.x);
  }
  const std::uint32_t n = bigIntLength(c.x.mantissa);
  mpz_t m;
  mpz_init(m);
  mpz_import(m, n, -1, sizeof(std::uint32_t), 0, 0, c.x.mantissa.limbs);
  mpfr_init2(c.peerX, static_cast<mpfr_prec_t>(32 * n));
  mpfr_set_z_2exp(c.peerX, m, c.x.exponent, MPFR_RNDN);
  mpz_clear(m);
  mpfr_init2(c.peerResult, static_cast<mpfr_prec_t>(32 * c.limbs));
}

void verify(const Function& f, Case& c) {
  BigFloat r;
  {
    PrecisionGuard precision(c.limbs);
    f.ours(r, c.x);
  }
  f.peer(c.peerResult, c.peerX, MPFR_RNDN);
  mpz_t m;
  mpz_init(m);
  mpz_import(m, bigIntLength(r.mantissa), -1, sizeof(std::uint32_t), 0, 0, r.mantissa.limbs);
  if (r.mantissa.size < 0) mpz_neg(m, m);
  mpfr_t ours, d;
  mpfr_init2(ours, static_cast<mpfr_prec_t>(32 * (bigIntLength(r.mantissa) + 1)));
  mpfr_init2(d, 64);
  mpfr_set_z_2exp(ours, m, r.exponent, MPFR_RNDN);
  mpfr_sub(d, ours, c.peerResult, MPFR_RNDN);
  mpfr_div(d, d, c.peerResult, MPFR_RNDN);
  const double relative = std::fabs(mpfr_get_d(d, MPFR_RNDN));
  const bool ok = mpfr_zero_p(d) || mpfr_get_exp(d) <= 64 - 32 * static_cast<mpfr_exp_t>(c.limbs);
  if (!ok) {
    mpfr_fprintf(stderr, "%s at %d limbs differs from MPFR by %.3g relative:\n ours %.40Rg\n mpfr %.40Rg\n", f.name,
                 static_cast<int>(c.limbs), relative, ours, c.peerResult);
    std::exit(1);
  }
  mpfr_clear(ours);
  mpfr_clear(d);
  mpz_clear(m);
}

void runOurs(benchmark::State& state, const Function* f) {
  const Case& c = cases.at(static_cast<std::int32_t>(state.range(0)));
  PrecisionGuard precision(c.limbs);
  BigFloat r;
  for (auto _ : state) {
    f->ours(r, c.x);
    benchmark::DoNotOptimize(r.mantissa.limbs);
  }
}

void runPeer(benchmark::State& state, const Function* f) {
  Case& c = cases.at(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(f->peer(c.peerResult, c.peerX, MPFR_RNDN));
  }
}

// ---- runs and the table ----------------------------------------------------------------

std::string runKey(const std::string& name, std::int32_t arg) { return name + "/" + std::to_string(arg); }

void printTable(const RecordingReporter& rep) {
  std::printf("\nours/peer, CPU time per call, fastest repetition\n");
  std::printf("%-18s %8s %16s %14s %12s\n", "function (peer)", "digits", "ours ns", "peer ns", "ours/peer");
  for (const Function& f : kFunctions) {
    for (std::int32_t d : kDigits) {
      auto o = rep.nanos.find(runKey(std::string(f.name) + "/tessan", d));
      auto p = rep.nanos.find(runKey(std::string(f.name) + "/mpfr", d));
      if (o == rep.nanos.end() || p == rep.nanos.end()) continue;
      const std::string what = std::string(f.name) + " (mpfr_" + f.name + ")";
      std::printf("%-18s %8d %16.0f %14.0f %12.1f\n", what.c_str(), static_cast<int>(d), o->second, p->second,
                  o->second / p->second);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::printf("GMP %s, MPFR %s\n", gmp_version, mpfr_get_version());
  for (std::int32_t d : kDigits) makeCase(d);
  for (const Function& f : kFunctions)
    for (std::int32_t d : kDigits) verify(f, cases.at(d));
  std::printf("all results agree with MPFR\n");

  for (const Function& f : kFunctions) {
    for (std::int32_t d : kDigits) {
      // A call at 10000 digits takes seconds: two repetitions of one call each.
      const int repetitions = d >= 10000 ? 2 : 5;
      benchmark::RegisterBenchmark((std::string(f.name) + "/tessan").c_str(), runOurs, &f)
          ->Arg(d)
          ->Unit(benchmark::kMicrosecond)
          ->Repetitions(repetitions)
          ->ComputeStatistics("min", fastestRun);
      benchmark::RegisterBenchmark((std::string(f.name) + "/mpfr").c_str(), runPeer, &f)
          ->Arg(d)
          ->Unit(benchmark::kMicrosecond)
          ->Repetitions(repetitions)
          ->ComputeStatistics("min", fastestRun);
    }
  }

  // Random order, aggregates only; the table takes the fastest repetition. Flags on
  // the command line come later and win.
  const int status = runBenchmarks(argc, argv, 0, "0.2", printTable);
  for (auto& [d, c] : cases) {
    mpfr_clear(c.peerX);
    mpfr_clear(c.peerResult);
  }
  return status;
}
