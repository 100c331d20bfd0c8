// Timings of the arithmetic core next to GMP on the same operands.
//
// For each size n (in 32-bit limbs) the program times
//   bigIntMul    n by n limbs                  peer mpz_mul on the same operands
//   bigIntSquare n limbs times themselves      peer mpz_mul with both operands the same
//   bigIntDiv    2n limbs by n limbs           peer mpz_tdiv_q on the same operands
//   bigFloatMul  n by n limbs at P = n         peer mpz_mul of the two mantissas
//   bigFloatDiv  n by n limbs at P = n         peer mpz_tdiv_q of the integer division
//                                              it performs (dividend widened by P + 1 limbs)
//   bigFloatAdd  n plus n limbs at P = n,      peer mpz_add of the two mantissas
//                exponents 37 bits apart
// and GMP's one-row kernel mpn_addmul_1 in the plain schoolbook loop, which shows how
// our kernels compare with GMP's when both run the same algorithm (mpz_mul itself
// switches to subquadratic methods from a few dozen limbs on).
//
// Every result is checked against GMP once before any timing; a mismatch prints the
// operands in hexadecimal and ends the program with status 1. After the runs a table
// gives ours/GMP (CPU time per call, fastest of the repetitions) and the allocations
// per call of each operation once its scratch numbers have grown. Operands come from
// a fixed seed, or from TESSAN_SEED when it is set. The usual Google Benchmark flags apply and override
// the defaults set in main (--benchmark_filter, --benchmark_repetitions=N, ...; with a
// single repetition the table uses that run).
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_reporter.h"
#include "bigfloat/bigfloat.h"
#include "bigint/allocator.h"
#include "bigint/integer_functions.h"
#include "bigint/bigint.h"

namespace {

constexpr std::int32_t kSizes[] = {6, 32, 127, 1000, 3752, 10000};
constexpr std::int32_t kAddExponentGap = 37;  // one limb and five bits

// ---- operands ------------------------------------------------------------------------

std::uint64_t rngState = 0x7E55A2024ull;

std::uint32_t nextRandom() {  // splitmix64, top half
  std::uint64_t z = (rngState += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

// A positive number of exactly n limbs (random, top limb non-zero).
BigInt randomBig(std::int32_t n) {
  BigInt x;
  x.limbs = limbAlloc(static_cast<std::size_t>(n));
  x.alloc = n;
  x.size = n;
  for (std::int32_t i = 0; i < n; ++i) x.limbs[i] = nextRandom();
  if (x.limbs[n - 1] == 0) x.limbs[n - 1] = 1;
  return x;
}

struct Mpz {
  mpz_t z;
  Mpz() { mpz_init(z); }
  ~Mpz() { mpz_clear(z); }
  Mpz(const Mpz&) = delete;
  Mpz& operator=(const Mpz&) = delete;
};

void toMpz(mpz_t z, const BigInt& x) {
  mpz_import(z, bigIntLength(x), -1, sizeof(std::uint32_t), 0, 0, x.limbs);
  if (x.size < 0) mpz_neg(z, z);
}

// The operands and destinations of one size.
struct Case {
  std::int32_t n = 0;
  BigInt a, b;          // bigIntMul a*b; the mantissas of fa and fb
  BigInt num, den;      // bigIntDiv num/den, 2n and n limbs
  BigFloat fa, fb, fc;  // fa*fb, fa/fb, fa+fc
  BigInt mulDest, sqrDest, divDest, gcdDest;
  BigFloat fmulDest, fdivDest, faddDest;
  Mpz za, zb, znum, zden, zc, zwide, zdest;  // zwide: the dividend bigFloatDiv divides
  std::vector<mp_limb_t> school;             // product of the schoolbook peer
  std::map<std::string, double> allocsPerCall;
};

std::map<std::int32_t, std::unique_ptr<Case>> cases;

Case& caseFor(std::int64_t n) { return *cases.at(static_cast<std::int32_t>(n)); }

void makeCase(std::int32_t n) {
  auto c = std::make_unique<Case>();
  c->n = n;
  c->a = randomBig(n);
  c->b = randomBig(n);
  c->num = randomBig(2 * n);
  c->den = randomBig(n);
  c->fa.mantissa = c->a;
  c->fa.exponent = -32 * n;  // a value in [2^-32, 1)
  c->fb.mantissa = c->b;
  c->fb.exponent = -32 * n + 5;
  c->fc.mantissa = randomBig(n);
  c->fc.exponent = c->fa.exponent - kAddExponentGap;
  toMpz(c->za.z, c->a);
  toMpz(c->zb.z, c->b);
  toMpz(c->znum.z, c->num);
  toMpz(c->zden.z, c->den);
  toMpz(c->zc.z, c->fc.mantissa);
  // bigFloatDiv widens an n-limb dividend by P - n + n + 1 = n + 1 limbs.
  mpz_mul_2exp(c->zwide.z, c->za.z, 32 * static_cast<mp_bitcnt_t>(n + 1));
  mpz_realloc2(c->zdest.z, 64 * static_cast<mp_bitcnt_t>(2 * n + 2));
  c->school.assign(mpz_size(c->za.z) + mpz_size(c->zb.z), 0);
  cases[n] = std::move(c);
}

// ---- one call of each operation -------------------------------------------------------

void runBigIntMul(Case& c) { bigIntMul(c.mulDest, c.a, c.b); }
void runBigIntSquare(Case& c) { bigIntMul(c.sqrDest, c.a, c.a); }
void runBigIntDiv(Case& c) { bigIntDiv(c.divDest, c.num, c.den); }
void runBigFloatMul(Case& c) { bigFloatMul(c.fmulDest, c.fa, c.fb); }
void runBigFloatDiv(Case& c) { bigFloatDiv(c.fdivDest, c.fa, c.fb); }
void runBigFloatAdd(Case& c) { bigFloatAdd(c.faddDest, c.fa, c.fc); }
void runMpzMul(Case& c) { mpz_mul(c.zdest.z, c.za.z, c.zb.z); }
void runMpzSquare(Case& c) { mpz_mul(c.zdest.z, c.za.z, c.za.z); }
void runMpzTdivQ(Case& c) { mpz_tdiv_q(c.zdest.z, c.znum.z, c.zden.z); }
void runMpzTdivQWide(Case& c) { mpz_tdiv_q(c.zdest.z, c.zwide.z, c.zb.z); }
void runMpzAdd(Case& c) { mpz_add(c.zdest.z, c.za.z, c.zc.z); }
void runBigIntGcd(Case& c) { bigIntGcd(c.gcdDest, c.a, c.b); }
void runMpzGcd(Case& c) { mpz_gcd(c.zdest.z, c.za.z, c.zb.z); }

// GMP's 64-bit one-row kernels in the same schoolbook loop as bigIntMul.
void runSchoolbookGmp(Case& c) {
  const mp_limb_t* u = mpz_limbs_read(c.za.z);
  const mp_limb_t* v = mpz_limbs_read(c.zb.z);
  const mp_size_t nu = static_cast<mp_size_t>(mpz_size(c.za.z));
  const mp_size_t nv = static_cast<mp_size_t>(mpz_size(c.zb.z));
  mp_limb_t* r = c.school.data();
  r[nu] = mpn_mul_1(r, u, nu, v[0]);
  for (mp_size_t i = 1; i < nv; ++i) r[nu + i] = mpn_addmul_1(r + i, u, nu, v[i]);
}

struct Op {
  const char* name;
  void (*run)(Case&);
  bool ours;         // counts allocations of the library's allocator
  const char* peer;  // name of the GMP run it is compared with (ours only)
};

const Op kOps[] = {
    {"bigIntMul", runBigIntMul, true, "mpz_mul"},
    {"bigIntSquare", runBigIntSquare, true, "mpz_mul(square)"},
    {"bigIntDiv", runBigIntDiv, true, "mpz_tdiv_q"},
    {"bigFloatMul", runBigFloatMul, true, "mpz_mul"},
    {"bigFloatDiv", runBigFloatDiv, true, "mpz_tdiv_q(wide)"},
    {"bigFloatAdd", runBigFloatAdd, true, "mpz_add"},
    {"bigIntGcd", runBigIntGcd, true, "mpz_gcd"},
    {"mpz_mul", runMpzMul, false, nullptr},
    {"mpz_mul(square)", runMpzSquare, false, nullptr},
    {"mpz_tdiv_q", runMpzTdivQ, false, nullptr},
    {"mpz_tdiv_q(wide)", runMpzTdivQWide, false, nullptr},
    {"mpz_add", runMpzAdd, false, nullptr},
    {"mpz_gcd", runMpzGcd, false, nullptr},
    {"mpn_addmul_1 schoolbook", runSchoolbookGmp, false, nullptr},
};

// ---- checks against GMP ---------------------------------------------------------------

[[noreturn]] void mismatch(const char* what, std::int32_t n, const mpz_t x, const mpz_t y, const mpz_t got,
                           const mpz_t want) {
  gmp_fprintf(stderr, "%s at %d limbs disagrees with GMP\n  x    = %Zx\n  y    = %Zx\n  got  = %Zx\n  want = %Zx\n",
              what, static_cast<int>(n), x, y, got, want);
  std::exit(1);
}

// m * 2^e rounded to p limbs by the library's rule: keep the top 32p bits of the
// magnitude and add one when the first dropped bit is set. m > 0.
void roundModel(mpz_t m, std::int64_t& e, std::int32_t p) {
  const std::size_t bits = mpz_sizeinbase(m, 2);
  if ((bits + 31) / 32 <= static_cast<std::size_t>(p)) return;
  const std::size_t shift = bits - 32 * static_cast<std::size_t>(p);
  const bool up = mpz_tstbit(m, shift - 1) != 0;
  mpz_tdiv_q_2exp(m, m, shift);
  if (up) mpz_add_ui(m, m, 1);
  e += static_cast<std::int64_t>(shift);
}

// Whether x has the value m * 2^e; writes x's value at exponent min(e, x.exponent)
// into got and m's into want.
bool sameValue(const BigFloat& x, const mpz_t m, std::int64_t e, mpz_t got, mpz_t want) {
  toMpz(got, x.mantissa);
  mpz_set(want, m);
  const std::int64_t ex = x.exponent;
  if (ex > e) mpz_mul_2exp(got, got, static_cast<mp_bitcnt_t>(ex - e));
  if (e > ex) mpz_mul_2exp(want, want, static_cast<mp_bitcnt_t>(e - ex));
  return mpz_cmp(got, want) == 0;
}

void verify(Case& c) {
  const std::int32_t n = c.n;
  PrecisionGuard guard(n);
  Mpz got, want, t;
  std::int64_t e = 0;

  runBigIntMul(c);
  mpz_mul(want.z, c.za.z, c.zb.z);
  toMpz(got.z, c.mulDest);
  if (mpz_cmp(got.z, want.z) != 0) mismatch("bigIntMul", n, c.za.z, c.zb.z, got.z, want.z);

  runBigIntSquare(c);
  mpz_mul(t.z, c.za.z, c.za.z);
  toMpz(got.z, c.sqrDest);
  if (mpz_cmp(got.z, t.z) != 0) mismatch("bigIntSquare", n, c.za.z, c.za.z, got.z, t.z);

  runSchoolbookGmp(c);
  mpz_import(got.z, c.school.size(), -1, sizeof(mp_limb_t), 0, 0, c.school.data());
  if (mpz_cmp(got.z, want.z) != 0) mismatch("schoolbook peer", n, c.za.z, c.zb.z, got.z, want.z);

  runBigIntGcd(c);
  mpz_gcd(want.z, c.za.z, c.zb.z);
  toMpz(got.z, c.gcdDest);
  if (mpz_cmp(got.z, want.z) != 0) mismatch("bigIntGcd", n, c.za.z, c.zb.z, got.z, want.z);

  runBigIntDiv(c);
  mpz_tdiv_q(want.z, c.znum.z, c.zden.z);
  toMpz(got.z, c.divDest);
  if (mpz_cmp(got.z, want.z) != 0) mismatch("bigIntDiv", n, c.znum.z, c.zden.z, got.z, want.z);

  runBigFloatMul(c);
  mpz_mul(t.z, c.za.z, c.zb.z);
  e = static_cast<std::int64_t>(c.fa.exponent) + c.fb.exponent;
  roundModel(t.z, e, n);
  if (!sameValue(c.fmulDest, t.z, e, got.z, want.z)) mismatch("bigFloatMul", n, c.za.z, c.zb.z, got.z, want.z);

  runBigFloatDiv(c);
  mpz_tdiv_q(t.z, c.zwide.z, c.zb.z);
  e = static_cast<std::int64_t>(c.fa.exponent) - 32 * static_cast<std::int64_t>(n + 1) - c.fb.exponent;
  roundModel(t.z, e, n);
  if (!sameValue(c.fdivDest, t.z, e, got.z, want.z)) mismatch("bigFloatDiv", n, c.za.z, c.zb.z, got.z, want.z);

  // bigFloatAdd: the larger operand moves left by the bit part of the gap; at full
  // length it has no room to widen, so the smaller one is cut by the whole limbs.
  runBigFloatAdd(c);
  {
    Mpz h, l;
    mpz_mul_2exp(h.z, c.za.z, kAddExponentGap % 32);
    mpz_tdiv_q_2exp(l.z, c.zc.z, 32 * (kAddExponentGap / 32));
    mpz_add(t.z, h.z, l.z);
    e = static_cast<std::int64_t>(c.fa.exponent) - kAddExponentGap % 32;
    roundModel(t.z, e, n);
  }
  if (!sameValue(c.faddDest, t.z, e, got.z, want.z)) mismatch("bigFloatAdd", n, c.za.z, c.zc.z, got.z, want.z);
}

// Allocations per call once the scratch numbers have grown: two warm-up calls,
// then the average over a run of calls.
void measureAllocations(Case& c) {
  PrecisionGuard guard(c.n);
  const int calls = c.n >= 1000 ? 4 : 50;
  for (const Op& op : kOps) {
    if (!op.ours) continue;
    op.run(c);
    op.run(c);
    const std::uint64_t before = checkedAllocCount();
    for (int i = 0; i < calls; ++i) op.run(c);
    c.allocsPerCall[op.name] = static_cast<double>(checkedAllocCount() - before) / calls;
  }
}

// ---- timing ------------------------------------------------------------------------------

void timeOp(benchmark::State& state, const Op* op) {
  Case& c = caseFor(state.range(0));
  PrecisionGuard guard(c.n);
  void (*run)(Case&) = op->run;
  run(c);  // the scratch numbers grow here
  const std::uint64_t before = checkedAllocCount();
  for (auto _ : state) {
    run(c);
    benchmark::ClobberMemory();
  }
  if (op->ours)
    state.counters["allocs/call"] =
        static_cast<double>(checkedAllocCount() - before) / static_cast<double>(state.iterations());
}

// The table key of a run: "name/n".
std::string runKey(const char* name, std::int32_t n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s/%d", name, static_cast<int>(n));
  return buf;
}

void printTable(const RecordingReporter& rep) {
  std::printf("\nours/GMP, CPU time per call, fastest repetition (limbs are 32-bit; GMP's are 64-bit)\n");
  std::printf("%-12s %6s %14s %14s %9s %-18s %12s %11s\n", "operation", "limbs", "ours ns", "GMP ns", "ours/GMP",
              "GMP peer", "ours/school", "allocs/call");
  for (const Op& op : kOps) {
    if (!op.ours) continue;
    for (std::int32_t n : kSizes) {
      auto ours = rep.nanos.find(runKey(op.name, n));
      auto peer = rep.nanos.find(runKey(op.peer, n));
      if (ours == rep.nanos.end()) continue;
      std::printf("%-12s %6d %14.1f", op.name, static_cast<int>(n), ours->second);
      if (peer != rep.nanos.end())
        std::printf(" %14.1f %9.2f %-18s", peer->second, ours->second / peer->second, op.peer);
      else
        std::printf(" %14s %9s %-18s", "-", "-", op.peer);
      // Multiplications also against GMP's kernels in the schoolbook loop.
      auto school = rep.nanos.find(runKey("mpn_addmul_1 schoolbook", n));
      const bool isMul = std::string_view(op.peer) == "mpz_mul";
      if (isMul && school != rep.nanos.end())
        std::printf(" %12.2f", ours->second / school->second);
      else
        std::printf(" %12s", "");
      std::printf(" %11.2f\n", caseFor(n).allocsPerCall.at(op.name));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* s = std::getenv("TESSAN_SEED")) rngState = std::strtoull(s, nullptr, 0);
  std::printf("seed 0x%llx, GMP %s\n", static_cast<unsigned long long>(rngState), gmp_version);
  for (std::int32_t n : kSizes) makeCase(n);
  for (std::int32_t n : kSizes) verify(caseFor(n));
  std::printf("all results agree with GMP\n");
  for (std::int32_t n : kSizes) measureAllocations(caseFor(n));

  for (const Op& op : kOps)
    for (std::int32_t n : kSizes)
      benchmark::RegisterBenchmark(op.name, timeOp, &op)
          ->Arg(n)
          ->Unit(n >= 1000 ? benchmark::kMicrosecond : benchmark::kNanosecond)
          ->ComputeStatistics("min", fastestRun);

  // On a shared machine single runs drift by tens of percent: by default each
  // benchmark runs five times in random order and the table takes the fastest run.
  // Flags on the command line come later and win.
  return runBenchmarks(argc, argv, 5, "0.2", printTable);
}
