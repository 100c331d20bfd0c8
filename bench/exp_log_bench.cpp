// Timings of the square root, exponential, logarithm and pi next to MPFR at the same
// precision (32 P bits, P = trunc(d / 8 + 2) limbs for d digits, as the calculator
// sets it):
//
//   sqrt      bigFloatSqrt(2)                    peer mpfr_sqrt
//   exp       bigFloatExp(1.234567)              peer mpfr_exp
//   ln        bigFloatLn(2.5): u = -1/4, a one-limb power of u
//                                                peer mpfr_log
//   ln full   bigFloatLn(1.234567): u = -0.234567, a full-length power of u
//                                                peer mpfr_log
//   pi        bigFloatPiSeries (the computation behind the cache)
//                                                peer mpfr_const_pi after mpfr_free_cache
//
// and, for the logarithm's series on a full-length u, the cost of one term's parts
// (the product power * u, the division by k, the addition and the comparison of the
// sums) times the number of terms, next to the whole call.
//
// Every result is checked against MPFR once before any timing (the two agree to 32
// (P - 2) bits, the methods' precision); a mismatch prints both and ends the program
// with status 1. After the runs a table gives ours/peer (CPU time per call, fastest
// of the repetitions). The usual Google Benchmark flags apply and override the
// defaults set in main.
#include <benchmark/benchmark.h>
#include <gmp.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_reporter.h"
#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/sqrt.h"
#include "bigfloat/conversions.h"

namespace {

constexpr std::int32_t kDigits[] = {100, 1000, 10000};
// The full-length exponential and logarithm cost P^2 per term over about 32P / 2
// terms; 10000 digits would take seconds per call.
constexpr std::int32_t kFullDigits[] = {100, 1000};

std::int32_t limbsFor(std::int32_t digits) { return static_cast<std::int32_t>(digits * 0.125 + 2); }
mpfr_prec_t bitsFor(std::int32_t digits) { return 32 * static_cast<mpfr_prec_t>(limbsFor(digits)); }

struct Operand {
  BigFloat ours;
  mpfr_t peer;
};

// The same decimal value in both libraries, read at the precision for `digits`.
std::map<std::pair<std::string, std::int32_t>, Operand> operands;

Operand& operand(const char* text, std::int32_t digits) {
  auto key = std::make_pair(std::string(text), digits);
  auto it = operands.find(key);
  if (it != operands.end()) return it->second;
  Operand& o = operands[key];
  PrecisionGuard precision(limbsFor(digits));
  bigFloatSetString(o.ours, text);
  // The peer takes our binary value exactly, so both compute from the same number.
  const std::uint32_t n = bigIntLength(o.ours.mantissa);
  mpz_t m;
  mpz_init(m);
  mpz_import(m, n, -1, sizeof(std::uint32_t), 0, 0, o.ours.mantissa.limbs);
  mpfr_init2(o.peer, bitsFor(digits));
  mpfr_set_z_2exp(o.peer, m, o.ours.exponent, MPFR_RNDN);
  mpz_clear(m);
  return o;
}

using Ours = void (*)(BigFloat&, const BigFloat&);
using Peer = void (*)(mpfr_ptr, mpfr_srcptr);

struct Function {
  const char* name;
  const char* argument;
  Ours ours;
  Peer peer;
  bool full;  // only at kFullDigits
};

void oursSqrt(BigFloat& d, const BigFloat& x) { bigFloatSqrt(d, x); }
void oursExp(BigFloat& d, const BigFloat& x) { bigFloatExp(d, x); }
void oursLn(BigFloat& d, const BigFloat& x) { bigFloatLn(d, x); }
void oursPi(BigFloat& d, const BigFloat&) { bigFloatPiSeries(d); }
void peerSqrt(mpfr_ptr d, mpfr_srcptr x) { mpfr_sqrt(d, x, MPFR_RNDN); }
void peerExp(mpfr_ptr d, mpfr_srcptr x) { mpfr_exp(d, x, MPFR_RNDN); }
void peerLn(mpfr_ptr d, mpfr_srcptr x) { mpfr_log(d, x, MPFR_RNDN); }
void peerPi(mpfr_ptr d, mpfr_srcptr) {
  mpfr_free_cache();
  mpfr_const_pi(d, MPFR_RNDN);
}

const Function kFunctions[] = {
    {"sqrt", "2", oursSqrt, peerSqrt, false}, {"exp", "1.234567", oursExp, peerExp, true},
    {"ln", "2.5", oursLn, peerLn, false},     {"ln full", "1.234567", oursLn, peerLn, true},
    {"pi", "0", oursPi, peerPi, false},
};

void verify(const Function& f, std::int32_t digits) {
  Operand& x = operand(f.argument, digits);
  PrecisionGuard precision(limbsFor(digits));
  BigFloat r;
  f.ours(r, x.ours);
  mpfr_t want, got, diff;
  mpfr_inits2(bitsFor(digits) + 64, want, got, diff, static_cast<mpfr_ptr>(nullptr));
  {
    // The peer at 64 more bits, as the reference.
    mpfr_t xr;
    mpfr_init2(xr, mpfr_get_prec(x.peer));
    mpfr_set(xr, x.peer, MPFR_RNDN);
    f.peer(want, xr);
    mpfr_clear(xr);
  }
  const std::uint32_t n = bigIntLength(r.mantissa);
  mpz_t m;
  mpz_init(m);
  mpz_import(m, n, -1, sizeof(std::uint32_t), 0, 0, r.mantissa.limbs);
  mpfr_set_z_2exp(got, m, r.exponent, MPFR_RNDN);
  mpz_clear(m);
  mpfr_sub(diff, got, want, MPFR_RNDN);
  const bool ok = mpfr_zero_p(diff) || mpfr_get_exp(diff) < mpfr_get_exp(want) - 32 * (limbsFor(digits) - 2);
  if (!ok) {
    mpfr_fprintf(stderr, "%s(%s) at %d digits differs from MPFR:\n ours %.50Rg\n mpfr %.50Rg\n", f.name, f.argument,
                 static_cast<int>(digits), got, want);
    std::exit(1);
  }
  mpfr_clears(want, got, diff, static_cast<mpfr_ptr>(nullptr));
}

void runOurs(benchmark::State& state, const Function* f) {
  const std::int32_t digits = static_cast<std::int32_t>(state.range(0));
  Operand& x = operand(f->argument, digits);
  PrecisionGuard precision(limbsFor(digits));
  BigFloat r;
  for (auto _ : state) {
    f->ours(r, x.ours);
    benchmark::DoNotOptimize(r.mantissa.limbs);
  }
}

void runPeer(benchmark::State& state, const Function* f) {
  const std::int32_t digits = static_cast<std::int32_t>(state.range(0));
  Operand& x = operand(f->argument, digits);
  mpfr_t r;
  mpfr_init2(r, bitsFor(digits));
  for (auto _ : state) {
    f->peer(r, x.peer);
    benchmark::DoNotOptimize(r->_mpfr_d);
  }
  mpfr_clear(r);
}

// ---- the logarithm's terms -------------------------------------------------------------

// The shapes of one term of the series for ln(1.234567): u = 1 - 1.234567, the power
// u^k at full length, the term u^k / k, the running sum. termCount is the number of
// terms the series adds, counted by the logarithm's stopping rule.
struct LnTerm {
  BigFloat u, power, term, sum, next, k;
  std::int64_t termCount = 0;
};

std::map<std::int32_t, LnTerm> lnTerms;

void makeLnTerm(std::int32_t digits) {
  LnTerm& t = lnTerms[digits];
  PrecisionGuard precision(limbsFor(digits));
  BigFloat one;
  bigFloatFromInt(one, 1);
  bigFloatSub(t.u, one, operand("1.234567", digits).ours);
  bigFloatAssign(t.sum, t.u);
  bigFloatAssign(t.term, t.u);
  bigFloatAssign(t.power, t.u);
  for (std::uint32_t j = 2;; ++j) {
    bigFloatAdd(t.next, t.sum, t.term);
    if (bigFloatCompare(t.next, t.sum) == 0) break;
    std::swap(t.sum, t.next);
    bigFloatMul(t.power, t.power, t.u);
    t.k = BigFloat(static_cast<std::int32_t>(j));
    bigFloatDiv(t.term, t.power, t.k);
    ++t.termCount;
  }
  // The operands of an early term, all at full length: power = u^40, term = u^40 / 40;
  // sum and next are the final sums, equal, so the comparison reads every limb.
  bigFloatPowInt(t.power, t.u, 40);
  t.k = BigFloat(static_cast<std::int32_t>(40));
  bigFloatDiv(t.term, t.power, t.k);
}

enum class Part { kMul, kDiv, kAdd, kCompare };

void runLnPart(benchmark::State& state, Part part) {
  const std::int32_t digits = static_cast<std::int32_t>(state.range(0));
  LnTerm& t = lnTerms.at(digits);
  PrecisionGuard precision(limbsFor(digits));
  BigFloat d;
  for (auto _ : state) {
    switch (part) {
      case Part::kMul: bigFloatMul(d, t.power, t.u); break;
      case Part::kDiv: bigFloatDiv(d, t.power, t.k); break;
      case Part::kAdd: bigFloatAdd(d, t.sum, t.term); break;
      case Part::kCompare: benchmark::DoNotOptimize(bigFloatCompare(t.sum, t.next)); break;
    }
    benchmark::DoNotOptimize(d.mantissa.limbs);
  }
}

// ---- runs and the table ----------------------------------------------------------------

void printTable(const RecordingReporter& rep) {
  std::printf("\nours/peer, CPU time per call, fastest repetition\n");
  std::printf("%-22s %7s %6s %14s %14s %10s\n", "operation", "digits", "limbs", "ours us", "mpfr us", "ours/mpfr");
  for (const Function& f : kFunctions) {
    for (std::int32_t d : kDigits) {
      const double o = rep.get(std::string(f.name) + "/tessan", d), p = rep.get(std::string(f.name) + "/mpfr", d);
      if (o < 0 || p < 0) continue;
      std::printf("%-10s %-11s %7d %6d %14.1f %14.1f %10.1f\n", f.name, f.argument, static_cast<int>(d),
                  static_cast<int>(limbsFor(d)), o / 1e3, p / 1e3, o / p);
    }
  }
  std::printf("\nln(1.234567): where the time goes (parts of one term times the number of terms)\n");
  std::printf("%7s %7s %12s %10s %10s %10s %10s %8s\n", "digits", "terms", "ln us", "mul %", "div %", "add %",
              "compare %", "rest %");
  for (std::int32_t d : kFullDigits) {
    const double total = rep.get("ln full/tessan", d);
    const double terms = static_cast<double>(lnTerms.at(d).termCount);
    double shares[4];
    const char* names[4] = {"ln term/mul", "ln term/div", "ln term/add", "ln term/compare"};
    double rest = 100;
    for (int i = 0; i < 4; ++i) {
      shares[i] = 100 * terms * rep.get(names[i], d) / total;
      rest -= shares[i];
    }
    std::printf("%7d %7.0f %12.1f %10.1f %10.1f %10.1f %10.1f %8.1f\n", static_cast<int>(d), terms, total / 1e3,
                shares[0], shares[1], shares[2], shares[3], rest);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::printf("GMP %s, MPFR %s\n", gmp_version, mpfr_get_version());
  for (const Function& f : kFunctions) {
    for (std::int32_t d : f.full ? std::vector<std::int32_t>(std::begin(kFullDigits), std::end(kFullDigits))
                                 : std::vector<std::int32_t>(std::begin(kDigits), std::end(kDigits)))
      verify(f, d);
  }
  for (std::int32_t d : kFullDigits) makeLnTerm(d);
  std::printf("all results agree with MPFR to 32 (P - 2) bits\n");

  for (const Function& f : kFunctions) {
    const auto& digits = f.full ? std::vector<std::int32_t>(std::begin(kFullDigits), std::end(kFullDigits))
                                : std::vector<std::int32_t>(std::begin(kDigits), std::end(kDigits));
    for (std::int32_t d : digits) {
      benchmark::RegisterBenchmark((std::string(f.name) + "/tessan").c_str(), runOurs, &f)
          ->Arg(d)
          ->Unit(benchmark::kMicrosecond)
          ->ComputeStatistics("min", fastestRun);
      benchmark::RegisterBenchmark((std::string(f.name) + "/mpfr").c_str(), runPeer, &f)
          ->Arg(d)
          ->Unit(benchmark::kMicrosecond)
          ->ComputeStatistics("min", fastestRun);
    }
  }
  const std::pair<const char*, Part> parts[] = {{"ln term/mul", Part::kMul},
                                                {"ln term/div", Part::kDiv},
                                                {"ln term/add", Part::kAdd},
                                                {"ln term/compare", Part::kCompare}};
  for (const auto& [name, part] : parts) {
    for (std::int32_t d : kFullDigits)
      benchmark::RegisterBenchmark(name, runLnPart, part)
          ->Arg(d)
          ->Unit(benchmark::kMicrosecond)
          ->ComputeStatistics("min", fastestRun);
  }

  // Each benchmark runs five times in random order and the table takes the fastest
  // run. Flags on the command line come later and win.
  const int status = runBenchmarks(argc, argv, 5, "0.2", printTable);
  for (auto& [key, o] : operands) mpfr_clear(o.peer);
  mpfr_free_cache();
  return status;
}
