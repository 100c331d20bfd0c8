// Timings of the exact arithmetic and the number texts next to GMP on the same
// operands.
//
//   rationalAdd         a + b, reduced fractions of D digits over D digits   peer mpq_add
//   rationalMul         a * b                                                peer mpq_mul
//   rationalCompare     a against b                                          peer mpq_cmp
//   rationalCompareEq   a against an equal copy (the full cross products)    peer mpq_cmp
//   rationalFromString  a text "n/d" of T digits in all, reduced             peer mpq_set_str + mpq_canonicalize
//   rationalToString    the text of a fraction of T digits in all            peer mpq_get_str
//   radixConvert 10>16  a decimal integer text of R digits to base 16        peer mpz_set_str + mpz_get_str
//   radixConvert 10>36  the same to base 36                                  peer mpz_set_str + mpz_get_str
//
// The limbs column gives the 32-bit limbs of one numerator (of the integer for the
// radix rows). Every result is checked against GMP once before any timing; a
// mismatch prints the operands and ends the program with status 1. After the runs a
// table gives operation, limbs, ours ns, GMP ns and ours/GMP (CPU time per call,
// fastest of the repetitions). Operands come from a fixed seed, or from TESSAN_SEED.
// The usual Google Benchmark flags apply.
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_reporter.h"
#include "bigint/allocator.h"
#include "bigint/bigint.h"
#include "bigint/decimal.h"
#include "exact/radix.h"
#include "exact/rational.h"

namespace {

constexpr int kRationalDigits = 9000;  // D
constexpr int kTextDigits = 100000;    // T
constexpr int kRadixDigits = 30000;    // R

std::uint64_t rngState = 0x7E55A2025ull;

std::uint32_t nextRandom() {  // splitmix64, top half
  std::uint64_t z = (rngState += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

// A decimal digit text of n digits, no leading zero.
std::string digits(int n) {
  std::string s(static_cast<std::size_t>(n), '0');
  for (char& c : s) c = static_cast<char>('0' + nextRandom() % 10);
  s[0] = static_cast<char>('1' + nextRandom() % 9);
  return s;
}

std::string take(char* p) {
  std::string s(p);
  checkedFree(p);
  return s;
}

std::string gmpTake(char* p) {
  std::string s(p);
  void (*freeFn)(void*, size_t);
  mp_get_memory_functions(nullptr, nullptr, &freeFn);
  freeFn(p, s.size() + 1);
  return s;
}

std::string ratText(const Rational& x) {
  char* t = nullptr;
  rationalToString(t, x);
  return take(t);
}

struct State {
  Rational a, b, c, dest;
  mpq_t qa, qb, qc, qdest;
  std::string fractionText, radixText;
  mpz_t z;
  int cmpSink = 0;
  State() {
    mpq_inits(qa, qb, qc, qdest, nullptr);
    mpz_init(z);
  }
  ~State() {
    mpq_clears(qa, qb, qc, qdest, nullptr);
    mpz_clear(z);
  }
  State(const State&) = delete;
  State& operator=(const State&) = delete;
};

State* st = nullptr;

// A reduced random fraction of n digits over n digits, in both libraries.
void makeFraction(Rational& r, mpq_t q, int n) {
  const std::string text = digits(n) + "/" + digits(n);
  mpq_set_str(q, text.c_str(), 10);
  mpq_canonicalize(q);
  const std::string reduced = gmpTake(mpq_get_str(nullptr, 10, q));
  rationalFromString(r, reduced.c_str());
}

std::uint32_t limbsOf(const BigInt& x) { return bigIntLength(x); }

// ---- one call of each operation -------------------------------------------------------

void runAdd() { rationalAdd(st->dest, st->a, st->b); }
void runMul() { rationalMul(st->dest, st->a, st->b); }
void runCompare() { st->cmpSink += rationalCompare(st->a, st->b); }
void runCompareEqual() { st->cmpSink += rationalCompare(st->a, st->c); }
void runFromString() { rationalFromString(st->dest, st->fractionText.c_str()); }
void runToString() {
  char* t = nullptr;
  rationalToString(t, st->dest);
  checkedFree(t);
}
void runRadix16() { checkedFree(radixConvert(st->radixText.c_str(), 16, 10, 0, false)); }
void runRadix36() { checkedFree(radixConvert(st->radixText.c_str(), 36, 10, 0, false)); }
void runMpqAdd() { mpq_add(st->qdest, st->qa, st->qb); }
void runMpqMul() { mpq_mul(st->qdest, st->qa, st->qb); }
void runMpqCmp() { st->cmpSink += mpq_cmp(st->qa, st->qb); }
void runMpqCmpEqual() { st->cmpSink += mpq_cmp(st->qa, st->qc); }
void runMpqSetStr() {
  mpq_set_str(st->qdest, st->fractionText.c_str(), 10);
  mpq_canonicalize(st->qdest);
}
void runMpqGetStr() { gmpTake(mpq_get_str(nullptr, 10, st->qdest)); }
void runMpz16() {
  mpz_set_str(st->z, st->radixText.c_str(), 10);
  gmpTake(mpz_get_str(nullptr, 16, st->z));
}
void runMpz36() {
  mpz_set_str(st->z, st->radixText.c_str(), 10);
  gmpTake(mpz_get_str(nullptr, 36, st->z));
}

struct Op {
  const char* name;
  void (*run)();
  const char* peer;  // the GMP run it is compared with (ours only)
  std::uint32_t limbs = 0;
};

Op ops[] = {
    {"rationalAdd", runAdd, "mpq_add"},
    {"rationalMul", runMul, "mpq_mul"},
    {"rationalCompare", runCompare, "mpq_cmp"},
    {"rationalCompareEq", runCompareEqual, "mpq_cmp_eq"},
    {"rationalFromString", runFromString, "mpq_set_str"},
    {"rationalToString", runToString, "mpq_get_str"},
    {"radixConvert_10>16", runRadix16, "mpz_str_16"},
    {"radixConvert_10>36", runRadix36, "mpz_str_36"},
    {"mpq_add", runMpqAdd, nullptr},
    {"mpq_mul", runMpqMul, nullptr},
    {"mpq_cmp", runMpqCmp, nullptr},
    {"mpq_cmp_eq", runMpqCmpEqual, nullptr},
    {"mpq_set_str", runMpqSetStr, nullptr},
    {"mpq_get_str", runMpqGetStr, nullptr},
    {"mpz_str_16", runMpz16, nullptr},
    {"mpz_str_36", runMpz36, nullptr},
};

[[noreturn]] void mismatch(const char* what, const std::string& got, const std::string& want) {
  std::fprintf(stderr, "%s disagrees with GMP\n  a    = %s\n  b    = %s\n  got  = %.200s\n  want = %.200s\n", what,
               ratText(st->a).substr(0, 200).c_str(), ratText(st->b).substr(0, 200).c_str(), got.c_str(), want.c_str());
  std::exit(1);
}

void check(const char* what, const std::string& got, const std::string& want) {
  if (got != want) mismatch(what, got, want);
}

void verify() {
  runAdd();
  runMpqAdd();
  check("rationalAdd", ratText(st->dest), gmpTake(mpq_get_str(nullptr, 10, st->qdest)));
  runMul();
  runMpqMul();
  check("rationalMul", ratText(st->dest), gmpTake(mpq_get_str(nullptr, 10, st->qdest)));
  const int c = mpq_cmp(st->qa, st->qb);
  check("rationalCompare", std::to_string(rationalCompare(st->a, st->b)), std::to_string(c > 0 ? 1 : c < 0 ? -1 : 0));
  check("rationalCompare equal", std::to_string(rationalCompare(st->a, st->c)), "0");
  runFromString();
  runMpqSetStr();
  check("rationalFromString", ratText(st->dest), gmpTake(mpq_get_str(nullptr, 10, st->qdest)));
  mpz_set_str(st->z, st->radixText.c_str(), 10);
  check("radixConvert 10>16", take(radixConvert(st->radixText.c_str(), 16, 10, 0, false)),
        gmpTake(mpz_get_str(nullptr, 16, st->z)));
  check("radixConvert 10>36", take(radixConvert(st->radixText.c_str(), 36, 10, 0, false)),
        gmpTake(mpz_get_str(nullptr, 36, st->z)));
}

void timeOp(benchmark::State& state, const Op* op) {
  op->run();
  for (auto _ : state) {
    op->run();
    benchmark::ClobberMemory();
  }
}

void printTable(const RecordingReporter& rep) {
  std::printf("\nours/GMP, CPU time per call, fastest repetition (limbs are 32-bit)\n");
  std::printf("%-20s %6s %14s %14s %9s\n", "operation", "limbs", "ours-ns", "GMP-ns", "ours/GMP");
  for (const Op& op : ops) {
    if (op.peer == nullptr) continue;
    const double ours = rep.get(op.name, 0), peer = rep.get(op.peer, 0);
    if (ours < 0 || peer < 0) continue;
    std::printf("%-20s %6u %14.1f %14.1f %9.2f\n", op.name, op.limbs, ours, peer, ours / peer);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* s = std::getenv("TESSAN_SEED")) rngState = std::strtoull(s, nullptr, 0);
  std::printf("seed 0x%llx, GMP %s\n", static_cast<unsigned long long>(rngState), gmp_version);
  State state;
  st = &state;
  makeFraction(state.a, state.qa, kRationalDigits);
  makeFraction(state.b, state.qb, kRationalDigits);
  state.c = Rational(ratText(state.a).c_str());  // the same value in its own limbs
  mpq_set(state.qc, state.qa);
  state.fractionText = digits(kTextDigits / 2) + "/" + digits(kTextDigits / 2);
  state.radixText = digits(kRadixDigits);
  verify();
  std::printf("all results agree with GMP\n");
  const std::uint32_t ratLimbs = limbsOf(state.a.num);
  runFromString();
  const std::uint32_t textLimbs = limbsOf(state.dest.num);
  BigInt radixValue(state.radixText.c_str());
  for (Op& op : ops) {
    const std::string name = op.name;
    op.limbs = name.rfind("radix", 0) == 0 || name.rfind("mpz", 0) == 0 ? limbsOf(radixValue)
               : name.find("String") != std::string::npos || name.find("_str") != std::string::npos ? textLimbs
                                                                                                    : ratLimbs;
    benchmark::RegisterBenchmark(op.name, timeOp, &op)
        ->Arg(0)
        ->Unit(benchmark::kMicrosecond)
        ->ComputeStatistics("min", fastestRun);
  }
  // Each benchmark runs three times in random order and the table takes the fastest
  // run; flags on the command line come later and win.
  return runBenchmarks(argc, argv, 3, "0.1", printTable);
}
