// The complex elementary functions and the complex Gamma function against mpmath at
// the points where a direct evaluation of their formulas cancels: on and just off the
// branch cuts, at tiny and at huge arguments, at 4, 6, 16 and 60 limbs. Each part is
// compared relative to itself, so a tiny part must keep its value and its sign.
#include "complex/complex_functions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/operators.h"
#include "bigint/allocator.h"
#include "complex/complex_gamma.h"
#include "bigfloat/powers.h"
#include "bigfloat/sqrt.h"
#include "tests/support/bigfloat_support.h"

namespace {

using namespace tessan_test;

struct Reference {
  const char* function;
  std::int32_t limbs;
  std::int32_t digits;
  std::int32_t reM, reE, reM2, reE2, imM, imE;  // z = reM 2^reE + reM2 2^reE2 + i imM 2^imE
  const char* wantRe;
  const char* wantIm;
};

const Reference kReference[] = {
#include "data/complex_functions_reference.inc"
};

// Calls the named function; false when it refuses.
bool evaluate(Complex& out, const char* name, const Complex& z) {
  const std::string f = name;
  if (f == "asin")
    complexAsin(out, z);
  else if (f == "acos")
    complexAcos(out, z);
  else if (f == "atan")
    complexAtan(out, z);
  else if (f == "asinh")
    complexAsinh(out, z);
  else if (f == "acosh")
    complexAcosh(out, z);
  else if (f == "atanh")
    complexAtanh(out, z);
  else if (f == "sqrt")
    complexSqrt(out, z);
  else if (f == "tan")
    complexTan(out, z);
  else if (f == "tanh")
    complexTanh(out, z);
  else if (f == "log")
    complexLog(out, z);
  else if (f == "exp")
    return complexExp(out, z);
  else if (f == "sin")
    return complexSin(out, z);
  else if (f == "gamma")
    return complexGamma(out, z);
  else
    ADD_FAILURE() << "unknown function " << f;
  return true;
}

// A decimal exponent far below the binary exponent range: the value is 0 to us.
bool belowRange(const char* t) {
  const char* e = std::strchr(t, 'e');
  return e != nullptr && std::strtoll(e + 1, nullptr, 10) < -600000000LL;
}

// abs(got - want) <= tol abs(want) for one part; a part below the exponent range
// may be anything up to tol times the whole value.
// The texts are read, and the difference formed, two limbs above the precision of the
// result, so that neither adds to the error measured.
::testing::AssertionResult partNear(const BigFloat& got, const char* wantText, const BigFloat& tol,
                                    const BigFloat& whole) {
  PrecisionGuard guard(workingLimbs + 2);
  BigFloat want;
  BigFloat bound;
  if (belowRange(wantText)) {
    bound = tol * whole;
  } else {
    if (!bigFloatParseDecimal(want, wantText)) return ::testing::AssertionFailure() << "bad text " << wantText;
    bound = tol * bigFloatAbs(want);
  }
  const BigFloat diff = bigFloatAbs(got - want);
  if (diff <= bound && (!bigFloatIsZero(want) || bigFloatIsZero(got) || diff <= tol * whole))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << digits(got, 40) << ", want " << wantText;
}

using ComplexFunctionsTest = PrecisionFixture;

// One reference row: evaluated at its limbs and output digits, each part compared.
void checkRow(const Reference& r) {
  PrecisionGuard guard(r.limbs);
  outputDigits = r.digits;
  BigFloat re(r.reM), im(r.imM);
  bigFloatMulPow2(re, r.reE);
  if (r.reM2 != 0) {
    PrecisionGuard exact(r.limbs + 8);  // the sum is exact
    BigFloat low(r.reM2);
    bigFloatMulPow2(low, r.reE2);
    re = re + low;
  }
  bigFloatMulPow2(im, r.imE);
  const Complex z(re, im);
  Complex got;
  const bool ok = evaluate(got, r.function, z);
  const std::string where = std::string(r.function) + "(" + std::to_string(r.reM) + " 2^" + std::to_string(r.reE) +
                            ", " + std::to_string(r.imM) + " 2^" + std::to_string(r.imE) + ") at " +
                            std::to_string(r.limbs) + " limbs, " + std::to_string(r.digits) + " digits";
  if (std::strcmp(r.wantRe, "refuse") == 0) {
    EXPECT_FALSE(ok) << where;
    return;
  }
  ASSERT_TRUE(ok) << where;
  // 32P - 40 bits, or the Gamma sum's 10^-(D - 2) where the digits are fewer.
  BigFloat tol = bigFloatPowerOfTwoValue(40 - 32 * r.limbs);
  if (std::strcmp(r.function, "gamma") == 0) {
    const BigFloat digitsTol = bigFloatPowIntCheckedValue(BigFloat(10), 2 - r.digits);
    if (digitsTol > tol) tol = digitsTol;
  }
  BigFloat wantRe, wantIm;
  bigFloatParseDecimal(wantRe, belowRange(r.wantRe) ? "0" : r.wantRe);
  bigFloatParseDecimal(wantIm, belowRange(r.wantIm) ? "0" : r.wantIm);
  const BigFloat whole = bigFloatAbs(wantRe) + bigFloatAbs(wantIm);
  if (bigFloatIsZero(whole)) {
    EXPECT_TRUE(bigFloatIsZero(got.re) && bigFloatIsZero(got.im)) << where;
    return;
  }
  EXPECT_TRUE(partNear(got.re, r.wantRe, tol, whole)) << where << " (real part)";
  EXPECT_TRUE(partNear(got.im, r.wantIm, tol, whole)) << where << " (imaginary part)";
}

TEST_F(ComplexFunctionsTest, MatchesReferenceNearCutsAndAtExtremes) {
  for (const Reference& r : kReference) checkRow(r);
}

TEST_F(ComplexFunctionsTest, GammaBesideAPoleInAFreshProcess) {
  // Gamma(-3 - 2^-80 + 2^-100 i) at 4 limbs: sin(pi (1 - z)) comes from the
  // fractional part of 1 - z, which pi (1 - z) would round away. The row runs first
  // in its process, so no constant cached at a higher precision by an earlier row
  // hides the loss.
  for (const Reference& r : kReference) {
    if (std::strcmp(r.function, "gamma") == 0 && r.limbs == 4 && r.reM2 != 0 && r.digits == 40) checkRow(r);
  }
}

TEST_F(ComplexFunctionsTest, ModulusAtTheEndsOfTheExponentRange) {
  // |2^e (1 + i)| = 2^e sqrt 2, also where x^2 + y^2 would leave the exponent range;
  // a part far below the other is left out.
  workingLimbs = 6;
  const BigFloat root2 = bigFloatSqrtValue(BigFloat(2));
  for (const std::int32_t e : {-(1 << 30), -(1 << 30) - 12345, (1 << 30), 2000000000, 5}) {
    const BigFloat p = bigFloatPowerOfTwoValue(e);
    BigFloat m = complexAbs(Complex(p, p));
    bigFloatMulPow2(m, -e);
    EXPECT_TRUE(bigFloatAbs(m - root2) <= bigFloatPowerOfTwoValue(40 - 32 * workingLimbs))
        << e << ": " << digits(m, 40);
  }
  BigFloat m = complexAbs(Complex(bigFloatPowerOfTwoValue(1 << 30), BigFloat(3)));
  bigFloatMulPow2(m, -(1 << 30));
  EXPECT_TRUE(m == 1.0) << digits(m, 40);
}

TEST_F(ComplexFunctionsTest, PowersBeyondTheRange) {
  // The exponents of repeated squares wrap modulo 2^32: a power above the range is
  // refused, one below it is 0; 2^20 squared twice stays exact.
  workingLimbs = 4;
  const Complex big(bigFloatPowerOfTwoValue(1 << 20), BigFloat(1));
  Complex r(5.0);
  EXPECT_FALSE(complexPowInt(r, big, 4096));
  EXPECT_TRUE(r == 5.0);
  EXPECT_TRUE(complexPowInt(r, big, -4096));
  EXPECT_TRUE(!r);
  const Complex two(2.0, 0.0);
  EXPECT_TRUE(complexPowInt(r, two, 1 << 20));
  EXPECT_TRUE(r == bigFloatPowerOfTwoValue(1 << 20));
  EXPECT_FALSE(complexPow(r, Complex(BigFloat(10), BigFloat(1)), Complex(1e9, 0.0)));
}

TEST_F(ComplexFunctionsTest, QuotientAndArgumentAtTheEndsOfTheExponentRange) {
  // (3 + 4i) 2^e / ((1 + 3 2^-100 i) 2^f) = (3 + 12 2^-100 + (4 - 9 2^-100) i)
  // 2^(e - f) to 2^-200, also where u^2 would leave the exponent range and v^2 not.
  workingLimbs = 6;
  const std::int32_t ends[] = {(1 << 30) + 5, -(1 << 30) - 5, 3};
  BigFloat wantRe = BigFloat(12), wantIm = BigFloat(-9);
  bigFloatMulPow2(wantRe, -100);
  bigFloatMulPow2(wantIm, -100);
  wantRe = wantRe + 3.0;
  wantIm = wantIm + 4.0;
  for (const std::int32_t e : ends) {
    for (const std::int32_t f : ends) {
      if (static_cast<std::int64_t>(e) - f > (1 << 30) || static_cast<std::int64_t>(f) - e > (1 << 30)) continue;
      Complex a(BigFloat(3), BigFloat(4)), b(BigFloat(1), BigFloat(3));
      bigFloatMulPow2(a.re, e);
      bigFloatMulPow2(a.im, e);
      bigFloatMulPow2(b.re, f);
      bigFloatMulPow2(b.im, f - 100);
      Complex q;
      complexDivide(q, a, b);
      bigFloatMulPow2(q.re, f - e);
      bigFloatMulPow2(q.im, f - e);
      const BigFloat tol = bigFloatPowerOfTwoValue(40 - 32 * workingLimbs);
      EXPECT_TRUE(bigFloatAbs(q.re - wantRe) <= tol) << e << " " << f << ": " << digits(q.re, 40);
      EXPECT_TRUE(bigFloatAbs(q.im - wantIm) <= tol) << e << " " << f << ": " << digits(q.im, 40);
    }
  }
  // arg(2^(2^30) + 2^-(2^30) i) lies below the range: 0; the other way round pi/2.
  const BigFloat big = bigFloatPowerOfTwoValue(1 << 30), tiny = bigFloatPowerOfTwoValue(-(1 << 30));
  EXPECT_TRUE(bigFloatIsZero(complexArgValue(Complex(big, tiny))));
  EXPECT_TRUE(bigFloatAbs(complexArgValue(Complex(tiny, big)) - bigFloatPiValue() / 2.0) <=
              bigFloatPowerOfTwoValue(40 - 32 * workingLimbs));
}

}  // namespace
