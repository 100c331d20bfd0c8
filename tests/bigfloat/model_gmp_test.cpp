// Differential tests of BigFloat arithmetic against an independent model on GMP
// integers. The model works on (mpz mantissa, 64-bit exponent) pairs and follows the
// method of each library routine step by step: the rounding (left-justify to whole limbs,
// exact removal of zero low limbs, keep P limbs, half up by the first discarded bit
// alone, the all-ones carry giving 1 * 2^(exponent + 32 size)), the exact product,
// the widened and truncated quotient, the comparison at the working precision and the
// alignment of addition. Products, quotients, powers and sums must match bit for bit;
// sums are also held against the exact sum with the error bound of the alignment.
//
// TESSAN_SEED sets the seed, TESSAN_ITERS multiplies the number of cases. A failure
// prints P and the operands in hex, most significant limb first.
#include <gmp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bigfloat/bigfloat.h"
#include "tests/support/bigfloat_support.h"

namespace {

// ---- environment ----------------------------------------------------------------------

std::uint64_t seedFromEnv() {
  const char* s = std::getenv("TESSAN_SEED");
  return s != nullptr && *s != '\0' ? std::strtoull(s, nullptr, 0) : 0x7E55A0001ull;
}

int itersFromEnv() {
  const char* s = std::getenv("TESSAN_ITERS");
  const std::int64_t v = s != nullptr && *s != '\0' ? std::strtoll(s, nullptr, 0) : 1;
  return v < 1 ? 1 : static_cast<int>(v > 100000 ? 100000 : v);
}

// ---- mpz helpers --------------------------------------------------------------------------

struct Z {
  mpz_t v;
  Z() { mpz_init(v); }
  Z(const Z& o) { mpz_init_set(v, o.v); }
  Z& operator=(const Z& o) {
    mpz_set(v, o.v);
    return *this;
  }
  ~Z() { mpz_clear(v); }
};

// A number of the model: m * 2^e with a signed mantissa.
struct Num {
  Z m;
  std::int64_t e = 0;
};

bool isZero(const Num& x) { return mpz_sgn(x.m.v) == 0; }

// Number of 32-bit limbs of abs(m); 0 for 0.
std::int64_t limbs32(const mpz_t m) {
  if (mpz_sgn(m) == 0) return 0;
  return static_cast<std::int64_t>((mpz_sizeinbase(m, 2) + 31) / 32);
}

// floor(log2 abs(x)) for x != 0.
std::int64_t floorLog2(const Num& x) { return static_cast<std::int64_t>(mpz_sizeinbase(x.m.v, 2)) - 1 + x.e; }

// Limbs of abs(m), least significant first.
std::vector<std::uint32_t> words(const mpz_t m) {
  std::vector<std::uint32_t> w(static_cast<std::size_t>(limbs32(m)));
  if (!w.empty()) mpz_export(w.data(), nullptr, -1, sizeof(std::uint32_t), 0, 0, m);
  return w;
}

std::string hexNum(const Num& x) {
  std::vector<std::uint32_t> w = words(x.m.v);
  tessan_test::Limbs ms(w.rbegin(), w.rend());
  return tessan_test::limbsHex(ms, mpz_sgn(x.m.v) < 0) + " e" + std::to_string(x.e);
}

Num toNum(const BigFloat& x) {
  Num r;
  const std::uint32_t n = bigIntLength(x.mantissa);
  if (n != 0) mpz_import(r.m.v, n, -1, sizeof(std::uint32_t), 0, 0, x.mantissa.limbs);
  if (x.mantissa.size < 0) mpz_neg(r.m.v, r.m.v);
  r.e = x.exponent;
  return r;
}

BigFloat toBigFloat(const Num& x) {
  std::vector<std::uint32_t> w = words(x.m.v);
  return tessan_test::makeFloat(tessan_test::Limbs(w.rbegin(), w.rend()), static_cast<std::int32_t>(x.e),
                                mpz_sgn(x.m.v) < 0);
}

// Value comparison: -1, 0 or 1.
int compareValues(const Num& a, const Num& b) {
  const std::int64_t e = a.e < b.e ? a.e : b.e;
  Z x, y;
  mpz_mul_2exp(x.v, a.m.v, static_cast<mp_bitcnt_t>(a.e - e));
  mpz_mul_2exp(y.v, b.m.v, static_cast<mp_bitcnt_t>(b.e - e));
  const int c = mpz_cmp(x.v, y.v);
  return c > 0 ? 1 : (c < 0 ? -1 : 0);
}

Num negate(const Num& x) {
  Num r = x;
  mpz_neg(r.m.v, r.m.v);
  return r;
}

Num magnitude(const Num& x) {
  Num r = x;
  mpz_abs(r.m.v, r.m.v);
  return r;
}

// ---- the model --------------------------------------------------------------------------

// Rounds x in place to P limbs.
void modelRound(Num& x, std::int64_t p) {
  if (mpz_sgn(x.m.v) == 0) {
    x.e = 0;
    return;
  }
  const bool negative = mpz_sgn(x.m.v) < 0;
  mpz_abs(x.m.v, x.m.v);
  std::int64_t n = limbs32(x.m.v);
  if (n > p) {
    // Left-justify in whole limbs.
    const std::int64_t s = 32 * n - static_cast<std::int64_t>(mpz_sizeinbase(x.m.v, 2));
    mpz_mul_2exp(x.m.v, x.m.v, static_cast<mp_bitcnt_t>(s));
    x.e -= s;
    // Exact removal of zero low limbs.
    const std::int64_t z = static_cast<std::int64_t>(mpz_scan1(x.m.v, 0)) / 32;
    mpz_tdiv_q_2exp(x.m.v, x.m.v, static_cast<mp_bitcnt_t>(32 * z));
    x.e += 32 * z;
    n -= z;
    if (n > p) {
      const std::int64_t d = n - p;
      const bool up = mpz_tstbit(x.m.v, static_cast<mp_bitcnt_t>(32 * d - 1)) != 0;
      mpz_tdiv_q_2exp(x.m.v, x.m.v, static_cast<mp_bitcnt_t>(32 * d));  // the P kept limbs
      Z allOnes;
      mpz_set_ui(allOnes.v, 1);
      mpz_mul_2exp(allOnes.v, allOnes.v, static_cast<mp_bitcnt_t>(32 * p));
      mpz_sub_ui(allOnes.v, allOnes.v, 1);
      if (up && mpz_cmp(x.m.v, allOnes.v) == 0) {
        mpz_set_ui(x.m.v, 1);
        x.e += 32 * n;
      } else {
        if (up) mpz_add_ui(x.m.v, x.m.v, 1);
        x.e += 32 * d;
      }
    }
  }
  if (negative) mpz_neg(x.m.v, x.m.v);
}

Num modelMul(const Num& a, const Num& b, std::int64_t p) {
  Num r;
  if (isZero(a) || isZero(b)) return r;
  mpz_mul(r.m.v, a.m.v, b.m.v);
  r.e = a.e + b.e;
  modelRound(r, p);
  return r;
}

// b != 0.
Num modelDiv(const Num& a, const Num& b, std::int64_t p) {
  Num r;
  if (isZero(a)) return r;
  const std::int64_t s = p - limbs32(a.m.v) + limbs32(b.m.v) + 1;
  Num w = magnitude(a);
  if (s > 0) {
    mpz_mul_2exp(w.m.v, w.m.v, static_cast<mp_bitcnt_t>(32 * s));
    w.e -= 32 * s;
  }
  Z divisor;
  mpz_abs(divisor.v, b.m.v);
  mpz_tdiv_q(r.m.v, w.m.v, divisor.v);
  if ((mpz_sgn(a.m.v) < 0) != (mpz_sgn(b.m.v) < 0)) mpz_neg(r.m.v, r.m.v);
  r.e = w.e - b.e;
  modelRound(r, p);
  return r;
}

int modelCompareAbs(const Num& a, const Num& b, std::int64_t p) {
  if (isZero(a) && isZero(b)) return 0;
  if (isZero(b)) return 1;
  if (isZero(a)) return -1;
  Num x = magnitude(a), y = magnitude(b);
  modelRound(x, p);
  modelRound(y, p);
  return compareValues(x, y);
}

int modelCompare(const Num& a, const Num& b, std::int64_t p) {
  const int c = modelCompareAbs(a, b, p);
  const bool aNeg = mpz_sgn(a.m.v) < 0, bNeg = mpz_sgn(b.m.v) < 0;
  if (c == 0) return !aNeg && bNeg ? 1 : (aNeg && !bNeg ? -1 : 0);
  if (c == 1) return aNeg ? -1 : 1;
  return bNeg ? 1 : -1;
}

Num modelAdd(const Num& a, const Num& b, std::int64_t p, bool subtract) {
  if (isZero(a)) return subtract ? negate(b) : b;
  if (isZero(b)) return a;
  Num x = a, y = subtract ? negate(b) : b;
  if (modelCompare(x, y, p) == 0) {  // a + a (or a - (-a)): 2a, rounded
    x.e += 1;
    modelRound(x, p);
    return x;
  }
  if (modelCompare(x, negate(y), p) == 0) return Num();  // a - a
  const std::int64_t la = floorLog2(x), lb = floorLog2(y);
  const std::int64_t gap = la > lb ? la - lb : lb - la;
  if (gap > 32 * p + 32) {
    Num r = la > lb ? x : y;
    modelRound(r, p);
    return r;
  }
  if (x.e != y.e) {
    Num& h = x.e > y.e ? x : y;
    Num& l = x.e > y.e ? y : x;
    const std::int64_t bits = (h.e - l.e) % 32;
    mpz_mul_2exp(h.m.v, h.m.v, static_cast<mp_bitcnt_t>(bits));
    h.e -= bits;
    if (h.e != l.e) {
      const std::int64_t limbs = (h.e - l.e) / 32, g = limbs32(h.m.v);
      std::int64_t widen = 0, cut = 0;
      if (g >= p)
        cut = limbs;
      else if (p - g >= limbs)
        widen = limbs;
      else
        widen = p - g, cut = limbs - (p - g);
      mpz_mul_2exp(h.m.v, h.m.v, static_cast<mp_bitcnt_t>(32 * widen));
      h.e -= 32 * widen;
      mpz_tdiv_q_2exp(l.m.v, l.m.v, static_cast<mp_bitcnt_t>(32 * cut));
      l.e += 32 * cut;
    }
  }
  Num s;
  mpz_add(s.m.v, x.m.v, y.m.v);
  s.e = x.e;
  modelRound(s, p);
  return s;
}

Num modelPowInt(const Num& x, std::int32_t n, std::int64_t p, bool& ok) {
  Num one;
  mpz_set_ui(one.m.v, 1);
  ok = true;
  if (isZero(x)) {
    ok = n > 0;
    return Num();
  }
  if (n == 0) return one;
  const std::uint32_t m = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
  Num q = one;
  for (int i = 31; i >= 0; --i) {
    if ((m >> i) == 0) continue;  // before the top bit
    q = modelMul(q, q, p);
    if (((m >> i) & 1u) != 0) q = modelMul(q, x, p);
  }
  if (n < 0) q = modelDiv(one, q, p);
  return q;
}

// ---- random operands --------------------------------------------------------------------

class Gen {
 public:
  explicit Gen(std::uint64_t salt) : rng_(seedFromEnv() ^ salt) {}

  std::uint64_t next() { return rng_(); }
  std::int64_t range(std::int64_t lo, std::int64_t hi) {
    return lo + static_cast<std::int64_t>(rng_() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  bool chance(int oneIn) { return rng_() % static_cast<std::uint64_t>(oneIn) == 0; }

  // Precision: small ones often, up to 40 limbs.
  std::int64_t precision() { return chance(2) ? range(1, 4) : range(1, 40); }

  // n limbs, least significant first, biased toward long runs of 0 and 1 bits and
  // toward the special limbs; the top limb is never zero.
  std::vector<std::uint32_t> limbs(std::int64_t n) {
    std::vector<std::uint32_t> w(static_cast<std::size_t>(n));
    switch (rng_() % 3) {
      case 0:
        for (auto& x : w) x = static_cast<std::uint32_t>(rng_());
        break;
      case 1: {
        static const std::uint64_t means[] = {2, 12, 40, 200};
        const std::uint64_t mean = means[rng_() % 4];
        std::uint64_t bit = 0, total = 32 * static_cast<std::uint64_t>(n);
        bool one = chance(2);
        while (bit < total) {
          std::uint64_t run = 1 + rng_() % (2 * mean);
          for (; run > 0 && bit < total; --run, ++bit)
            if (one) w[bit / 32] |= 1u << (bit % 32);
          one = !one;
        }
        break;
      }
      default: {
        static const std::uint32_t special[] = {0, 0xFFFFFFFF, 0x80000000, 0x7FFFFFFF, 1, 0xFFFFFFFE, 0x00000002};
        for (auto& x : w) x = chance(4) ? static_cast<std::uint32_t>(rng_()) : special[rng_() % 7];
      }
    }
    if (chance(4)) w.back() >>= rng_() % 32;  // vary the length of the top limb
    if (w.back() == 0) w.back() = chance(2) ? 1u : (static_cast<std::uint32_t>(rng_()) | 1u);
    return w;
  }

  Num number(std::int64_t p) {
    Num x;
    if (chance(40)) {  // zero, sometimes with an exponent
      x.e = chance(2) ? 0 : range(-50, 50);
      return x;
    }
    std::vector<std::uint32_t> w = limbs(range(1, 2 * p + 3));
    mpz_import(x.m.v, w.size(), -1, sizeof(std::uint32_t), 0, 0, w.data());
    if (chance(2)) mpz_neg(x.m.v, x.m.v);
    x.e = chance(4) ? 32 * range(-12, 12) : range(-400, 400);
    return x;
  }

  // A second operand for an addition: near a (at P, in exponent, around the skip
  // threshold) more often than chance would give.
  Num partner(const Num& a, std::int64_t p) {
    Num b = number(p);
    switch (rng_() % 6) {
      case 0:  // independent
        break;
      case 1:  // exponents a whole number of limbs apart, give or take a bit
        b.e = a.e + 32 * range(-(p + 3), p + 3) + range(-1, 1);
        break;
      case 2: {  // floor log2 just around the threshold 32P + 32
        const std::int64_t gap = (32 * p + 32 + range(-2, 2)) * (chance(2) ? 1 : -1);
        b.e = floorLog2(a) - gap - (static_cast<std::int64_t>(mpz_sizeinbase(b.m.v, 2)) - 1);
        break;
      }
      case 3: b.e = a.e + range(-64, 64); break;
      default: {  // a itself, its negative, another representation, or a change beyond P
        b = a;
        if (chance(2)) mpz_neg(b.m.v, b.m.v);
        if (chance(2)) {
          const std::int64_t k = range(1, 3);
          mpz_mul_2exp(b.m.v, b.m.v, static_cast<mp_bitcnt_t>(32 * k));
          b.e -= 32 * k;
        }
        if (chance(2) && limbs32(b.m.v) > p) {
          const std::int64_t k = 32 * (limbs32(b.m.v) - p);
          Z low;
          randomBits(low, range(1, k - 1));
          if (mpz_sgn(b.m.v) < 0)
            mpz_sub(b.m.v, b.m.v, low.v);
          else
            mpz_add(b.m.v, b.m.v, low.v);
        }
      }
    }
    return b;
  }

 private:
  // A random integer below 2^bits.
  void randomBits(Z& z, std::int64_t bits) {
    std::vector<std::uint32_t> w(static_cast<std::size_t>((bits + 31) / 32));
    for (auto& x : w) x = static_cast<std::uint32_t>(rng_());
    mpz_import(z.v, w.size(), -1, sizeof(std::uint32_t), 0, 0, w.data());
    mpz_tdiv_r_2exp(z.v, z.v, static_cast<mp_bitcnt_t>(bits));
  }

  std::mt19937_64 rng_;
};

// ---- checking -----------------------------------------------------------------------------

// got is exactly the model's result: sign, limbs (none beyond the top non-zero one) and
// exponent.
bool sameBits(const BigFloat& got, const Num& want) {
  const Num g = toNum(got);
  return mpz_cmp(g.m.v, want.m.v) == 0 && static_cast<std::int64_t>(bigIntLength(got.mantissa)) == limbs32(want.m.v) &&
         static_cast<std::int64_t>(got.exponent) == want.e;
}

struct Failures {
  int count = 0;
  bool stop() const { return count >= 20; }
};

std::string describe(const char* op, std::int64_t p, const Num& a, const Num* b) {
  std::string s = std::string(op) + " at P = " + std::to_string(p) + "\n  a = " + hexNum(a);
  if (b != nullptr) s += "\n  b = " + hexNum(*b);
  return s;
}

void report(Failures& f, const std::string& what, const Num& want, const BigFloat& got) {
  ++f.count;
  ADD_FAILURE() << what << "\n  expected " << hexNum(want) << "\n  got      " << tessan_test::hex(got)
                << "\n  (TESSAN_SEED=" << seedFromEnv() << ")";
}

int cases(int base) { return base * itersFromEnv(); }

TEST(BigFloatModel, MulMatchesBitForBit) {
  Gen gen(1);
  Failures f;
  BigFloat dest;  // reused across cases
  for (int i = 0; i < cases(20000) && !f.stop(); ++i) {
    const std::int64_t p = gen.precision();
    PrecisionGuard guard(static_cast<std::int32_t>(p));
    const Num a = gen.number(p), b = gen.chance(3) ? gen.partner(gen.number(p), p) : gen.number(p);
    const BigFloat x = toBigFloat(a), y = toBigFloat(b);
    const Num want = modelMul(a, b, p);
    bigFloatMul(dest, x, y);
    if (!sameBits(dest, want)) report(f, describe("mul", p, a, &b), want, dest);
  }
}

TEST(BigFloatModel, DivMatchesBitForBit) {
  Gen gen(2);
  Failures f;
  BigFloat dest;
  for (int i = 0; i < cases(20000) && !f.stop(); ++i) {
    const std::int64_t p = gen.precision();
    PrecisionGuard guard(static_cast<std::int32_t>(p));
    const Num a = gen.number(p), b = gen.number(p);
    const BigFloat x = toBigFloat(a), y = toBigFloat(b);
    if (isZero(b)) {  // refused; the destination is left as it was
      const Num before = toNum(dest);
      if (bigFloatDiv(dest, x, y) || !sameBits(dest, before)) report(f, describe("div by 0", p, a, &b), before, dest);
      continue;
    }
    const Num want = modelDiv(a, b, p);
    if (!bigFloatDiv(dest, x, y) || !sameBits(dest, want)) report(f, describe("div", p, a, &b), want, dest);
  }
}

TEST(BigFloatModel, CompareMatches) {
  Gen gen(3);
  Failures f;
  for (int i = 0; i < cases(20000) && !f.stop(); ++i) {
    const std::int64_t p = gen.precision();
    PrecisionGuard guard(static_cast<std::int32_t>(p));
    const Num a = gen.number(p), b = gen.partner(a, p);
    const BigFloat x = toBigFloat(a), y = toBigFloat(b);
    const int want = modelCompare(a, b, p), wantAbs = modelCompareAbs(a, b, p);
    const int got = bigFloatCompare(x, y), gotAbs = bigFloatCompareAbs(x, y);
    if (got != want || gotAbs != wantAbs) {
      ++f.count;
      ADD_FAILURE() << describe("compare", p, a, &b) << "\n  expected " << want << " (abs " << wantAbs << "), got "
                    << got << " (abs " << gotAbs << ")";
    }
  }
}

// The exact sum a + b of the operands, against the result r. The alignment cuts the
// operand with the smaller exponent below the limbs that the other one keeps: when it
// cuts, the other one has at least P limbs at the common exponent E, so E is at most
// M - 32(P - 1), M the larger floor log2 of the operands, and the cut part is less than
// 2^E. The rounding of the sum adds at most half a unit in its last place, at most
// 2^(M + 1 - 32P). When the operands agree at P limbs (the doubling and cancellation
// cases) each differs from the common rounded value by at most 2^(M - 32P). In every
// case |r - (a + b)| <= 2^(M - 32P + 32) + 2^(M - 32P + 1).
bool withinAlignmentBound(const Num& a, const Num& b, bool subtract, const BigFloat& got, std::int64_t p) {
  const Num r = toNum(got);
  const Num y = subtract ? negate(b) : b;
  std::int64_t k1 = 0, k2 = 0;
  const bool exact = isZero(a) || isZero(b);  // an exact copy of the other operand
  if (!exact) {
    const std::int64_t m = std::max(floorLog2(a), floorLog2(b));
    k1 = m - 32 * p + 32;
    k2 = m - 32 * p + 1;
  }
  const std::int64_t e = std::min({a.e, y.e, r.e, k2});
  Z sum, t, bound;
  mpz_mul_2exp(sum.v, a.m.v, static_cast<mp_bitcnt_t>(a.e - e));
  mpz_mul_2exp(t.v, y.m.v, static_cast<mp_bitcnt_t>(y.e - e));
  mpz_add(sum.v, sum.v, t.v);
  mpz_mul_2exp(t.v, r.m.v, static_cast<mp_bitcnt_t>(r.e - e));
  mpz_sub(t.v, t.v, sum.v);
  mpz_abs(t.v, t.v);
  if (exact) return mpz_sgn(t.v) == 0;
  mpz_setbit(bound.v, static_cast<mp_bitcnt_t>(k1 - e));
  Z b2;
  mpz_setbit(b2.v, static_cast<mp_bitcnt_t>(k2 - e));
  mpz_add(bound.v, bound.v, b2.v);
  return mpz_cmp(t.v, bound.v) <= 0;
}

TEST(BigFloatModel, AddSubMatchBitForBitAndBound) {
  Gen gen(4);
  Failures f;
  BigFloat dest;
  for (int i = 0; i < cases(30000) && !f.stop(); ++i) {
    const std::int64_t p = gen.precision();
    PrecisionGuard guard(static_cast<std::int32_t>(p));
    const Num a = gen.number(p), b = gen.partner(a, p);
    const bool subtract = gen.chance(2);
    const BigFloat x = toBigFloat(a), y = toBigFloat(b);
    const Num want = modelAdd(a, b, p, subtract);
    if (subtract)
      bigFloatSub(dest, x, y);
    else
      bigFloatAdd(dest, x, y);
    const char* op = subtract ? "sub" : "add";
    if (!sameBits(dest, want)) report(f, describe(op, p, a, &b), want, dest);
    if (!withinAlignmentBound(a, b, subtract, dest, p)) {
      ++f.count;
      ADD_FAILURE() << describe(op, p, a, &b) << "\n  got " << tessan_test::hex(dest)
                    << ", outside the alignment bound of the exact sum";
    }
  }
}

// Operands of at most P limbs at one exponent need no alignment: the result is the
// exact sum rounded once.
TEST(BigFloatModel, AddSubExactAtOneExponent) {
  Gen gen(5);
  Failures f;
  BigFloat dest;
  for (int i = 0; i < cases(10000) && !f.stop(); ++i) {
    const std::int64_t p = gen.precision();
    PrecisionGuard guard(static_cast<std::int32_t>(p));
    Num a = gen.number(p), b = gen.number(p);
    if (limbs32(a.m.v) > p) mpz_tdiv_q_2exp(a.m.v, a.m.v, static_cast<mp_bitcnt_t>(32 * (limbs32(a.m.v) - p)));
    if (limbs32(b.m.v) > p) mpz_tdiv_q_2exp(b.m.v, b.m.v, static_cast<mp_bitcnt_t>(32 * (limbs32(b.m.v) - p)));
    if (isZero(a) || isZero(b)) continue;
    if (gen.chance(4)) mpz_set(b.m.v, a.m.v);
    b.e = a.e;
    const bool subtract = gen.chance(2);
    Num exact;
    if (subtract)
      mpz_sub(exact.m.v, a.m.v, b.m.v);
    else
      mpz_add(exact.m.v, a.m.v, b.m.v);
    exact.e = a.e;
    const bool fits = limbs32(exact.m.v) <= p;
    modelRound(exact, p);
    const BigFloat x = toBigFloat(a), y = toBigFloat(b);
    if (subtract)
      bigFloatSub(dest, x, y);
    else
      bigFloatAdd(dest, x, y);
    const Num r = toNum(dest);
    if (compareValues(r, exact) != 0 || (fits && isZero(exact) && dest.exponent != 0)) {
      report(f, describe(subtract ? "sub (one exponent)" : "add (one exponent)", p, a, &b), exact, dest);
    }
  }
}

TEST(BigFloatModel, PowIntMatchesBitForBit) {
  Gen gen(6);
  Failures f;
  BigFloat dest;
  for (int i = 0; i < cases(5000) && !f.stop(); ++i) {
    const std::int64_t p = gen.precision();
    PrecisionGuard guard(static_cast<std::int32_t>(p));
    Num a = gen.number(p);
    a.e = gen.range(-40, 40);
    if (isZero(a)) a.e = 0;
    const std::int32_t n = static_cast<std::int32_t>(gen.range(-40, 40));
    bool wantOk = false;
    const Num want = modelPowInt(a, n, p, wantOk);
    const bool ok = bigFloatPowInt(dest, toBigFloat(a), n);
    if (ok != wantOk || !sameBits(dest, want)) {
      report(f, describe(("pow " + std::to_string(n)).c_str(), p, a, nullptr), want, dest);
    }
  }
}

}  // namespace
