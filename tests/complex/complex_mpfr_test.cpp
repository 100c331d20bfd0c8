// The complex elementary functions against MPFR, part by part: exp(a + bi) =
// e^a (cos b + i sin b), log z = (ln |z|, atan2(b, a)), the square root from |z|,
// sin and cos from sinh and cosh of b, tan as their quotient, atan from atan2 and a
// logarithm, z^w = exp(w log z), and the Complex product and quotient. References are
// computed at 32 P + 64 bits. The error of a result f is measured against |f|:
// log2(|got - want| / |want|) must stay below 32 (1 - P) + slack, P = workingLimbs,
// with the slack in bits stated per function (it covers the roundings of the
// composition: a few bits for the products, more where a quotient or an exponential
// amplifies the error of its argument). asin and acos are checked through sin and
// cos of their results. TESSAN_SEED picks the seed, TESSAN_ITERS multiplies the cases;
// a failure prints the operands in hex.
#include <gmp.h>
#include <mpfr.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "bigfloat/operators.h"
#include "complex/complex.h"
#include "complex/complex_functions.h"
#include "tests/support/complex_support.h"
#include "tests/support/mpfr_support.h"

namespace {

using namespace tessan_test;

const std::uint64_t kSeed = testSeed(0xc0ffeeu);
const std::uint64_t kIters = testIterations();

// A random number of P limbs with magnitude in [lo, lo + width) and a random sign,
// its mantissa biased toward long runs of 0 and 1 bits.
BigFloat randomPart(std::mt19937_64& rng, double lo, double width) {
  const std::int32_t limbs = workingLimbs;
  BigFloat u;
  u.mantissa.size = limbs;
  bigIntReserve(u.mantissa);
  for (std::int32_t i = 0; i < limbs; ++i) {
    std::uint32_t w = static_cast<std::uint32_t>(rng());
    switch (rng() % 4) {
      case 0: w = 0; break;
      case 1: w = 0xFFFFFFFFu; break;
      default: break;
    }
    u.mantissa.limbs[i] = w;
  }
  u.mantissa.limbs[limbs - 1] |= 0x80000000u;
  u.exponent = -32 * limbs;  // in [1/2, 1)
  BigFloat r = BigFloat(lo) + BigFloat(width) * u;
  bigFloatRoundToPrecision(r);
  return (rng() & 1) != 0 ? -r : r;
}

// An MPFR complex value at the reference precision.
struct Ref {
  mpfr_t re, im;
  explicit Ref(mpfr_prec_t p) {
    mpfr_init2(re, p);
    mpfr_init2(im, p);
  }
  ~Ref() {
    mpfr_clear(re);
    mpfr_clear(im);
  }
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
};

// log2(|got - want| / |want|) rounded up, or -1000000 when equal.
long errorLog2(const Complex& got, const Ref& want, mpfr_prec_t p) {
  mpfr_t g, d1, d2, m;
  mpfr_inits2(p + 64, g, d1, d2, m, static_cast<mpfr_ptr>(nullptr));
  toMpfr(g, got.re);
  mpfr_sub(d1, g, want.re, MPFR_RNDN);
  toMpfr(g, got.im);
  mpfr_sub(d2, g, want.im, MPFR_RNDN);
  mpfr_hypot(d1, d1, d2, MPFR_RNDN);
  mpfr_hypot(m, want.re, want.im, MPFR_RNDN);
  long e = -1000000;
  if (!mpfr_zero_p(d1)) {
    mpfr_div(d1, d1, m, MPFR_RNDN);
    e = static_cast<long>(mpfr_get_exp(d1));
  }
  mpfr_clears(g, d1, d2, m, static_cast<mpfr_ptr>(nullptr));
  return e;
}

using RefFn = std::function<void(Ref&, mpfr_srcptr, mpfr_srcptr, mpfr_srcptr, mpfr_srcptr, mpfr_prec_t)>;
using LibFn = std::function<Complex(const Complex&, const Complex&)>;

struct Case {
  const char* name;
  LibFn lib;
  RefFn ref;
  int slack;         // bits above 32 (1 - P)
  double lo, width;  // magnitude range of each part of z (and w)
};

void runCase(const Case& c) {
  for (std::int32_t limbs : {3, 6, 12}) {
    PrecisionGuard guard(limbs);
    const mpfr_prec_t p = 32 * limbs + 64;
    std::mt19937_64 rng(kSeed ^ (static_cast<std::uint64_t>(limbs) << 32) ^ std::hash<std::string>()(c.name));
    const std::uint64_t n = 40 * kIters;
    long worst = -1000000;
    for (std::uint64_t i = 0; i < n; ++i) {
      const Complex z(randomPart(rng, c.lo, c.width), randomPart(rng, c.lo, c.width));
      const Complex w(randomPart(rng, 0.1, 1.5), randomPart(rng, 0.1, 1.5));
      const Complex got = c.lib(z, w);
      mpfr_t x, y, u, v;
      mpfr_inits2(p, x, y, u, v, static_cast<mpfr_ptr>(nullptr));
      toMpfr(x, z.re);
      toMpfr(y, z.im);
      toMpfr(u, w.re);
      toMpfr(v, w.im);
      Ref want(p);
      c.ref(want, x, y, u, v, p);
      mpfr_clears(x, y, u, v, static_cast<mpfr_ptr>(nullptr));
      const long e = errorLog2(got, want, p);
      if (e > worst) worst = e;
      EXPECT_LE(e, 32L * (1 - limbs) + c.slack)
          << c.name << " P=" << limbs << " z=" << hex(z) << " w=" << hex(w) << " got=" << hex(got);
    }
  }
}

// (a + bi)(c + di) and (a + bi)/(c + di) at precision p.
void mul(Ref& r, mpfr_srcptr a, mpfr_srcptr b, mpfr_srcptr c, mpfr_srcptr d, mpfr_prec_t p) {
  mpfr_t t1, t2;
  mpfr_inits2(p, t1, t2, static_cast<mpfr_ptr>(nullptr));
  mpfr_mul(t1, a, c, MPFR_RNDN);
  mpfr_mul(t2, b, d, MPFR_RNDN);
  mpfr_sub(r.re, t1, t2, MPFR_RNDN);
  mpfr_mul(t1, a, d, MPFR_RNDN);
  mpfr_mul(t2, b, c, MPFR_RNDN);
  mpfr_add(r.im, t1, t2, MPFR_RNDN);
  mpfr_clears(t1, t2, static_cast<mpfr_ptr>(nullptr));
}

void div(Ref& r, mpfr_srcptr a, mpfr_srcptr b, mpfr_srcptr c, mpfr_srcptr d, mpfr_prec_t p) {
  mpfr_t n, t1, t2;
  mpfr_inits2(p, n, t1, t2, static_cast<mpfr_ptr>(nullptr));
  mpfr_sqr(t1, c, MPFR_RNDN);
  mpfr_sqr(t2, d, MPFR_RNDN);
  mpfr_add(n, t1, t2, MPFR_RNDN);
  mpfr_mul(t1, a, c, MPFR_RNDN);
  mpfr_mul(t2, b, d, MPFR_RNDN);
  mpfr_add(t1, t1, t2, MPFR_RNDN);
  mpfr_mul(r.im, b, c, MPFR_RNDN);
  mpfr_mul(t2, a, d, MPFR_RNDN);
  mpfr_sub(r.im, r.im, t2, MPFR_RNDN);
  mpfr_div(r.re, t1, n, MPFR_RNDN);
  mpfr_div(r.im, r.im, n, MPFR_RNDN);
  mpfr_clears(n, t1, t2, static_cast<mpfr_ptr>(nullptr));
}

void expRef(Ref& r, mpfr_srcptr a, mpfr_srcptr b, mpfr_prec_t p) {
  mpfr_t e, s, c;
  mpfr_inits2(p, e, s, c, static_cast<mpfr_ptr>(nullptr));
  mpfr_exp(e, a, MPFR_RNDN);
  mpfr_sin_cos(s, c, b, MPFR_RNDN);
  mpfr_mul(r.re, e, c, MPFR_RNDN);
  mpfr_mul(r.im, e, s, MPFR_RNDN);
  mpfr_clears(e, s, c, static_cast<mpfr_ptr>(nullptr));
}

void logRef(Ref& r, mpfr_srcptr a, mpfr_srcptr b) {
  mpfr_hypot(r.re, a, b, MPFR_RNDN);
  mpfr_log(r.re, r.re, MPFR_RNDN);
  mpfr_atan2(r.im, b, a, MPFR_RNDN);
}

void sinCosRef(Ref& s, Ref& c, mpfr_srcptr a, mpfr_srcptr b, mpfr_prec_t p) {
  mpfr_t sa, ca, sh, ch;
  mpfr_inits2(p, sa, ca, sh, ch, static_cast<mpfr_ptr>(nullptr));
  mpfr_sin_cos(sa, ca, a, MPFR_RNDN);
  mpfr_sinh_cosh(sh, ch, b, MPFR_RNDN);
  mpfr_mul(s.re, sa, ch, MPFR_RNDN);
  mpfr_mul(s.im, ca, sh, MPFR_RNDN);
  mpfr_mul(c.re, ca, ch, MPFR_RNDN);
  mpfr_mul(c.im, sa, sh, MPFR_RNDN);
  mpfr_neg(c.im, c.im, MPFR_RNDN);
  mpfr_clears(sa, ca, sh, ch, static_cast<mpfr_ptr>(nullptr));
}

TEST(ComplexMpfr, ArithmeticAndElementaryFunctions) {
  const Case cases[] = {
      {"multiply", [](const Complex& z, const Complex& w) { return z * w; },
       [](Ref& r, mpfr_srcptr x, mpfr_srcptr y, mpfr_srcptr u, mpfr_srcptr v, mpfr_prec_t p) { mul(r, x, y, u, v, p); },
       4, 0.1, 3.0},
      {"divide", [](const Complex& z, const Complex& w) { return z / w; },
       [](Ref& r, mpfr_srcptr x, mpfr_srcptr y, mpfr_srcptr u, mpfr_srcptr v, mpfr_prec_t p) { div(r, x, y, u, v, p); },
       6, 0.1, 3.0},
      {"exp", [](const Complex& z, const Complex&) { return complexExpValue(z); },
       [](Ref& r, mpfr_srcptr x, mpfr_srcptr y, mpfr_srcptr, mpfr_srcptr, mpfr_prec_t p) { expRef(r, x, y, p); }, 6,
       0.1, 3.0},
      {"log", [](const Complex& z, const Complex&) { return complexLogValue(z); },
       [](Ref& r, mpfr_srcptr x, mpfr_srcptr y, mpfr_srcptr, mpfr_srcptr, mpfr_prec_t) { logRef(r, x, y); }, 6, 0.1,
       3.0},
      {"sqrt", [](const Complex& z, const Complex&) { return complexSqrtValue(z); },
       [](Ref& r, mpfr_srcptr x, mpfr_srcptr y, mpfr_srcptr, mpfr_srcptr, mpfr_prec_t p) {
         // re = sqrt((|z| + x) / 2), im = sign(y) sqrt((|z| - x) / 2)
         mpfr_t m;
         mpfr_init2(m, p);
         mpfr_hypot(m, x, y, MPFR_RNDN);
         mpfr_add(r.re, m, x, MPFR_RNDN);
         mpfr_div_2ui(r.re, r.re, 1, MPFR_RNDN);
         mpfr_sqrt(r.re, r.re, MPFR_RNDN);
         mpfr_sub(r.im, m, x, MPFR_RNDN);
         mpfr_div_2ui(r.im, r.im, 1, MPFR_RNDN);
         mpfr_sqrt(r.im, r.im, MPFR_RNDN);
         if (mpfr_sgn(y) < 0) mpfr_neg(r.im, r.im, MPFR_RNDN);
         mpfr_clear(m);
       },
       8, 0.1, 3.0},
      {"sin", [](const Complex& z, const Complex&) { return complexSinValue(z); },
       [](Ref& r, mpfr_srcptr x, mpfr_srcptr y, mpfr_srcptr, mpfr_srcptr, mpfr_prec_t p) {
         Ref c(p);
         sinCosRef(r, c, x, y, p);
       },
       6, 0.1, 3.0},
      {"cos", [](const Complex& z, const Complex&) { return complexCosValue(z); },
       [](Ref& r, mpfr_srcptr x, mpfr_srcptr y, mpfr_srcptr, mpfr_srcptr, mpfr_prec_t p) {
         Ref s(p);
         sinCosRef(s, r, x, y, p);
       },
       6, 0.1, 3.0},
      {"tan", [](const Complex& z, const Complex&) { return complexTanValue(z); },
       [](Ref& r, mpfr_srcptr x, mpfr_srcptr y, mpfr_srcptr, mpfr_srcptr, mpfr_prec_t p) {
         Ref s(p), c(p);
         sinCosRef(s, c, x, y, p);
         div(r, s.re, s.im, c.re, c.im, p);
       },
       12, 0.1, 3.0},
      {"sinh", [](const Complex& z, const Complex&) { return complexSinhValue(z); },
       [](Ref& r, mpfr_srcptr x, mpfr_srcptr y, mpfr_srcptr, mpfr_srcptr, mpfr_prec_t p) {
         // sinh(x + iy) = sinh x cos y + i cosh x sin y
         mpfr_t sy, cy, sh, ch;
         mpfr_inits2(p, sy, cy, sh, ch, static_cast<mpfr_ptr>(nullptr));
         mpfr_sin_cos(sy, cy, y, MPFR_RNDN);
         mpfr_sinh_cosh(sh, ch, x, MPFR_RNDN);
         mpfr_mul(r.re, sh, cy, MPFR_RNDN);
         mpfr_mul(r.im, ch, sy, MPFR_RNDN);
         mpfr_clears(sy, cy, sh, ch, static_cast<mpfr_ptr>(nullptr));
       },
       6, 0.1, 3.0},
      {"atan", [](const Complex& z, const Complex&) { return complexAtanValue(z); },
       [](Ref& r, mpfr_srcptr x, mpfr_srcptr y, mpfr_srcptr, mpfr_srcptr, mpfr_prec_t p) {
         // re = atan2(2x, 1 - x^2 - y^2) / 2, im = ln((x^2 + (y + 1)^2) / (x^2 + (y - 1)^2)) / 4
         mpfr_t t, s, x2;
         mpfr_inits2(p, t, s, x2, static_cast<mpfr_ptr>(nullptr));
         mpfr_sqr(x2, x, MPFR_RNDN);
         mpfr_sqr(t, y, MPFR_RNDN);
         mpfr_add(t, t, x2, MPFR_RNDN);
         mpfr_ui_sub(t, 1, t, MPFR_RNDN);
         mpfr_mul_2ui(s, x, 1, MPFR_RNDN);
         mpfr_atan2(r.re, s, t, MPFR_RNDN);
         mpfr_div_2ui(r.re, r.re, 1, MPFR_RNDN);
         mpfr_add_ui(t, y, 1, MPFR_RNDN);
         mpfr_sqr(t, t, MPFR_RNDN);
         mpfr_add(t, t, x2, MPFR_RNDN);
         mpfr_sub_ui(s, y, 1, MPFR_RNDN);
         mpfr_sqr(s, s, MPFR_RNDN);
         mpfr_add(s, s, x2, MPFR_RNDN);
         mpfr_div(t, t, s, MPFR_RNDN);
         mpfr_log(r.im, t, MPFR_RNDN);
         mpfr_div_2ui(r.im, r.im, 2, MPFR_RNDN);
         mpfr_clears(t, s, x2, static_cast<mpfr_ptr>(nullptr));
       },
       12, 0.1, 3.0},
      {"pow", [](const Complex& z, const Complex& w) { return complexPowValue(z, w); },
       [](Ref& r, mpfr_srcptr x, mpfr_srcptr y, mpfr_srcptr u, mpfr_srcptr v, mpfr_prec_t p) {
         Ref l(p), t(p);
         logRef(l, x, y);
         mul(t, u, v, l.re, l.im, p);
         expRef(r, t.re, t.im, p);
       },
       12, 0.1, 3.0},
      {"asin through sin", [](const Complex& z, const Complex&) { return complexSinValue(complexAsinValue(z)); },
       [](Ref& r, mpfr_srcptr x, mpfr_srcptr y, mpfr_srcptr, mpfr_srcptr, mpfr_prec_t) {
         mpfr_set(r.re, x, MPFR_RNDN);
         mpfr_set(r.im, y, MPFR_RNDN);
       },
       14, 0.1, 2.0},
      {"acos through cos", [](const Complex& z, const Complex&) { return complexCosValue(complexAcosValue(z)); },
       [](Ref& r, mpfr_srcptr x, mpfr_srcptr y, mpfr_srcptr, mpfr_srcptr, mpfr_prec_t) {
         mpfr_set(r.re, x, MPFR_RNDN);
         mpfr_set(r.im, y, MPFR_RNDN);
       },
       14, 0.1, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runCase(c);
  }
}

TEST(ComplexMpfr, IntegerPowerMatchesRepeatedProducts) {
  // z^n for n up to 40 and its reciprocal, against the exact MPFR power of (x + iy)
  // by repeated products at the reference precision: slack n bits for the n
  // roundings of the walk.
  for (std::int32_t limbs : {3, 8}) {
    PrecisionGuard guard(limbs);
    const mpfr_prec_t p = 32 * limbs + 64;
    std::mt19937_64 rng(kSeed + static_cast<std::uint64_t>(limbs));
    for (std::uint64_t i = 0; i < 10 * kIters; ++i) {
      const Complex z(randomPart(rng, 0.5, 1.0), randomPart(rng, 0.5, 1.0));
      const std::int32_t n = static_cast<std::int32_t>(rng() % 40) + 1;
      mpfr_t x, y;
      mpfr_inits2(p, x, y, static_cast<mpfr_ptr>(nullptr));
      toMpfr(x, z.re);
      toMpfr(y, z.im);
      Ref want(p), recip(p);
      mpfr_set_ui(want.re, 1, MPFR_RNDN);
      mpfr_set_ui(want.im, 0, MPFR_RNDN);
      for (std::int32_t k = 0; k < n; ++k) {
        Ref t(p);
        mul(t, want.re, want.im, x, y, p);
        mpfr_set(want.re, t.re, MPFR_RNDN);
        mpfr_set(want.im, t.im, MPFR_RNDN);
      }
      mpfr_t one, zero;
      mpfr_inits2(p, one, zero, static_cast<mpfr_ptr>(nullptr));
      mpfr_set_ui(one, 1, MPFR_RNDN);
      mpfr_set_ui(zero, 0, MPFR_RNDN);
      div(recip, one, zero, want.re, want.im, p);
      const Complex got = complexPowIntValue(z, n);
      const Complex gotInv = complexPowIntValue(z, -n);
      EXPECT_LE(errorLog2(got, want, p), 32L * (1 - limbs) + 8 + n / 4) << "n=" << n << " z=" << hex(z);
      EXPECT_LE(errorLog2(gotInv, recip, p), 32L * (1 - limbs) + 10 + n / 4) << "n=" << -n << " z=" << hex(z);
      mpfr_clears(x, y, one, zero, static_cast<mpfr_ptr>(nullptr));
    }
  }
}

}  // namespace
