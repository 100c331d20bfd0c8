// Timings of decimal text and the square root next to GMP and MPFR on the same numbers.
//
// For each size n (in 32-bit limbs) the program times
//   print     bigIntToString of an n-limb integer         peer mpz_get_str
//   parse     bigIntFromDigits of that integer's text     peer mpz_set_str
//   isqrt     bigIntSqrt of a 2n-limb integer (an n-limb root, as the square root
//             at P = n takes it)                          peer mpz_sqrt
//   sqrt      bigFloatSqrt(2) at P = n limbs              peer mpfr_sqrt at 32 n bits
//   format    bigFloatToDecimalString of sqrt(2) at P = n with 8 (n - 2) digits, the
//             calculator's digits for that precision (n up to 3752: 30000 digits)
//                                                         peer mpfr_get_str, same digits
//
// Every result is checked against the peer once before any timing; a mismatch prints
// both and ends the program with status 1. After the runs a table gives ours/peer
// (CPU time per call, fastest of the repetitions). Operands come from a fixed seed,
// or from TESSAN_SEED when it is set. The usual Google Benchmark flags apply and
// override the defaults set in main.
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
#include "bigfloat/conversions.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/sqrt.h"
#include "bigint/allocator.h"
#include "bigint/bigint.h"
#include "bigint/decimal.h"
#include "bigint/integer_functions.h"

namespace {

constexpr std::int32_t kSizes[] = {6, 32, 127, 1000, 3752, 10000};
constexpr std::int32_t kFormatMaxLimbs = 3752;

std::uint64_t rngState = 0xDEC1A2024ull;

std::uint32_t nextRandom() {  // splitmix64, top half
  std::uint64_t z = (rngState += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

BigInt randomBig(std::int32_t n) {
  BigInt x;
  x.size = n;
  bigIntResize(x);
  for (std::int32_t i = 0; i < n; ++i) x.limbs[i] = nextRandom();
  if (x.limbs[n - 1] == 0) x.limbs[n - 1] = 1;
  return x;
}

void toMpz(mpz_t z, const BigInt& x) { mpz_import(z, bigIntLength(x), -1, sizeof(std::uint32_t), 0, 0, x.limbs); }

bool sameAsMpz(const BigInt& x, const mpz_t z) {
  mpz_t t;
  mpz_init(t);
  toMpz(t, x);
  const bool same = mpz_cmp(t, z) == 0;
  mpz_clear(t);
  return same;
}

std::int32_t formatDigits(std::int32_t n) { return 8 * (n - 2); }

struct Case {
  std::int32_t n = 0;
  BigInt integer, square;  // n and 2n limbs
  std::string text;        // the integer's decimal text
  mpz_t integerPeer, squarePeer, result;
  std::vector<char> buffer;
  BigFloat two, root;  // sqrt(2) at P = n
  mpfr_t twoPeer, rootPeer;
};

std::map<std::int32_t, Case> cases;

[[noreturn]] void mismatch(const char* what, std::int32_t n) {
  std::fprintf(stderr, "%s at %d limbs differs from its peer\n", what, static_cast<int>(n));
  std::exit(1);
}

void makeCase(std::int32_t n) {
  Case& c = cases[n];
  c.n = n;
  c.integer = randomBig(n);
  c.square = randomBig(2 * n);
  mpz_inits(c.integerPeer, c.squarePeer, c.result, nullptr);
  toMpz(c.integerPeer, c.integer);
  toMpz(c.squarePeer, c.square);
  c.buffer.resize(static_cast<std::size_t>(n) * 10 + 16);
  mpz_get_str(c.buffer.data(), 10, c.integerPeer);
  c.text = c.buffer.data();
  {
    PrecisionGuard precision(n);
    bigFloatFromInt(c.two, 2);
    bigFloatSqrt(c.root, c.two);
    bigFloatRoundToPrecision(c.root);
  }
  mpfr_init2(c.twoPeer, 32 * static_cast<mpfr_prec_t>(n));
  mpfr_init2(c.rootPeer, 32 * static_cast<mpfr_prec_t>(n));
  mpfr_set_ui(c.twoPeer, 2, MPFR_RNDN);

  // Checks before any timing.
  char* printed = bigIntToString(c.integer);
  if (c.text != printed) mismatch("print", n);
  checkedFree(printed);
  BigInt read;
  if (!bigIntFromDigits(read, c.text.c_str()) || !sameAsMpz(read, c.integerPeer)) mismatch("parse", n);
  BigInt r;
  bigIntSqrt(r, c.square);
  mpz_sqrt(c.result, c.squarePeer);
  if (!sameAsMpz(r, c.result)) mismatch("isqrt", n);
  // sqrt(2), truncated to at least 32 n - 16 bits, agrees with MPFR's rounded root
  // to all but its last bits.
  mpfr_sqrt(c.rootPeer, c.twoPeer, MPFR_RNDN);
  {
    mpfr_t ours;
    mpfr_init2(ours, 32 * static_cast<mpfr_prec_t>(n) + 64);
    mpz_t m;
    mpz_init(m);
    toMpz(m, c.root.mantissa);
    mpfr_set_z_2exp(ours, m, c.root.exponent, MPFR_RNDN);
    mpfr_sub(ours, ours, c.rootPeer, MPFR_RNDN);
    if (!mpfr_zero_p(ours) && mpfr_get_exp(ours) > -32 * static_cast<mpfr_exp_t>(n) + 24) mismatch("sqrt", n);
    mpfr_clear(ours);
    mpz_clear(m);
  }
  if (n <= kFormatMaxLimbs) {
    char* ours;
    {
      PrecisionGuard precision(n);
      ours = bigFloatToDecimalString(c.root, formatDigits(n));
    }
    mpfr_exp_t e = 0;
    mpfr_get_str(c.buffer.data(), &e, 10, static_cast<std::size_t>(formatDigits(n)), c.rootPeer, MPFR_RNDN);
    // Both round sqrt(2) = 1.414... to the same digits unless a rounding boundary
    // falls within the last bits; compare all but the last digit.
    std::string want = std::string(c.buffer.data(), 1) + "." + std::string(c.buffer.data() + 1);
    const std::size_t common = want.size() - 1;
    if (e != 1 || std::strncmp(ours, want.c_str(), common) != 0) mismatch("format", n);
    checkedFree(ours);
  }
}

// ---- the timed operations --------------------------------------------------------------

void printOurs(benchmark::State& state) {
  const Case& c = cases.at(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) {
    char* text = bigIntToString(c.integer);
    benchmark::DoNotOptimize(text);
    checkedFree(text);
  }
}
void printGmp(benchmark::State& state) {
  Case& c = cases.at(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(mpz_get_str(c.buffer.data(), 10, c.integerPeer));
}
void parseOurs(benchmark::State& state) {
  const Case& c = cases.at(static_cast<std::int32_t>(state.range(0)));
  BigInt x;
  for (auto _ : state) benchmark::DoNotOptimize(bigIntFromDigits(x, c.text.c_str()));
}
void parseGmp(benchmark::State& state) {
  Case& c = cases.at(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(mpz_set_str(c.result, c.text.c_str(), 10));
}
void isqrtOurs(benchmark::State& state) {
  const Case& c = cases.at(static_cast<std::int32_t>(state.range(0)));
  BigInt r;
  for (auto _ : state) {
    bigIntSqrt(r, c.square);
    benchmark::ClobberMemory();
  }
}
void isqrtGmp(benchmark::State& state) {
  Case& c = cases.at(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) {
    mpz_sqrt(c.result, c.squarePeer);
    benchmark::ClobberMemory();
  }
}
void sqrtOurs(benchmark::State& state) {
  const Case& c = cases.at(static_cast<std::int32_t>(state.range(0)));
  PrecisionGuard precision(c.n);
  BigFloat r;
  for (auto _ : state) {
    bigFloatSqrt(r, c.two);
    benchmark::ClobberMemory();
  }
}
void sqrtMpfr(benchmark::State& state) {
  Case& c = cases.at(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) {
    mpfr_sqrt(c.rootPeer, c.twoPeer, MPFR_RNDN);
    benchmark::ClobberMemory();
  }
}
void formatOurs(benchmark::State& state) {
  const Case& c = cases.at(static_cast<std::int32_t>(state.range(0)));
  PrecisionGuard precision(c.n);
  for (auto _ : state) {
    char* text = bigFloatToDecimalString(c.root, formatDigits(c.n));
    benchmark::DoNotOptimize(text);
    checkedFree(text);
  }
}
void formatMpfr(benchmark::State& state) {
  Case& c = cases.at(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) {
    mpfr_exp_t e = 0;
    benchmark::DoNotOptimize(
        mpfr_get_str(c.buffer.data(), &e, 10, static_cast<std::size_t>(formatDigits(c.n)), c.rootPeer, MPFR_RNDN));
  }
}

struct Op {
  const char* name;
  void (*ours)(benchmark::State&);
  void (*peer)(benchmark::State&);
  const char* peerName;
};

const Op kOps[] = {
    {"print", printOurs, printGmp, "mpz_get_str"},      {"parse", parseOurs, parseGmp, "mpz_set_str"},
    {"isqrt", isqrtOurs, isqrtGmp, "mpz_sqrt"},         {"sqrt", sqrtOurs, sqrtMpfr, "mpfr_sqrt"},
    {"format", formatOurs, formatMpfr, "mpfr_get_str"},
};

std::string runKey(const std::string& name, std::int32_t n) { return name + "/" + std::to_string(n); }

void printTable(const RecordingReporter& rep) {
  std::printf("\nours/peer, CPU time per call, fastest repetition (limbs are 32-bit; GMP's are 64-bit)\n");
  std::printf("%-12s %6s %14s %14s %9s %-18s\n", "operation", "limbs", "ours ns", "GMP ns", "ours/GMP", "GMP peer");
  for (const Op& op : kOps) {
    for (std::int32_t n : kSizes) {
      auto ours = rep.nanos.find(runKey(std::string(op.name) + "/tessan", n));
      auto peer = rep.nanos.find(runKey(std::string(op.name) + "/peer", n));
      if (ours == rep.nanos.end() || peer == rep.nanos.end()) continue;
      std::printf("%-12s %6d %14.1f %14.1f %9.2f %-18s\n", op.name, static_cast<int>(n), ours->second, peer->second,
                  ours->second / peer->second, op.peerName);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* s = std::getenv("TESSAN_SEED")) rngState = std::strtoull(s, nullptr, 0);
  std::printf("seed 0x%llx, GMP %s, MPFR %s\n", static_cast<unsigned long long>(rngState), gmp_version,
              mpfr_get_version());
  for (std::int32_t n : kSizes) makeCase(n);
  std::printf("all results agree with GMP and MPFR\n");

  static std::vector<std::string> names;  // the registered names must outlive main's loop
  names.reserve(2 * std::size(kOps));
  for (const Op& op : kOps) {
    names.push_back(std::string(op.name) + "/tessan");
    names.push_back(std::string(op.name) + "/peer");
  }
  std::size_t i = 0;
  for (const Op& op : kOps) {
    const char* oursName = names[i++].c_str();
    const char* peerName = names[i++].c_str();
    for (std::int32_t n : kSizes) {
      if (std::strcmp(op.name, "format") == 0 && n > kFormatMaxLimbs) continue;
      for (auto [name, fn] : {std::pair{oursName, op.ours}, std::pair{peerName, op.peer}})
        benchmark::RegisterBenchmark(name, fn)
            ->Arg(n)
            ->Unit(n >= 1000 ? benchmark::kMicrosecond : benchmark::kNanosecond)
            ->ComputeStatistics("min", fastestRun);
    }
  }

  // Each benchmark runs five times in random order and the table takes the fastest
  // run. Flags on the command line come later and win.
  const int status = runBenchmarks(argc, argv, 5, "0.1", printTable);
  for (auto& [n, c] : cases) {
    mpz_clears(c.integerPeer, c.squarePeer, c.result, nullptr);
    mpfr_clear(c.twoPeer);
    mpfr_clear(c.rootPeer);
  }
  return status;
}
