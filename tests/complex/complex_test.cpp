// Complex arithmetic, text and comparisons, and the edge cases of the complex
// elementary functions: exact results where the branches make them exact (axis
// shortcuts, exact zeros, 1 for a / a, 0 + 0i for every division by zero), the
// written forms byte for byte, and the branch values of the inverse functions.
#include "complex/complex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/hyperbolic.h"
#include "bigfloat/trig.h"
#include "bigfloat/operators.h"
#include "bigint/allocator.h"
#include "complex/complex_functions.h"
#include "tests/support/complex_support.h"

namespace {

using namespace tessan_test;

// Exact equality of values, and an exactly zero part (mantissa size 0).
::testing::AssertionResult isExactly(const Complex& z, double re, double im) {
  // The wanted doubles should have a finite binary form, such as 1.5 or -0.5, because the
  // comparison allows no rounding. A wanted 0 must also be a stored zero, so a tiny residue left
  // by a cancellation fails.
  const bool ok = bigFloatCompare(z.re, BigFloat(re)) == 0 && bigFloatCompare(z.im, BigFloat(im)) == 0 &&
                  (re != 0.0 || bigFloatIsZero(z.re)) && (im != 0.0 || bigFloatIsZero(z.im));
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << hex(z) << ", want (" << re << ", " << im << ")";
}

// abs(got - want) <= 2^(32 (2 - P)) max(1, abs(want)): the last two limbs may differ.
::testing::AssertionResult nearly(const BigFloat& got, const BigFloat& want) {
  // The tolerance follows workingLimbs at the time of the call. At 4 limbs it is 2^-64 for a
  // wanted value up to 1 in size, and 2^-59 for a wanted 32. Holding the scale at 1 or more gives
  // a wanted 0 an absolute bound instead of demanding an exact zero.
  BigFloat d = bigFloatAbs(got - want);
  BigFloat scale = bigFloatAbs(want);
  if (scale < 1.0) scale = BigFloat(1.0);
  BigFloat tol = scale;
  bigFloatMulPow2(tol, 32 * (2 - workingLimbs));
  if (d <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << hex(got) << ", want " << hex(want);
}

::testing::AssertionResult nearly(const Complex& got, const BigFloat& re, const BigFloat& im) {
  ::testing::AssertionResult r = nearly(got.re, re);
  // The two parts are judged separately, each on its own scale, so a large real part cannot hide
  // an error in a small imaginary one. The imaginary part goes unreported when the real part has
  // already failed.
  if (!r) return r << " (real part)";
  ::testing::AssertionResult i = nearly(got.im, im);
  if (!i) return i << " (imaginary part)";
  return ::testing::AssertionSuccess();
}

std::string format(const Complex& z, std::int32_t digits) {
  // The caller owns the buffer that complexFormat returns. It is copied into the string before
  // checkedFree releases it, so the order of these lines matters.
  char* t = complexFormat(z, digits);
  std::string s = t;
  checkedFree(t);
  return s;
}

using ComplexTest = ComplexFixture;

// ---- arithmetic --------------------------------------------------------------------------

TEST_F(ComplexTest, ProductsOfSmallIntegersAreExactInEveryBranch) {
  // Every zero pattern of the four parts, with the destination fresh, the left and the
  // right operand; the products are exact, so they must equal the textbook formula.
  for (int x = -2; x <= 2; ++x)
    for (int y = -2; y <= 2; ++y)
      for (int u = -2; u <= 2; ++u)
        for (int v = -2; v <= 2; ++v) {
          const Complex a(x, y), b(u, v);
          // Integer arithmetic on parts from -2 to 2 stays within -8 to 8, so the conversion to
          // double is exact. Full cancellations occur too: (1 + 2i)(-1 + 2i) has imaginary part 2
          // - 2, which isExactly then requires to be a stored zero.
          const double re = x * u - y * v, im = x * v + y * u;
          Complex d;
          complexMultiply(d, a, b);
          EXPECT_TRUE(isExactly(d, re, im)) << x << " " << y << " " << u << " " << v;
          // With the destination equal to an operand, storing the real part too early spoils the
          // imaginary one. For (1 + 2i)(2 + i) the result is 0 + 5i, but an imaginary part
          // computed after 0 replaced the 1 would come out as 4.
          Complex l = a;
          complexMultiply(l, l, b);
          EXPECT_TRUE(isExactly(l, re, im));
          Complex r = b;
          complexMultiply(r, a, r);
          EXPECT_TRUE(isExactly(r, re, im));
          EXPECT_TRUE(isExactly(a * b, re, im));
        }
  // Here one object is the destination and both operands: 9 - 16 = -7 and 12 + 12 = 24.
  Complex z(3.0, 4.0);
  z *= z;
  EXPECT_TRUE(isExactly(z, -7, 24));
  Complex w(3.0, 4.0);
  w = w * w;
  EXPECT_TRUE(isExactly(w, -7, 24));
}

// Scalars are tried on both sides and in each number type, since a mixed product has to scale both
// parts. The first case is worked as 3 + 8 = 11 and -6 + 4 = -2, and the quotient test divides the
// same numbers back.
TEST_F(ComplexTest, NamedProducts) {
  EXPECT_TRUE(isExactly(Complex(3.0, 4.0) * Complex(1.0, -2.0), 11, -2));
  EXPECT_TRUE(isExactly(Complex(0.0, 2.0) * Complex(0.0, 3.0), -6, 0));
  EXPECT_TRUE(isExactly(Complex(2.0, 3.0) * 5.0, 10, 15));
  EXPECT_TRUE(isExactly(5.0 * Complex(2.0, 3.0), 10, 15));
  EXPECT_TRUE(isExactly(Complex(2.0, 3.0) * BigInt(5), 10, 15));
  EXPECT_TRUE(isExactly(BigInt(5) * Complex(2.0, 3.0), 10, 15));
  EXPECT_TRUE(isExactly(Complex(2.0, 3.0) * BigFloat(5.0), 10, 15));
  EXPECT_TRUE(isExactly(BigFloat(5.0) * Complex(2.0, 3.0), 10, 15));
  Complex d;
  complexMultiply(d, BigInt(-2), Complex(2.0, 3.0));
  EXPECT_TRUE(isExactly(d, -4, -6));
  complexMultiply(d, Complex(2.0, 3.0), 0.5);
  EXPECT_TRUE(isExactly(d, 1, 1.5));
  // The value is carried from step to step: 2 + 3i becomes 6 + 9i, then 3 + 4.5i, then 6 + 9i
  // again. An error in one step therefore shows in those after it.
  Complex z(2.0, 3.0);
  z *= BigInt(3);
  EXPECT_TRUE(isExactly(z, 6, 9));
  z *= 0.5;
  EXPECT_TRUE(isExactly(z, 3, 4.5));
  z *= BigFloat(2.0);
  EXPECT_TRUE(isExactly(z, 6, 9));
}

TEST_F(ComplexTest, QuotientsMatchDoublesInEveryBranch) {
  for (int x = -2; x <= 2; ++x)
    for (int y = -2; y <= 2; ++y)
      for (int u = -2; u <= 2; ++u)
        for (int v = -2; v <= 2; ++v) {
          // A zero divisor would make dd 0 and the expected doubles meaningless. That case has its
          // own test, where the result is defined as 0.
          if (u == 0 && v == 0) continue;
          const Complex a(x, y), b(u, v);
          // For (1 + 2i) / (2 + i), dd is 5 and the quotient is 4/5 + 3/5 i. Fifths have no finite
          // binary form, so this test compares with nearly rather than isExactly.
          const double dd = u * u + v * v;
          const double re = (x * u + y * v) / dd, im = (y * u - x * v) / dd;
          Complex q;
          complexDivide(q, a, b);
          SCOPED_TRACE(std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(u) + " " + std::to_string(v));
          EXPECT_TRUE(nearly(q, BigFloat(re), BigFloat(im)));
          Complex l = a;
          complexDivide(l, l, b);
          // The aliased quotients are held against q, not against the doubles, so the choice of
          // destination may not change the result even within the tolerance of nearly.
          EXPECT_TRUE(l == q) << hex(l) << " " << hex(q);
          Complex r = b;
          complexDivide(r, a, r);
          EXPECT_TRUE(r == q) << hex(r) << " " << hex(q);
          EXPECT_TRUE(a / b == q);
        }
}

TEST_F(ComplexTest, NamedQuotients) {
  Complex z(1.0, 1.0);
  // Both operands are the same object. The representation is checked as well as the value: one
  // limb with exponent 0 is the plain integer 1, whereas a computed quotient could hold the same 1
  // as a scaled mantissa.
  Complex q = z / z;
  EXPECT_TRUE(isExactly(q, 1, 0));
  EXPECT_EQ(q.re.exponent, 0);
  EXPECT_EQ(q.re.mantissa.size, 1);
  EXPECT_TRUE(isExactly(Complex(11.0, -2.0) / Complex(1.0, -2.0), 3, 4));

  // Each divisor and dividend lies on an axis, where the sign is the easy thing to get wrong: 6 /
  // 2i is -3i, while 6i / 2 is +3i. The results must be exact, with a stored zero in the other
  // part.
  struct Case {
    Complex a, b;
    double re, im;
  } cases[] = {
      {Complex(6.0, 0.0), Complex(0.0, 2.0), 0, -3},
      {Complex(0.0, 6.0), Complex(2.0, 0.0), 0, 3},
      {Complex(6.0, 0.0), Complex(2.0, 0.0), 3, 0},
      {Complex(0.0, 6.0), Complex(0.0, 2.0), 3, 0},
  };
  for (const Case& c : cases) {
    Complex d;
    complexDivide(d, c.a, c.b);
    EXPECT_TRUE(isExactly(d, c.re, c.im));
    Complex l = c.a;
    complexDivide(l, l, c.b);
    EXPECT_TRUE(isExactly(l, c.re, c.im));
    Complex r = c.b;
    complexDivide(r, c.a, r);
    EXPECT_TRUE(isExactly(r, c.re, c.im));
    Complex w = c.a;
    w /= c.b;
    EXPECT_TRUE(isExactly(w, c.re, c.im));
  }
  EXPECT_TRUE(isExactly(Complex(6.0, 3.0) / 3.0, 2, 1));
  EXPECT_TRUE(isExactly(Complex(6.0, 3.0) / BigInt(3), 2, 1));
  EXPECT_TRUE(isExactly(Complex(6.0, 3.0) / BigFloat(3.0), 2, 1));
  // A real dividend still needs the conjugate of the divisor: 5 (1 - 2i) / (1 + 4) = 1 - 2i.
  EXPECT_TRUE(isExactly(5.0 / Complex(1.0, 2.0), 1, -2));
  EXPECT_TRUE(isExactly(BigInt(5) / Complex(1.0, 2.0), 1, -2));
  EXPECT_TRUE(isExactly(BigFloat(5.0) / Complex(1.0, 2.0), 1, -2));
}

TEST_F(ComplexTest, DivisionByZeroGivesZeroInEveryForm) {
  const Complex z(2.0, 3.0), zero;
  const BigFloat fz;
  const BigInt iz;
  // The destination is refilled with 7 + 8i before each call, so a routine that returned without
  // writing its result would be noticed.
  Complex d(7.0, 8.0);
  complexDivide(d, z, zero);
  EXPECT_TRUE(isExactly(d, 0, 0));
  d = Complex(7.0, 8.0);
  complexDivide(d, z, fz);
  EXPECT_TRUE(isExactly(d, 0, 0));
  d = Complex(7.0, 8.0);
  complexDivide(d, z, iz);
  EXPECT_TRUE(isExactly(d, 0, 0));
  d = Complex(7.0, 8.0);
  complexDivide(d, z, 0.0);
  EXPECT_TRUE(isExactly(d, 0, 0));
  d = Complex(7.0, 8.0);
  complexDivide(d, 5.0, zero);
  EXPECT_TRUE(isExactly(d, 0, 0));
  d = Complex(7.0, 8.0);
  complexDivide(d, BigInt(5), zero);
  EXPECT_TRUE(isExactly(d, 0, 0));
  d = Complex(7.0, 8.0);
  complexDivide(d, BigFloat(5.0), zero);
  EXPECT_TRUE(isExactly(d, 0, 0));

  EXPECT_TRUE(isExactly(z / zero, 0, 0));
  EXPECT_TRUE(isExactly(z / fz, 0, 0));
  EXPECT_TRUE(isExactly(z / iz, 0, 0));
  EXPECT_TRUE(isExactly(z / 0.0, 0, 0));
  EXPECT_TRUE(isExactly(5.0 / zero, 0, 0));
  EXPECT_TRUE(isExactly(BigInt(5) / zero, 0, 0));
  EXPECT_TRUE(isExactly(BigFloat(5.0) / zero, 0, 0));
  // The operands are the same object here as well, so the test for a zero divisor has to win over
  // the rule that a / a is 1.
  EXPECT_TRUE(isExactly(zero / zero, 0, 0));

  // w is restored to z before each division. After the first one it is 0, and 0 / 0 would no
  // longer show that a nonzero value gets cleared.
  Complex w = z;
  w /= 0.0;
  EXPECT_TRUE(isExactly(w, 0, 0));
  w = z;
  w /= zero;
  EXPECT_TRUE(isExactly(w, 0, 0));
  w = z;
  w /= fz;
  EXPECT_TRUE(isExactly(w, 0, 0));
  w = z;
  w /= iz;
  EXPECT_TRUE(isExactly(w, 0, 0));
}

TEST_F(ComplexTest, SumsAndDifferencesWithEveryOperandKind) {
  const Complex z(2.0, 3.0);
  EXPECT_TRUE(isExactly(z - 5.0, -3, 3));
  // Subtracting from a scalar negates the imaginary part, while z - 5 leaves it as it was. That is
  // the difference between 3 - 3i here and -3 + 3i above.
  EXPECT_TRUE(isExactly(5.0 - z, 3, -3));
  EXPECT_TRUE(isExactly(z - BigInt(5), -3, 3));
  EXPECT_TRUE(isExactly(BigInt(5) - z, 3, -3));
  EXPECT_TRUE(isExactly(z - BigFloat(5.0), -3, 3));
  EXPECT_TRUE(isExactly(BigFloat(5.0) - z, 3, -3));
  EXPECT_TRUE(isExactly(z + 5.0, 7, 3));
  EXPECT_TRUE(isExactly(5.0 + z, 7, 3));
  EXPECT_TRUE(isExactly(z + BigInt(5), 7, 3));
  EXPECT_TRUE(isExactly(BigInt(5) + z, 7, 3));
  EXPECT_TRUE(isExactly(z + BigFloat(5.0), 7, 3));
  EXPECT_TRUE(isExactly(BigFloat(5.0) + z, 7, 3));
  EXPECT_TRUE(isExactly(z + Complex(1.0, -3.0), 3, 0));
  EXPECT_TRUE(isExactly(z - Complex(1.0, 3.0), 1, 0));
  EXPECT_TRUE(isExactly(-z, -2, -3));

  Complex w = z;
  w += 1.0;
  w += BigInt(1);
  w += BigFloat(1.0);
  EXPECT_TRUE(isExactly(w, 5, 3));
  w -= 1.0;
  w -= BigInt(1);
  w -= BigFloat(1.0);
  EXPECT_TRUE(isExactly(w, 2, 3));
  // The right operand changes while the sum is being stored, as w is on both sides. The difference
  // after it must leave stored zeros in both parts.
  w += w;
  EXPECT_TRUE(isExactly(w, 4, 6));
  w -= w;
  EXPECT_TRUE(isExactly(w, 0, 0));
  Complex d;
  complexSub(d, 1.0, z);
  EXPECT_TRUE(isExactly(d, -1, -3));
  // d is destination and operand at once: -1 - 3i plus 4 gives 3 - 3i.
  complexAdd(d, d, BigInt(4));
  EXPECT_TRUE(isExactly(d, 3, -3));
}

TEST_F(ComplexTest, PartsKeepTheirLength) {
  // A part longer than the working precision is copied, not rounded.
  workingLimbs = 8;
  // Pi is computed at 8 limbs before the precision drops to 4, which makes a part longer than the
  // working precision.
  BigFloat longPart;
  bigFloatPi(longPart);
  workingLimbs = 4;
  const Complex z(longPart, BigFloat());
  EXPECT_EQ(bigIntLength(z.re.mantissa), 8u);
  const Complex n = -z;
  EXPECT_EQ(bigIntLength(n.re.mantissa), 8u);
  // The sign of a number lives in the sign of its mantissa size, so -8 means a negative value of
  // eight limbs. Code that needs the length has to use bigIntLength, not the raw size.
  EXPECT_EQ(n.re.mantissa.size, -8);
  Complex s = z;
  // Self-assignment has to keep the limbs. An assignment that released the destination's storage
  // before copying would destroy its own source.
  s = s;
  EXPECT_EQ(bigIntLength(s.re.mantissa), 8u);
  // An arithmetic result is rounded.
  EXPECT_EQ(bigIntLength((z + 1.0).re.mantissa), 4u);
}

// ---- construction, text and comparison ---------------------------------------------------

TEST_F(ComplexTest, ParseTable) {
  struct Case {
    const char* text;
    bool ok;
    const char* re;
    const char* im;
  } cases[] = {
      {"(1.5,-2)", true, "1.5", "-2"}, {"(-1.5e3,2.25)", true, "-1500", "2.25"},
      {"7", true, "7", "0"},           {")1(,2", true, "1", "2"},
      {"(1,2,3)", false, "0", "0"},    {"", false, "0", "0"},
      {"(,2)", false, "0", "0"},       {"(1,)", false, "0", "0"},
      {"(1, 2)", false, "0", "0"},     {"(1 ,2)", false, "0", "0"},
      {"((3.25))", true, "3.25", "0"},
  };
  // Each text goes through the parse, the constructor and the assignment, which must agree.
  // Parentheses are ignored wherever they stand, but blanks and a second comma are refused.
  // Starting from 9 + 9i shows that the refused rows of the table clear both parts.
  for (const Case& c : cases) {
    Complex z(9.0, 9.0);
    EXPECT_EQ(complexParse(z, c.text), c.ok) << c.text;
    EXPECT_TRUE(z.re == BigFloat(c.re) && z.im == BigFloat(c.im)) << c.text << " " << hex(z);
    const Complex k(c.text);
    EXPECT_TRUE(k.re == BigFloat(c.re) && k.im == BigFloat(c.im)) << c.text;
    Complex a(9.0, 9.0);
    a = c.text;
    EXPECT_TRUE(a.re == BigFloat(c.re) && a.im == BigFloat(c.im)) << c.text;
  }
  // A refused text without a comma leaves the real part as the parse left it.
  Complex z(5.0, 6.0);
  EXPECT_FALSE(complexParse(z, "abc"));
  EXPECT_TRUE(isExactly(z, 5, 0));
  // A null text is refused without being read and clears both parts, unlike "abc" above, which
  // keeps the real part.
  EXPECT_FALSE(complexParse(z, nullptr));
  EXPECT_TRUE(isExactly(z, 0, 0));
  EXPECT_TRUE(isExactly(Complex("abc"), 0, 0));
  Complex a(5.0, 6.0);
  // Assignment from a refused text gives 0 + 0i, whereas complexParse on the same text keeps the
  // 5. Code that moves from one to the other changes what is left behind after a failure.
  a = "abc";
  EXPECT_TRUE(isExactly(a, 0, 0));
}

TEST_F(ComplexTest, ParsedPartsKeepOneLimbMore) {
  workingLimbs = 4;
  Complex z;
  // Tenths have no finite binary form, so these parts fill as many limbs as the parser grants
  // them. A text such as 0.5 would not reveal the extra limb.
  ASSERT_TRUE(complexParse(z, "(0.1,0.3)"));
  EXPECT_EQ(bigIntLength(z.re.mantissa), 5u);
  EXPECT_EQ(bigIntLength(z.im.mantissa), 5u);
}

TEST_F(ComplexTest, ParseParts) {
  Complex z;
  EXPECT_TRUE(complexParseParts(z, "1.5", "-2e1"));
  EXPECT_TRUE(isExactly(z, 1.5, -20));
  EXPECT_TRUE(isExactly(Complex("1.5", "-2e1"), 1.5, -20));
  // The parts are read and stored in turn, so a failure can leave half an update: with "1" and "y"
  // the real part is already 1 while the imaginary part is still 6. After a false return the
  // destination may be unchanged or mixed. The constructors below give 0 + 0i in both cases.
  z = Complex(5.0, 6.0);
  EXPECT_FALSE(complexParseParts(z, "x", "1"));
  EXPECT_TRUE(isExactly(z, 5, 6));  // the imaginary text is not read
  EXPECT_FALSE(complexParseParts(z, "1", "y"));
  EXPECT_TRUE(isExactly(z, 1, 6));
  EXPECT_TRUE(isExactly(Complex("1", "y"), 0, 0));
  EXPECT_TRUE(isExactly(Complex("x", "1"), 0, 0));
}

TEST_F(ComplexTest, WrittenFormsByteForByte) {
  const Complex z(1.0, -2.0);
  // complexFormat puts a blank on both sides of the comma, the stream operator one blank after it.
  // The parser refuses blanks beside the comma, so do not expect these forms to read back.
  EXPECT_EQ(format(z, 16), "(1 , -2)");
  std::ostringstream os;
  os << z;
  EXPECT_EQ(os.str(), "(1, -2)");
  EXPECT_EQ(format(Complex(3.0), 16), "(3 , 0)");
  std::ostringstream o3;
  o3 << Complex(3.0);
  EXPECT_EQ(o3.str(), "(3, 0)");

  Complex third;
  complexDivide(third, Complex(1.0, -2.0), 3.0);
  EXPECT_EQ(format(third, 5), "(0.33333 , -0.66667)");
  // The stream operator takes its digit count from outputDigits, while complexFormat is given one.
  // The bar written after the number shows that nothing trails the closing parenthesis.
  outputDigits = 3;
  std::ostringstream ot;
  ot << third << "|";
  EXPECT_EQ(ot.str(), "(0.333, -0.667)|");
  EXPECT_EQ(format(Complex(-1.5e20, 2.5e-9), 8), "(-1.5e20 , 2.5e-9)");
}

TEST_F(ComplexTest, Comparisons) {
  // A complex number equals a real one if the real parts agree and the imaginary part is 0,
  // whatever the type of the real operand.
  EXPECT_FALSE(Complex(1.0, 2.0) == 1.0);
  EXPECT_TRUE(Complex(1.0, 2.0) != 1.0);
  EXPECT_TRUE(Complex(1.0, 0.0) == 1.0);
  EXPECT_TRUE(Complex(1.0, 0.0) == BigInt(1));
  EXPECT_FALSE(Complex(1.0, 0.0) != BigInt(1));
  EXPECT_TRUE(Complex(1.0, 0.0) == BigFloat(1.0));
  EXPECT_TRUE(Complex(1.0, 2.0) != BigFloat(1.0));
  EXPECT_TRUE(Complex(1.0, 2.0) != BigInt(1));
  EXPECT_TRUE(!Complex());
  // The zero test applies no tolerance: a part as small as 1e-300 still makes the number nonzero.
  EXPECT_FALSE(!Complex(0.0, 1e-300));
  EXPECT_TRUE(Complex(1.0, 2.0) == Complex("(1,2)"));
  EXPECT_TRUE(Complex(1.0, 2.0) != Complex(1.0, 3.0));
  EXPECT_TRUE(Complex(1.0, 2.0) != Complex(0.0, 2.0));
  // Compared at the working precision: a part with an extra limb of noise is equal.
  workingLimbs = 4;
  Complex a;
  ASSERT_TRUE(complexParse(a, "(0.1,0)"));
  EXPECT_TRUE(a == Complex(0.1, 0.0));
  EXPECT_TRUE(a == 0.1);
}

TEST_F(ComplexTest, SettersAndClear) {
  Complex z;
  complexFromBigIntParts(z, BigInt(-7), BigInt(9));
  EXPECT_TRUE(isExactly(z, -7, 9));
  EXPECT_EQ(z.re.exponent, 0);
  complexFromDoubleParts(z, 0.1, -0.25);
  EXPECT_TRUE(z.re == BigFloat(0.1) && z.im == -0.25);
  // The imaginary part is -0.25 from the step before, so this also shows that setting from a real
  // value clears it.
  complexFromBigFloat(z, BigFloat(4.0));
  EXPECT_TRUE(isExactly(z, 4, 0));
  complexFromBigInt(z, BigInt(-3));
  EXPECT_TRUE(isExactly(z, -3, 0));
  complexFromDouble(z, 2.5);
  EXPECT_TRUE(isExactly(z, 2.5, 0));
  complexFromParts(z, BigFloat(1.0), BigFloat(2.0));
  EXPECT_TRUE(isExactly(z, 1, 2));
  // The sources are the destination's own parts, swapped. Starting from 1 + 2i, storing the new
  // real part 2 before reading the old one would give 2 + 2i instead of 2 + i.
  complexFromParts(z, z.im, z.re);  // parts taken from the destination itself
  EXPECT_TRUE(isExactly(z, 2, 1));
  Complex c;
  complexAssign(c, z);
  EXPECT_TRUE(isExactly(c, 2, 1));
  z = BigInt(12);
  EXPECT_TRUE(isExactly(z, 12, 0));
  z = BigFloat(-0.5);
  EXPECT_TRUE(isExactly(z, -0.5, 0));
  z = 6.0;
  EXPECT_TRUE(isExactly(z, 6, 0));

  alignas(Complex) unsigned char raw[sizeof(Complex)];
  // The storage is filled with a nonzero pattern, so the limb pointers are garbage. complexClear
  // has to set the fields without reading or freeing what they held, which is what makes it usable
  // on raw memory.
  std::memset(raw, 0xA5, sizeof raw);
  Complex* r = reinterpret_cast<Complex*>(raw);
  EXPECT_TRUE(complexClear(*r));
  EXPECT_EQ(r->re.mantissa.alloc, 0);
  EXPECT_EQ(r->re.mantissa.size, 0);
  EXPECT_EQ(r->re.mantissa.limbs, nullptr);
  EXPECT_EQ(r->im.exponent, 0);
  EXPECT_EQ(r->im.mantissa.limbs, nullptr);
}

// ---- elementary functions ---------------------------------------------------------------

BigFloat pi() { return bigFloatPiValue(); }
BigFloat ln(double x) { return bigFloatLnValue(BigFloat(x)); }

TEST_F(ComplexTest, SinhCoshAroundTheThreshold) {
  // The arguments lie on both sides of 0.1 in size and have both signs, so each way of computing
  // the pair is compared with the same exponential formula.
  for (const char* text : {"0.1", "-0.1", "0.10000000001", "0.05", "1.5", "-3"}) {
    const BigFloat x(text);
    BigFloat s, c;
    realSinhCosh(s, c, x);
    const BigFloat e = bigFloatExpValue(x);
    // The reference itself cancels for small x: at 0.05 it subtracts about 0.951 from 1.051, which
    // costs three to four bits. The two limbs that nearly allows cover this.
    EXPECT_TRUE(nearly(s, (e - 1.0 / e) / 2.0)) << text;
    EXPECT_TRUE(nearly(c, (e + 1.0 / e) / 2.0)) << text;
    EXPECT_TRUE(nearly(c * c - s * s, BigFloat(1.0))) << text;
  }
  // At the threshold itself the series is used: it does not cancel, so sinh of the
  // double 0.1 agrees with the real routine to the last limb.
  BigFloat s, c;
  realSinhCosh(s, c, BigFloat(0.1));
  EXPECT_TRUE(nearly(s, bigFloatSinhValue(BigFloat(0.1))));
  realSinhCosh(s, c, BigFloat());
  EXPECT_TRUE(bigFloatIsZero(s));
  EXPECT_TRUE(c == 1.0);
  BigFloat x(0.5);
  // The sine result overwrites the argument, so x must not be stored to while it is still needed.
  realSinhCosh(x, c, x);  // destination equal to the argument
  EXPECT_TRUE(nearly(x, bigFloatSinhValue(BigFloat(0.5))));
}

TEST_F(ComplexTest, ExpLogAndArg) {
  const BigFloat zero;
  // Pi is rounded, so its sine is a tiny residue rather than 0, and the imaginary part can be
  // checked just to a tolerance.
  EXPECT_TRUE(nearly(complexExpValue(Complex(zero, pi())), BigFloat(-1.0), zero));
  // On the cut the argument is +pi, and the real part is a stored zero because the modulus is 1.
  const Complex l = complexLogValue(Complex(-1.0));
  EXPECT_TRUE(bigFloatIsZero(l.re));
  EXPECT_TRUE(l.im == pi());
  const Complex l2 = complexLogValue(Complex(2.0));
  EXPECT_TRUE(l2.re == ln(2.0));
  EXPECT_TRUE(bigFloatIsZero(l2.im));
  // The logarithm of 0 is defined as 0 + 0i here, so a caller that must tell it from log 1 has to
  // test the argument first.
  EXPECT_TRUE(isExactly(complexLogValue(Complex()), 0, 0));
  EXPECT_TRUE(nearly(complexLogValue(Complex(0.0, 2.0)), ln(2.0), pi() / 2.0));

  // The table covers the four quadrants, the axes and the origin. For (-1, 1) the arctangent of
  // y/x is -pi/4, and adding pi gives 3 pi/4; for (-1, -1) it is pi/4, and subtracting pi gives -3
  // pi/4.
  struct ArgCase {
    double x, y;
    BigFloat want;
  } args[] = {
      {-1, 0, pi()},
      {0, -1, -pi() / 2.0},
      {0, 1, pi() / 2.0},
      {-1, -1, -(3.0 * pi()) / 4.0},
      {-1, 1, (3.0 * pi()) / 4.0},
      {1, -1, -pi() / 4.0},
      {1, 1, pi() / 4.0},
      {0, 0, zero},
      {2, 0, zero},
  };
  for (const ArgCase& a : args) EXPECT_TRUE(nearly(complexArgValue(Complex(a.x, a.y)), a.want)) << a.x << " " << a.y;
  EXPECT_TRUE(bigFloatIsZero(complexArgValue(Complex())));

  BigFloat m, t;
  // The modulus comes first and the angle second, as in complexFromPolar. For 3 - 4i they are 5
  // and -atan(4/3), and converting back must return the same point.
  complexToPolar(m, t, Complex(3.0, -4.0));
  EXPECT_TRUE(m == 5.0);
  EXPECT_TRUE(nearly(t, -bigFloatAtanValue(BigFloat(4.0) / 3.0)));
  Complex p;
  complexFromPolar(p, m, t);
  EXPECT_TRUE(nearly(p, BigFloat(3.0), BigFloat(-4.0)));
  EXPECT_TRUE(complexAbs(Complex(-5.0, 12.0)) == 13.0);
  EXPECT_TRUE(isExactly(complexConj(Complex(1.0, 2.0)), 1, -2));
}

TEST_F(ComplexTest, SquareRoots) {
  // A negative real number has its root on the positive imaginary axis, with a stored zero as real
  // part.
  const Complex a = complexSqrtValue(Complex(-4.0));
  EXPECT_TRUE(bigFloatIsZero(a.re));
  EXPECT_TRUE(nearly(a.im, BigFloat(2.0)));
  const Complex b = complexSqrtValue(Complex(4.0));
  EXPECT_TRUE(bigFloatIsZero(b.im));
  EXPECT_TRUE(nearly(b.re, BigFloat(2.0)));
  EXPECT_TRUE(nearly(complexSqrtValue(Complex(3.0, 4.0)), BigFloat(2.0), BigFloat(1.0)));
  // The root with nonnegative real part is taken, and its imaginary part has the sign of the
  // argument's: (1 - 2i)^2 = 1 - 4 - 4i = -3 - 4i.
  EXPECT_TRUE(nearly(complexSqrtValue(Complex(-3.0, -4.0)), BigFloat(1.0), BigFloat(-2.0)));
  EXPECT_TRUE(isExactly(complexSqrtValue(Complex()), 0, 0));
  Complex z(-3.0, 4.0);
  // The sign of the old imaginary part decides the sign of the new one, so it must be read before
  // the destination is overwritten.
  complexSqrt(z, z);
  EXPECT_TRUE(nearly(z, BigFloat(1.0), BigFloat(2.0)));
  EXPECT_TRUE(isExactly(complexSquareValue(Complex(1.0, 1.0)), 0, 2));
}

TEST_F(ComplexTest, TrigonometricAndHyperbolic) {
  const Complex z(0.5, -1.25);
  const Complex s = complexSinValue(z), c = complexCosValue(z);
  // The identity ties the signs of the two results together. Flipping the imaginary part of the
  // cosine alone would leave an imaginary part of size sin 1 sinh 2.5, about 5, instead of 0.
  EXPECT_TRUE(nearly(s * s + c * c, BigFloat(1.0), BigFloat()));
  EXPECT_TRUE(nearly(complexTanValue(z), (s / c).re, (s / c).im));
  const Complex sh = complexSinhValue(z), ch = complexCoshValue(z);
  EXPECT_TRUE(nearly(ch * ch - sh * sh, BigFloat(1.0), BigFloat()));
  const Complex e = complexExpValue(z), ei = complexExpValue(-z);
  // The identity above would also hold for some wrong pairs, so sinh is compared with its
  // definition by exponentials too.
  EXPECT_TRUE(nearly(sh, ((e - ei) / 2.0).re, ((e - ei) / 2.0).im));
  EXPECT_TRUE(nearly(complexTanhValue(z), (sh / ch).re, (sh / ch).im));
  // A real argument gives the real functions.
  EXPECT_TRUE(nearly(complexSinValue(Complex(0.75)), bigFloatSinValue(BigFloat(0.75)), BigFloat()));
  EXPECT_TRUE(isExactly(complexTanValue(Complex()), 0, 0));
}

TEST_F(ComplexTest, InverseFunctionBranches) {
  const BigFloat zero;
  EXPECT_TRUE(nearly(complexAsinValue(Complex(0.5)), pi() / 6.0, zero));
  EXPECT_TRUE(isExactly(complexAsinValue(Complex()), 0, 0));
  const Complex am = complexAsinValue(Complex(-1.0));
  EXPECT_TRUE(am.re == -pi() / 2.0 && bigFloatIsZero(am.im));
  EXPECT_TRUE(nearly(complexAcosValue(Complex(-0.5)), (2.0 * pi()) / 3.0, zero));
  EXPECT_TRUE(nearly(complexAcosValue(Complex(0.5)), pi() / 3.0, zero));
  EXPECT_TRUE(complexAcosValue(Complex(-1.0)) == pi());
  EXPECT_TRUE(complexAcosValue(Complex()) == pi() / 2.0);
  EXPECT_TRUE(isExactly(complexAcosValue(Complex(1.0)), 0, 0));
  // With a negative real part the result must lie between pi/2 and pi. A formula that picked the
  // other branch would land below pi/2.
  const Complex ac = complexAcosValue(Complex(-3.0, 1.0));
  EXPECT_TRUE(ac.re > pi() / 2.0 && ac.re < pi()) << hex(ac);

  const Complex at = complexAtanValue(Complex(1.0));
  EXPECT_TRUE(nearly(at.re, pi() / 4.0));
  EXPECT_TRUE(bigFloatIsZero(at.im));
  // The arctangent has its logarithmic singularities at i and -i, and both return 0 + 0i instead
  // of failing.
  EXPECT_TRUE(isExactly(complexAtanValue(Complex(0.0, 1.0)), 0, 0));
  EXPECT_TRUE(isExactly(complexAtanValue(Complex(0.0, -1.0)), 0, 0));
  // The imaginary part is ln((y + 1)^2 / (y - 1)^2) / 4 on this axis: ln(9) / 4 = ln(3) / 2 for
  // 2i, and its negative for -2i. The real part is +pi/2 on both cuts.
  EXPECT_TRUE(nearly(complexAtanValue(Complex(0.0, 2.0)), pi() / 2.0, ln(3.0) / 2.0));
  EXPECT_TRUE(nearly(complexAtanValue(Complex(0.0, -2.0)), pi() / 2.0, -ln(3.0) / 2.0));

  const BigFloat acosh2("1.3169578969248167086250463473079684440269819714675164797684722569204");
  const Complex h = complexAcoshValue(Complex(2.0));
  // For real arguments above 1 the negative value is returned. Its cosh is still 2, since cosh is
  // even, but code that expects the positive one has to allow for the sign.
  EXPECT_TRUE(nearly(h, -acosh2, zero)) << hex(h);
  EXPECT_TRUE(nearly(complexAcosValue(Complex(2.0)), zero, acosh2));
  EXPECT_TRUE(nearly(complexAcoshValue(Complex(0.5)), zero, pi() / 3.0));

  // asinh and atanh are inverse to sinh and tanh near 0.
  const Complex z(0.3, 0.2);
  // The inverse is applied first. In this order the branch chosen does not matter, whereas the
  // inverse of a sinh returns the argument just within its principal range.
  const Complex back = complexSinhValue(complexAsinhValue(z));
  EXPECT_TRUE(nearly(back, z.re, z.im));
  const Complex back2 = complexTanhValue(complexAtanhValue(z));
  EXPECT_TRUE(nearly(back2, z.re, z.im));
}

TEST_F(ComplexTest, Powers) {
  // The exponent 0 is decided before the base 0, so 0^0 is 1. A zero base with a nonzero exponent
  // gives 0 even for a negative real part, in line with division by zero.
  EXPECT_TRUE(isExactly(complexPowValue(Complex(), Complex()), 1, 0));
  EXPECT_TRUE(isExactly(complexPowValue(Complex(3.0, 1.0), Complex()), 1, 0));
  EXPECT_TRUE(isExactly(complexPowValue(Complex(), Complex(2.0, 1.0)), 0, 0));
  EXPECT_TRUE(isExactly(complexPowValue(Complex(), Complex(-2.0, 1.0)), 0, 0));
  EXPECT_TRUE(isExactly(complexPowValue(Complex(1.0), Complex(0.3, 7.0)), 1, 0));
  EXPECT_TRUE(isExactly(complexPowIntValue(Complex(1.0, 1.0), 2), 0, 2));
  // (1 + i)^2 is 2i, and its reciprocal is -0.5i, which is still exact in binary.
  EXPECT_TRUE(isExactly(complexPowIntValue(Complex(1.0, 1.0), -2), 0, -0.5));
  EXPECT_TRUE(isExactly(complexPowIntValue(Complex(), 0), 1, 0));
  EXPECT_TRUE(isExactly(complexPowIntValue(Complex(), -3), 0, 0));
  // The exponent is the least 32-bit integer, written as a difference because 2147483648 does not
  // fit an int. Its magnitude does not fit either, so negating it as an int would overflow.
  EXPECT_TRUE(isExactly(complexPowIntValue(Complex(1.0), -2147483647 - 1), 1, 0));
  // By squaring, (2 + i)^2 = 3 + 4i and its square is -7 + 24i; one more factor gives -14 - 24 =
  // -38 and -7 + 48 = 41.
  EXPECT_TRUE(isExactly(complexPowIntValue(Complex(2.0, 1.0), 5), -38, 41));
  // (-1)^(-2^31) = 1: the magnitude 2^31 is walked in full.
  EXPECT_TRUE(isExactly(complexPowIntValue(Complex(-1.0), -2147483647 - 1), 1, 0));
  EXPECT_TRUE(isExactly(complexPowIntValue(Complex(0.0, 1.0), -2147483647 - 1), 1, 0));
  EXPECT_TRUE(isExactly(complexPowDoubleValue(Complex(0.0, 1.0), -2147483648.0), 1, 0));

  // z^2.0 takes the integer power (exact), z^2.5 the exponential.
  EXPECT_TRUE(isExactly(complexPowDoubleValue(Complex(1.0, 1.0), 2.0), 0, 2));
  const Complex h = complexPowDoubleValue(Complex(4.0), 2.5);
  EXPECT_TRUE(nearly(h, BigFloat(32.0), BigFloat()));
  // The integer 32 in its shortest form would be mantissa 1 with exponent 5. Finding exactly that
  // here would suggest that 2.5 had been handled as an exact power, so the check requires some
  // trace of rounding.
  EXPECT_FALSE(h.re == 32.0 && bigFloatIsZero(h.im) && h.re.mantissa.size == 1 && h.re.exponent == 5);
  // Outside the int range a double exponent takes the exponential too.
  EXPECT_TRUE(nearly(complexPowDoubleValue(Complex(1.0, 0.0), 3e10), BigFloat(1.0), BigFloat()));

  const Complex z(1.5, -0.5), w(0.25, 2.0);
  const Complex p = complexPowValue(z, w);
  const Complex want = complexExpValue(w * complexLogValue(z));
  // Equality is demanded, not closeness, so complexPow must agree with the composed exponential
  // and logarithm at the working precision.
  EXPECT_TRUE(p == want);
  Complex a = z;
  // The destination is first the base and then the exponent. The logarithm of the base and the
  // product with w must be finished before either is overwritten.
  complexPow(a, a, w);
  EXPECT_TRUE(a == p);
  Complex b = w;
  complexPow(b, z, b);
  EXPECT_TRUE(b == p);
  EXPECT_TRUE(complexPowRealValue(z, BigFloat(0.5)) == complexPowValue(z, Complex(0.5)));
  EXPECT_TRUE(realPowComplexValue(BigFloat(2.0), w) == complexPowValue(Complex(2.0), w));
  EXPECT_TRUE(doublePowComplexValue(2.0, w) == complexPowValue(Complex(2.0), w));
  // The logarithm of -4 is ln 4 + pi i; half of it is ln 2 + (pi/2) i, whose exponential is 2i.
  // The real part is the cosine of a rounded pi/2, hence the tolerance.
  EXPECT_TRUE(nearly(complexPowRealValue(Complex(-4.0), BigFloat(0.5)), BigFloat(), BigFloat(2.0)));
}

}  // namespace
