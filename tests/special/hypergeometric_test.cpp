// Kummer's 1F1 and Gauss's 2F1: reference values from mpmath at 4, 6 and 16 limbs
// (tests/special/data/hypergeometric_reference.inc, with the relative error bound its
// generator derives for each case), special values, the refusals of Kummer's series,
// terminating series, and the 10001-term cap of Gauss's series.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/operators.h"
#include "special/hypergeometric.h"
#include "bigfloat/powers.h"
#include "tests/support/bigfloat_support.h"

namespace {

using namespace tessan_test;

enum class HypKind { Kummer, Gauss };

struct Reference {
  HypKind kind;
  std::int32_t limbs;
  const char* args[4];  // a, b, c, z (c empty for Kummer)
  const char* value;
  double bound;  // on the relative error
};

const Reference kReferences[] = {
#include "data/hypergeometric_reference.inc"
};

// |got - exact| / |exact| as a double, computed at `limbs` + 4 limbs from the decimal
// text of the exact value.
double relativeError(const BigFloat& got, const char* exact, std::int32_t limbs) {
  PrecisionGuard wide(limbs + 4);
  const BigFloat e = num(exact);
  const BigFloat d = bigFloatAbs(got - e) / bigFloatAbs(e);
  double out = 0;
  bigFloatToDouble(out, d);
  return out;
}

double relativeError(const BigFloat& got, const BigFloat& exact, std::int32_t limbs) {
  PrecisionGuard wide(limbs + 4);
  const BigFloat d = bigFloatAbs(got - exact) / bigFloatAbs(exact);
  double out = 0;
  bigFloatToDouble(out, d);
  return out;
}

// 2^-(32(P - 1)): the last place of a sum that starts from 1, relative to 1.
double sumUlp(std::int32_t limbs) { return std::ldexp(1.0, -32 * (limbs - 1)); }

TEST(Hypergeometric, MatchesReferenceValues) {
  double worst = 0;
  for (const Reference& r : kReferences) {
    PrecisionGuard guard(r.limbs);
    const BigFloat a = num(r.args[0]), b = num(r.args[1]), z = num(r.args[3]);
    BigFloat result;
    bool flag;
    if (r.kind == HypKind::Kummer) {
      flag = kummerM(result, a, b, z);
    } else {
      const BigFloat c = num(r.args[2]);
      flag = hypergeometric2F1(result, a, b, c, z);
    }
    const double err = relativeError(result, r.value, r.limbs);
    EXPECT_TRUE(flag) << r.args[0] << " " << r.args[1] << " " << r.args[2] << " " << r.args[3];
    EXPECT_LE(err, r.bound) << (r.kind == HypKind::Kummer ? "1F1(" : "2F1(") << r.args[0] << ", " << r.args[1] << ", "
                            << r.args[2] << ", " << r.args[3] << ") at " << r.limbs << " limbs: " << hex(result);
    worst = std::fmax(worst, err / r.bound);
  }
  std::printf("largest error / bound: %.3g\n", worst);
}

// Cases whose result is exactly 1, with the flag the routine reports.
TEST(Kummer, TrivialAndRefusedCases) {
  PrecisionGuard guard(6);
  struct Case {
    const char *a, *b, *z;
    bool flag;
  } cases[] = {
      {"2.5", "1.5", "0", true},    // z = 0
      {"0", "3.5", "7.25", true},   // a = 0: the first term is zero
      {"0", "0", "7.25", true},     // a = b = 0
      {"1.5", "0", "7.25", false},  // b = 0 with a non-zero
      {"-3", "-2", "5", false},     // |b| < |a|
      {"1", "-2", "5", false},      // positive a
      {"1.5", "-2", "5", false},    // a not an integer
      {"-0.5", "-2", "5", false},   // a not an integer
  };
  for (const Case& c : cases) {
    BigFloat result = num("123");
    EXPECT_EQ(kummerM(result, num(c.a), num(c.b), num(c.z)), c.flag) << c.a << " " << c.b << " " << c.z;
    EXPECT_TRUE(result == 1.0) << c.a << " " << c.b << " " << c.z << ": " << hex(result);
  }
}

// Negative integer b with an integer a, -|b| <= a <= 0: a polynomial. For a = b every
// ratio is exactly z / k, and the term whose numerator and denominator both vanish
// counts as zero.
TEST(Kummer, TerminatingSeries) {
  PrecisionGuard guard(6);
  BigFloat result;
  ASSERT_TRUE(kummerM(result, num("-2"), num("-2"), num("4")));
  EXPECT_TRUE(result == 13.0) << hex(result);  // 1 + 4 + 16/2
  ASSERT_TRUE(kummerM(result, num("-3"), num("-3"), num("-2")));
  EXPECT_LT(relativeError(result, "-0.33333333333333333333333333333333333333333333333333333333333333333", 6),
            64 * sumUlp(6))
      << hex(result);  // 1 - 2 + 2 - 4/3
  // M(-2, -3, z) = 1 + (2/3) z + (1/6) z^2; the third term is zero.
  ASSERT_TRUE(kummerM(result, num("-2"), num("-3"), num("6")));
  EXPECT_LT(relativeError(result, "11", 6), 8 * sumUlp(6)) << hex(result);
  // a is a non-positive integer and b positive: the term of index 1 - a is zero.
  ASSERT_TRUE(kummerM(result, num("-4"), num("0.5"), num("1.5")));
  // sum over k <= 4 of (-4)_k 1.5^k / ((1/2)_k k!) = 4/7, from terms of up to 18 in
  // magnitude: a condition number below 100.
  EXPECT_LT(relativeError(result, "0.57142857142857142857142857142857142857142857142857142857142857142857", 6),
            4 * 5 * 100 * sumUlp(6))
      << hex(result);
}

TEST(Kummer, EqualParametersGiveTheExponential) {
  for (std::int32_t limbs : {4, 6, 16}) {
    PrecisionGuard guard(limbs);
    for (const char* z : {"0.5", "3", "25", "-0.75", "-4"}) {
      BigFloat result, expected;
      ASSERT_TRUE(kummerM(result, num("1"), num("1"), num(z)));
      {
        PrecisionGuard wide(limbs + 2);
        bigFloatExp(expected, num(z));
      }
      // Cancellation for negative z costs a factor e^(2|z|).
      EXPECT_LT(relativeError(result, expected, limbs), 64 * 64 * sumUlp(limbs)) << z << " at " << limbs;
    }
  }
}

// The result may be one of the operands.
TEST(Kummer, ResultMayBeAnOperand) {
  PrecisionGuard guard(6);
  BigFloat expected, x = num("2.5");
  ASSERT_TRUE(kummerM(expected, num("1"), num("1"), num("2.5")));
  ASSERT_TRUE(kummerM(x, num("1"), num("1"), x));
  EXPECT_TRUE(x == expected);
  BigFloat a = num("-2");
  ASSERT_TRUE(kummerM(a, a, a, num("4")));
  EXPECT_TRUE(a == 13.0);
}

TEST(Gauss, SpecialValues) {
  PrecisionGuard guard(6);
  BigFloat result;
  // z = 0, a = 0 and c = 0 (a zero denominator factor ends the sum at once): 1, true.
  for (const char* const* args :
       {(const char* const[]){"2.5", "1.5", "3.25", "0"}, (const char* const[]){"0", "1.5", "3.25", "0.5"},
        (const char* const[]){"2.5", "1.5", "0", "0.5"}}) {
    result = num("7");
    EXPECT_TRUE(hypergeometric2F1(result, num(args[0]), num(args[1]), num(args[2]), num(args[3])));
    EXPECT_TRUE(result == 1.0) << args[0] << " " << args[2] << ": " << hex(result);
  }
  // 2F1(1, 1; 2; z) = -ln(1 - z) / z.
  for (const char* z : {"0.5", "-0.75", "0.125", "-0.9"}) {
    ASSERT_TRUE(hypergeometric2F1(result, num("1"), num("1"), num("2"), num(z)));
    BigFloat expected;
    {
      PrecisionGuard wide(8);
      const BigFloat zz = num(z);
      expected = -bigFloatLnValue(1.0 - zz) / zz;
    }
    // At most about 1200 terms (z = -0.9) with a condition number below 4.
    EXPECT_LT(relativeError(result, expected, 6), 4 * 1200 * 4 * sumUlp(6)) << z;
  }
}

// 2F1(-N, 1; -N - 1/2; 1): every term is of order one and the term of index N + 1 is
// zero. For N = 10000 the zero term is the term of index 10001, the last one the cap
// lets in: true. For N = 10001 the sum still moves at term 10001: false, with the
// partial sum through that term.
TEST(Gauss, TermCap) {
  PrecisionGuard guard(4);
  BigFloat settled, capped;
  EXPECT_TRUE(hypergeometric2F1(settled, num("-10000"), num("1"), num("-10000.5"), num("1")));
  EXPECT_FALSE(hypergeometric2F1(capped, num("-10001"), num("1"), num("-10001.5"), num("1")));
  // The sum of terms decreasing from about 1 to 2/3: of the order of N.
  EXPECT_TRUE(settled > 1000.0 && settled < 30000.0) << hex(settled);
  EXPECT_TRUE(capped > 1000.0 && capped < 30000.0) << hex(capped);
}

// 2F1(1, 1; 1; z) = sum z^k: at z = 0.9999 it does not settle within 10001 terms. The
// partial sum through term 10001 is (1 - z^10002) / (1 - z).
TEST(Gauss, SlowConvergenceReportsFalseWithPartialSum) {
  for (const char* z : {"0.9999", "0.99993896484375", "1.5"}) {
    PrecisionGuard guard(6);
    const BigFloat zz = num(z);
    BigFloat result;
    EXPECT_FALSE(hypergeometric2F1(result, num("1"), num("1"), num("1"), zz)) << z;
    BigFloat expected;
    {
      PrecisionGuard wide(10);
      expected = (1.0 - bigFloatPowIntCheckedValue(zz, 10002)) / (1.0 - zz);
    }
    // 10002 positive terms.
    EXPECT_LT(relativeError(result, expected, 6), 4 * 10002 * sumUlp(6)) << z << ": " << hex(result);
  }
}

TEST(Gauss, ResultMayBeAnOperand) {
  PrecisionGuard guard(6);
  BigFloat expected, z = num("0.5");
  ASSERT_TRUE(hypergeometric2F1(expected, num("1"), num("1"), num("2"), z));
  ASSERT_TRUE(hypergeometric2F1(z, num("1"), num("1"), num("2"), z));
  EXPECT_TRUE(z == expected);
}

}  // namespace

namespace {

// A z far beyond what the term cap can follow: the terms would grow for some 10^30
// terms, so the sum is not begun; false with the result 1, at once.
TEST(Kummer, RefusesASumBeyondTheHardTermCap) {
  PrecisionGuard guard(4);
  BigFloat result = num("123");
  EXPECT_FALSE(kummerM(result, num("1"), num("1"), num("1e30")));
  EXPECT_TRUE(result == 1.0) << hex(result);
  EXPECT_FALSE(kummerM(result, num("1"), num("1"), num("-1e30")));
  EXPECT_TRUE(result == 1.0) << hex(result);
}

}  // namespace
