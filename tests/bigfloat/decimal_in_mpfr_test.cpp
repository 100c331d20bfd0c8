// The decimal parser against MPFR at several working precisions P, on seeded
// random texts (signs, leading zeros, points, exponent fields with leading zeros,
// small and very large decimal exponents). TESSAN_SEED picks the seed, TESSAN_ITERS
// multiplies the number of cases.
//
// With N = 32 (P + 1) bits and u = 2^-N, every rounding of the parser (half up by the
// first discarded bit, to P + 1 limbs) has a relative error of at most u. The digits
// M are read exactly. 10^e by binary powering over the b = bitlength(|e|) bits of |e|
// rounds at most twice per step, and each later squaring doubles what came before,
// so the power is off by at most 2u (2^b - 1) < 4|e| u; for e < 0 the reciprocal adds
// at most 2u (truncated quotient, then rounding) and the product M 10^e adds u:
// the parse is within (4|e| + 4) u of the true value, relatively (second-order terms
// are far below u for the exponents used here).
//
// It is exact when e >= 0 and the odd part of M 5^e has at most N bits: then the
// power and the product fit in P + 1 limbs and nothing is rounded.
#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "tests/support/bigfloat_support.h"
#include "tests/support/gmp_support.h"
#include "tests/support/mpfr_support.h"

namespace {

using namespace tessan_test;

const std::uint64_t kSeed = envNumber("TESSAN_SEED", 0x9a75e5u);
const std::uint64_t kIters = envNumber("TESSAN_ITERS", 1);
constexpr int kMaxFailures = 10;

struct Text {
  std::string text;    // what the parser reads
  std::string digits;  // M, without sign, point or leading zeros ("" for zero)
  bool negative = false;
  std::int64_t e = 0;  // the decimal exponent: value = M 10^e
};

class TextSource {
 public:
  explicit TextSource(std::uint64_t salt) : rng_(kSeed * 0x9E3779B97F4A7C15ull + salt) {}
  std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(rng_() % n); }

  std::string digitRun(std::size_t n) {
    std::string s(n, '0');
    const std::uint32_t kind = below(4);
    for (char& c : s) c = kind == 0 ? '9' : kind == 1 && below(3) != 0 ? '0' : static_cast<char>('0' + below(10));
    return s;
  }

  Text next() {
    Text t;
    t.negative = below(2) == 0;
    const std::string whole = below(6) == 0 ? "" : digitRun(1 + below(below(3) == 0 ? 120 : 25));
    const bool point = below(2) == 0;
    const std::string fraction = point ? digitRun(below(40)) : "";
    std::int64_t field = 0;
    bool hasExponent = below(3) != 0;
    if (hasExponent) {
      switch (below(6)) {
        case 0: field = static_cast<std::int64_t>(below(600000001)) - 300000000; break;  // far out
        case 1: field = static_cast<std::int64_t>(below(20001)) - 10000; break;
        default: field = static_cast<std::int64_t>(below(161)) - 80;
      }
    }
    t.text = t.negative ? "-" : below(3) == 0 ? "+" : "";
    t.text += whole;
    if (point) t.text += "." + fraction;
    if (whole.empty() && fraction.empty()) t.text += "0";
    if (hasExponent) {
      t.text += below(2) == 0 ? "e" : "E";
      if (field < 0)
        t.text += "-";
      else if (below(2) == 0)
        t.text += "+";
      t.text += std::string(below(3), '0') + std::to_string(field < 0 ? -field : field);
    }
    t.digits = whole + fraction;
    t.digits.erase(
        0, t.digits.find_first_not_of('0') == std::string::npos ? t.digits.size() : t.digits.find_first_not_of('0'));
    t.e = field - static_cast<std::int64_t>(fraction.size());
    return t;
  }

 private:
  std::mt19937_64 rng_;
};

TEST(BigFloatParseDecimalMpfr, ExactOrWithinTheBoundOfTheComputation) {
  mpfr_set_emin(mpfr_get_emin_min());
  mpfr_set_emax(mpfr_get_emax_max());
  TextSource src(1);
  int failures = 0;
  int exactSeen = 0, inexactSeen = 0;
  for (std::int32_t p : {1, 2, 4, 6, 11, 24}) {
    PrecisionGuard guard(p);
    const mpfr_prec_t bits = 32 * static_cast<mpfr_prec_t>(p + 1);
    for (std::uint64_t i = 0; i < 300 * (kIters == 0 ? 1 : kIters); ++i) {
      const Text t = src.next();
      BigFloat got;
      if (!bigFloatParseDecimal(got, t.text.c_str())) {
        ADD_FAILURE() << "P = " << p << ": \"" << t.text << "\" refused";
        if (++failures >= kMaxFailures) return;
        continue;
      }
      if (t.digits.empty()) {
        EXPECT_EQ(got.mantissa.size, 0) << t.text;
        continue;
      }
      Mpfr ours(64);
      toMpfr(ours, got);

      // Exactness: e >= 0 and the odd part of M 5^e within N bits.
      bool exact = false;
      Mpz m;
      mpz_set_str(m.get(), t.digits.c_str(), 10);
      if (t.e >= 0 && t.e < 100000) {
        Mpz odd;
        mpz_ui_pow_ui(odd.get(), 5, static_cast<unsigned long>(t.e));
        mpz_mul(odd.get(), odd.get(), m.get());
        mpz_tdiv_q_2exp(odd.get(), odd.get(), mpz_scan1(odd.get(), 0));
        exact = mpz_sizeinbase(odd.get(), 2) <= static_cast<std::size_t>(bits);
      }
      const std::string normal = (t.negative ? "-" : "") + t.digits + "e" + std::to_string(t.e);
      bool good;
      std::string detail;
      if (exact) {
        ++exactSeen;
        Mpz v;
        mpz_ui_pow_ui(v.get(), 10, static_cast<unsigned long>(t.e));
        mpz_mul(v.get(), v.get(), m.get());
        if (t.negative) mpz_neg(v.get(), v.get());
        Mpfr want(static_cast<mpfr_prec_t>(mpz_sizeinbase(v.get(), 2)) + 2);
        mpfr_set_z(want.get(), v.get(), MPFR_RNDN);
        good = mpfr_cmp(ours.get(), want.get()) == 0;
        detail = "not exact";
      } else {
        ++inexactSeen;
        Mpfr want(bits + 64);
        mpfr_set_str(want.get(), normal.c_str(), 10, MPFR_RNDN);
        Mpfr diff(3 * bits + 256);
        mpfr_sub(diff.get(), ours.get(), want.get(), MPFR_RNDN);
        mpfr_div(diff.get(), diff.get(), want.get(), MPFR_RNDN);
        mpfr_abs(diff.get(), diff.get(), MPFR_RNDN);
        Mpfr bound(64);
        const std::int64_t ae = t.e < 0 ? -t.e : t.e;
        mpfr_set_ui(bound.get(), static_cast<unsigned long>(4 * ae + 4), MPFR_RNDU);
        mpfr_mul_2si(bound.get(), bound.get(), -bits, MPFR_RNDU);
        good = mpfr_cmp(diff.get(), bound.get()) <= 0;
        char buf[64];
        mpfr_snprintf(buf, sizeof buf, "%.3Re", diff.get());
        detail = std::string("relative error ") + buf;
      }
      BigFloat set;
      const bool setOk = bigFloatSetString(set, t.text.c_str());
      BigFloat rounded = got;
      bigFloatRoundToPrecision(rounded);
      if (!good || !setOk || !sameRepr(set, rounded)) {
        ADD_FAILURE() << "P = " << p << ": \"" << t.text << "\" parsed as " << hex(got) << ", " << detail
                      << (setOk && sameRepr(set, rounded) ? "" : "; set differs from the rounded parse");
        if (++failures >= kMaxFailures) return;
      }
    }
  }
  // Both kinds of case took part.
  EXPECT_GT(exactSeen, 100);
  EXPECT_GT(inexactSeen, 100);
}

}  // namespace
