// Timings of decimal text output next to MPFR and GMP on the same numbers.
//
//   format    bigFloatToDecimalString of sqrt(2) with d = 100, 1000 and 10000
//             significant digits at the calculator's precision for d digits,
//             trunc(d / 8 + 2) limbs          peer mpfr_get_str, d digits, same value
//   parse     bigIntFromString of a 30000-digit decimal text
//                                             peer mpz_set_str
//   print     bigIntToString of that number   peer mpz_get_str
//
// Every result is checked against the peer once before any timing; a mismatch prints
// both texts' heads and ends the program with status 1. After the runs a table gives
// ours/peer (CPU time per call, fastest of the repetitions). The digit text comes
// from a fixed seed, or from TESSAN_SEED when it is set. The usual Google Benchmark
// flags apply and override the defaults set in main.
#include <benchmark/benchmark.h>
#include <gmp.h>
#include <mpfr.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_reporter.h"
#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigint/allocator.h"
#include "bigint/bigint.h"
#include "bigint/decimal.h"
#include "bigfloat/sqrt.h"
#include "bigfloat/conversions.h"
#include "bigfloat/bigint_text.h"

namespace {

constexpr std::int32_t kDigits[] = {100, 1000, 10000};
constexpr std::int32_t kIntegerDigits = 30000;

std::uint64_t rngState = 0xDEC1A2024ull;

std::uint32_t nextRandom() {  // splitmix64, top half
  std::uint64_t z = (rngState += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

// ---- the formatter's cases ---------------------------------------------------------

struct FormatCase {
  std::int32_t digits = 0;
  std::int32_t limbs = 0;
  BigFloat x;
  mpfr_t peer;
  std::vector<char> buffer;  // for mpfr_get_str
};

std::map<std::int32_t, FormatCase> formatCases;

void makeFormatCase(std::int32_t d) {
  FormatCase& c = formatCases[d];
  c.digits = d;
  c.limbs = static_cast<std::int32_t>(d * 0.125 + 2);
  {
    PrecisionGuard precision(c.limbs);
    BigFloat two;
    bigFloatFromInt(two, 2);
    bigFloatSqrt(c.x, two);
    bigFloatRoundToPrecision(c.x);
  }
  const std::uint32_t n = bigIntLength(c.x.mantissa);
  mpz_t m;
  mpz_init(m);
  mpz_import(m, n, -1, sizeof(std::uint32_t), 0, 0, c.x.mantissa.limbs);
  mpfr_init2(c.peer, static_cast<mpfr_prec_t>(32 * n));
  mpfr_set_z(c.peer, m, MPFR_RNDN);
  mpfr_mul_2si(c.peer, c.peer, c.x.exponent, MPFR_RNDN);
  mpz_clear(m);
  c.buffer.resize(static_cast<std::size_t>(d) + 2);
}

char* formatOurs(const FormatCase& c) {
  PrecisionGuard precision(c.limbs);
  return bigFloatToDecimalString(c.x, c.digits);
}

void verifyFormat(FormatCase& c) {
  char* ours = formatOurs(c);
  mpfr_exp_t e = 0;
  mpfr_get_str(c.buffer.data(), &e, 10, static_cast<std::size_t>(c.digits), c.peer, MPFR_RNDN);
  // sqrt(2) is 1.414...: ours is "1." and the digits without trailing zeros.
  std::string want = std::string(c.buffer.data(), 1) + "." + std::string(c.buffer.data() + 1);
  while (want.back() == '0') want.pop_back();
  if (e != 1 || want != ours) {
    std::fprintf(stderr, "format %d digits differs from MPFR:\n ours %.60s...\n mpfr %.60s...\n",
                 static_cast<int>(c.digits), ours, want.c_str());
    std::exit(1);
  }
  checkedFree(ours);
}

void formatTessan(benchmark::State& state) {
  const FormatCase& c = formatCases.at(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) {
    char* text = formatOurs(c);
    benchmark::DoNotOptimize(text);
    checkedFree(text);
  }
}

void formatMpfr(benchmark::State& state) {
  FormatCase& c = formatCases.at(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) {
    mpfr_exp_t e = 0;
    benchmark::DoNotOptimize(
        mpfr_get_str(c.buffer.data(), &e, 10, static_cast<std::size_t>(c.digits), c.peer, MPFR_RNDN));
  }
}

// ---- the 30000-digit integer ---------------------------------------------------------

std::string integerText;
BigInt integerOurs;
mpz_t integerPeer;
std::vector<char> integerBuffer;

void makeIntegerCase() {
  integerText.resize(kIntegerDigits);
  for (std::int32_t i = 0; i < kIntegerDigits; ++i)
    integerText[static_cast<std::size_t>(i)] =
        static_cast<char>('0' + (i == 0 ? 1 + nextRandom() % 9 : nextRandom() % 10));
  mpz_init(integerPeer);
  mpz_set_str(integerPeer, integerText.c_str(), 10);
  bigIntFromString(integerOurs, integerText.c_str());
  integerBuffer.resize(kIntegerDigits + 2);
}

void verifyInteger() {
  std::vector<std::uint32_t> limbs(static_cast<std::size_t>(kIntegerDigits / 9 + 2), 0);
  std::size_t count = 0;
  mpz_export(limbs.data(), &count, -1, sizeof(std::uint32_t), 0, 0, integerPeer);
  const bool sameLimbs = count == bigIntLength(integerOurs) &&
                         std::memcmp(limbs.data(), integerOurs.limbs, count * sizeof(std::uint32_t)) == 0;
  char* printed = bigIntToString(integerOurs);
  if (!sameLimbs || integerText != printed) {
    std::fprintf(stderr, "30000-digit integer: %s differs from GMP\n", sameLimbs ? "print" : "parse");
    std::exit(1);
  }
  checkedFree(printed);
}

void parseTessan(benchmark::State& state) {
  BigInt x;
  for (auto _ : state) {
    benchmark::DoNotOptimize(bigIntFromString(x, integerText.c_str()));
  }
}

void parseGmp(benchmark::State& state) {
  mpz_t z;
  mpz_init(z);
  for (auto _ : state) {
    benchmark::DoNotOptimize(mpz_set_str(z, integerText.c_str(), 10));
  }
  mpz_clear(z);
}

void printTessan(benchmark::State& state) {
  for (auto _ : state) {
    char* text = bigIntToString(integerOurs);
    benchmark::DoNotOptimize(text);
    checkedFree(text);
  }
}

void printGmp(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(mpz_get_str(integerBuffer.data(), 10, integerPeer));
  }
}

// ---- runs and the table ----------------------------------------------------------------

std::string runKey(const char* name, std::int32_t arg) { return std::string(name) + "/" + std::to_string(arg); }

void printRow(const RecordingReporter& rep, const char* what, const char* ours, const char* peer, std::int32_t arg) {
  auto o = rep.nanos.find(runKey(ours, arg));
  auto p = rep.nanos.find(runKey(peer, arg));
  if (o == rep.nanos.end() || p == rep.nanos.end()) return;
  std::printf("%-28s %8d %14.0f %14.0f %10.2f\n", what, static_cast<int>(arg), o->second, p->second,
              o->second / p->second);
}

void printTable(const RecordingReporter& rep) {
  std::printf("\nours/peer, CPU time per call, fastest repetition\n");
  std::printf("%-28s %8s %14s %14s %10s\n", "operation (peer)", "digits", "ours ns", "peer ns", "ours/peer");
  for (std::int32_t d : kDigits) printRow(rep, "format (mpfr_get_str)", "format/tessan", "format/mpfr", d);
  printRow(rep, "BigInt parse (mpz_set_str)", "parse/tessan", "parse/gmp", kIntegerDigits);
  printRow(rep, "BigInt print (mpz_get_str)", "print/tessan", "print/gmp", kIntegerDigits);
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* s = std::getenv("TESSAN_SEED")) rngState = std::strtoull(s, nullptr, 0);
  std::printf("seed 0x%llx, GMP %s, MPFR %s\n", static_cast<unsigned long long>(rngState), gmp_version,
              mpfr_get_version());
  for (std::int32_t d : kDigits) makeFormatCase(d);
  for (std::int32_t d : kDigits) verifyFormat(formatCases.at(d));
  makeIntegerCase();
  verifyInteger();
  std::printf("all results agree with MPFR and GMP\n");

  auto add = [](const char* name, void (*fn)(benchmark::State&), std::int32_t arg) {
    benchmark::RegisterBenchmark(name, fn)
        ->Arg(arg)
        ->Unit(benchmark::kMicrosecond)
        ->ComputeStatistics("min", fastestRun);
  };
  for (std::int32_t d : kDigits) {
    add("format/tessan", formatTessan, d);
    add("format/mpfr", formatMpfr, d);
  }
  add("parse/tessan", parseTessan, kIntegerDigits);
  add("parse/gmp", parseGmp, kIntegerDigits);
  add("print/tessan", printTessan, kIntegerDigits);
  add("print/gmp", printGmp, kIntegerDigits);

  // Each benchmark runs five times in random order and the table takes the fastest
  // run. Flags on the command line come later and win.
  std::vector<char*> args = {argv[0]};
  char defaultRepetitions[] = "--benchmark_repetitions=5";
  char defaultInterleaving[] = "--benchmark_enable_random_interleaving=true";
  char defaultAggregates[] = "--benchmark_report_aggregates_only=true";
  char defaultMinTime[] = "--benchmark_min_time=0.2";
  for (char* a : {defaultRepetitions, defaultInterleaving, defaultAggregates, defaultMinTime}) args.push_back(a);
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printTable(reporter);
  benchmark::Shutdown();
  for (auto& [d, c] : formatCases) mpfr_clear(c.peer);
  mpz_clear(integerPeer);
  return 0;
}
