// The BigFloat operator layer: constructors and assignments, the forms with a double
// operand, unary operators and scalings, comparisons with a BigFloat, BigInt or
// double on the right, the arithmetic operators in both operand orders, the compound
// operators, division by zero and stream extraction.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/operators.h"
#include "tests/support/bigfloat_support.h"
#include "bigfloat/conversions.h"

namespace {

using namespace tessan_test;

// The text is converted at the precision in force when this runs, so a test has to set its
// PrecisionGuard first. The result is rounded to P limbs, unlike the BigFloat constructor from
// text, which keeps one more.
BigFloat parsedText(const char* t) {
  BigFloat x;
  bigFloatSetString(x, t);
  return x;
}

// Gives the reference value for a double operand. The operator tests compare against this
// conversion, so it too must run under the same PrecisionGuard as the operator being checked.
BigFloat viaDouble(double d) {
  BigFloat x;
  bigFloatSetDouble(x, d);
  return x;
}

// True when the mantissa holds no spare capacity: a zero must own no buffer at all, and any other
// value must have alloc equal to its limbs in use. The length comes from bigIntLength because size
// also carries the sign and is negative for negative numbers.
bool exactSize(const BigFloat& x) {
  return x.mantissa.size == 0 ? x.mantissa.alloc == 0 && x.mantissa.limbs == nullptr
                              : static_cast<std::uint32_t>(x.mantissa.alloc) == bigIntLength(x.mantissa);
}

// ---- construction and assignment --------------------------------------------------

TEST(BigFloatConstruct, FromTextKeepsTheExtraLimb) {
  PrecisionGuard p(4);
  const BigFloat c("0.1");
  const BigFloat s = parsedText("0.1");
  EXPECT_EQ(bigIntLength(c.mantissa), 5u);
  EXPECT_EQ(bigIntLength(s.mantissa), 4u);
  EXPECT_TRUE(exactSize(c));
  EXPECT_TRUE(c == s);  // equal at the working precision
  // The constructor must store just what the decimal parser delivers, with the fifth limb still
  // present at P = 4.
  BigFloat parsed;
  bigFloatParseDecimal(parsed, "0.1");
  EXPECT_TRUE(sameRepr(c, parsed));
  // Text that is not a number as a whole gives a zero without a buffer. "1 2" must not be taken as
  // 1, nor "1e" as a number with its exponent left out.
  for (const char* bad : {"abc", "1e", "", "1 2"}) {
    const BigFloat z(bad);
    EXPECT_EQ(z.mantissa.size, 0) << bad;
    EXPECT_EQ(z.mantissa.limbs, nullptr) << bad;
  }
}

TEST(BigFloatConstruct, FromDoubleIntAndBigInt) {
  PrecisionGuard p(4);
  const BigFloat d(0.1);
  EXPECT_TRUE(sameRepr(d, parsedText("0.1")));
  EXPECT_TRUE(exactSize(d));
  // An int gives exactly the number the double constructor gives for it.
  for (std::int32_t n : {0, 1, -1, 7, 100, -1000000, INT32_MAX, INT32_MIN}) {
    // Both limits of the range have 10 digits, so they survive the 15 significant digits of a
    // double's decimal text, and the two routes can agree limb for limb.
    const BigFloat i(n);
    const BigFloat f(static_cast<double>(n));
    EXPECT_TRUE(sameRepr(i, f)) << n;
  }
  const BigFloat zero = 0;
  EXPECT_EQ(zero.mantissa.limbs, nullptr);
  // Six limbs at P = 4 make any rounding visible: the discarded part starts with a 1 bit, and the
  // carry through four all-ones limbs would collapse the mantissa to 1 with exponent 192.
  const BigInt n = makeInt({0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 1}, true);
  const BigFloat b(n);
  EXPECT_TRUE(hasRepr(b, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 1}, 0, true));  // not rounded
}

TEST(BigFloatAssign, FromBigFloatBigIntAndDouble) {
  PrecisionGuard p(4);
  BigFloat x = makeFloat({1, 2, 3}, 7);
  // The address is kept because equal contents alone would not show whether self-assignment had
  // reallocated the mantissa.
  const std::uint32_t* buffer = x.mantissa.limbs;
  BigFloat& self = x;
  x = self;
  EXPECT_EQ(x.mantissa.limbs, buffer);  // x = x keeps the buffer
  EXPECT_TRUE(hasRepr(x, {1, 2, 3}, 7));

  // The source has six limbs and the destination three, so the buffer has to be replaced, and its
  // new capacity must again match the length exactly.
  BigFloat y = makeFloat({9, 8, 7, 6, 5, 4}, -3, true);
  x = y;
  EXPECT_TRUE(sameRepr(x, y));  // exact copy, not rounded
  EXPECT_TRUE(exactSize(x));

  // Assigning zero must release the six-limb buffer, not merely set the size to 0; exactSize
  // checks for the null pointer.
  x = BigFloat();
  EXPECT_TRUE(exactSize(x));
  EXPECT_EQ(x.exponent, 0);

  const BigInt n = makeInt({5, 0, 0, 0, 0, 7});
  x = n;
  EXPECT_TRUE(hasRepr(x, {5, 0, 0, 0, 0, 7}, 0));
  // The source is a part of the destination here. An assignment that freed or overwrote the old
  // limbs before copying them would lose its own input.
  x = x.mantissa;  // from its own mantissa
  EXPECT_TRUE(hasRepr(x, {5, 0, 0, 0, 0, 7}, 0));

  x = 0.1;
  EXPECT_TRUE(sameRepr(x, parsedText("0.1")));
  EXPECT_TRUE(exactSize(x));
  x = 0.0;
  EXPECT_TRUE(exactSize(x));
  EXPECT_EQ(x.mantissa.size, 0);
  EXPECT_EQ(x.exponent, 0);
  x = 12;  // an int goes the double way, exactly
  EXPECT_TRUE(hasRepr(x, {12}, 0));
}

// ---- unary ----------------------------------------------------------------------------

TEST(BigFloatUnary, MinusNotIncrementDecrementAndScaling) {
  PrecisionGuard p(4);
  // With six limbs at P = 4, a minus that rounded would return only four.
  const BigFloat wide = makeFloat({1, 2, 3, 4, 5, 6}, -10);
  EXPECT_TRUE(hasRepr(-wide, {1, 2, 3, 4, 5, 6}, -10, true));  // exact, not rounded
  EXPECT_TRUE(hasRepr(-(-wide), {1, 2, 3, 4, 5, 6}, -10));
  EXPECT_EQ((-BigFloat()).mantissa.size, 0);
  EXPECT_TRUE(!BigFloat());
  EXPECT_FALSE(!wide);

  BigFloat x = smallFloat(5);
  // The postfix forms return the object itself, not a copy of the old value, which is why their
  // address can be taken. The value runs 5, 6, 7 and then back to 5 through the two decrements.
  EXPECT_EQ(&x++, &x);
  EXPECT_TRUE(x == 6.0);
  EXPECT_EQ(&++x, &x);
  EXPECT_TRUE(x == 7.0);
  EXPECT_EQ(&x--, &x);
  EXPECT_EQ(&--x, &x);
  EXPECT_TRUE(x == 5.0);
  // x goes from 5 to 6 before the multiplication, giving 12. The usual postfix meaning would give
  // 10.
  BigFloat y = (x++) * 2.0;  // x++ yields the incremented value
  EXPECT_TRUE(y == 12.0);

  // Scaling touches only the exponent and works in place, so the steps add up: 2 + 5 = 7, then 7 -
  // (-4) = 11.
  BigFloat z = smallFloat(3, 2);
  EXPECT_TRUE(hasRepr(bigFloatMulPow2(z, 5), {3}, 7));
  EXPECT_TRUE(hasRepr(bigFloatDivPow2(z, -4), {3}, 11));
  // 11 + 2147483647 = 2147483658 no longer fits in 32 bits, so the sum is formed in 64 bits and
  // then handed to wrap.
  EXPECT_TRUE(hasRepr(bigFloatMulPow2(z, INT32_MAX), {3}, wrap(11 + static_cast<std::int64_t>(INT32_MAX))));
}

// ---- forms with a double operand ------------------------------------------------------

TEST(BigFloatDoubleForms, TakeTheDecimalValueOfTheDouble) {
  PrecisionGuard p(4);
  const BigFloat tenth = parsedText("0.1");
  const BigFloat a = makeFloat({0x12345678, 0x9ABCDEF0, 0x0FEDCBA9}, -40, true);
  struct Case {
    // Each row pairs a double form with the core routine it must agree with when that routine gets
    // the parsed decimal 0.1. A form using the binary value of the double would differ, since 0.1
    // has no finite binary expansion.
    void (*form)(BigFloat&, const BigFloat&, double);
    void (*core)(BigFloat&, const BigFloat&, const BigFloat&);
  } left[] = {{bigFloatAddDouble, bigFloatAdd}, {bigFloatSubDouble, bigFloatSub}, {bigFloatMulDouble, bigFloatMul}};
  for (const Case& c : left) {
    BigFloat got, want;
    c.form(got, a, 0.1);
    c.core(want, a, tenth);
    EXPECT_TRUE(sameRepr(got, want));
    // The destination is also the operand, so the form must not overwrite it before it has been
    // read in full.
    BigFloat alias = a;  // dest is the operand
    c.form(alias, alias, 0.1);
    EXPECT_TRUE(sameRepr(alias, want));
  }
  struct RightCase {
    // The double is the left operand in these rows. The order matters for subtraction, where the
    // expected value is 0.1 - a.
    void (*form)(BigFloat&, double, const BigFloat&);
    void (*core)(BigFloat&, const BigFloat&, const BigFloat&);
  } right[] = {{doubleAddBigFloat, bigFloatAdd}, {doubleSubBigFloat, bigFloatSub}, {doubleMulBigFloat, bigFloatMul}};
  for (const RightCase& c : right) {
    BigFloat got, want;
    c.form(got, 0.1, a);
    c.core(want, tenth, a);
    EXPECT_TRUE(sameRepr(got, want));
    BigFloat alias = a;
    c.form(alias, 0.1, alias);
    EXPECT_TRUE(sameRepr(alias, want));
  }
  BigFloat q, want;
  // Division reports success through its return value, so it does not fit the void signatures of
  // the tables and is checked on its own.
  EXPECT_TRUE(bigFloatDivDouble(q, a, 0.1));
  bigFloatDiv(want, a, tenth);
  EXPECT_TRUE(sameRepr(q, want));
  EXPECT_TRUE(doubleDivBigFloat(q, 0.1, a));
  bigFloatDiv(want, tenth, a);
  EXPECT_TRUE(sameRepr(q, want));

  // 0 + 0.1 is an exact copy of the decimal 0.1 at P limbs.
  BigFloat s;
  bigFloatAddDouble(s, BigFloat(), 0.1);
  EXPECT_TRUE(sameRepr(s, tenth));

  // Division by zero: false, destination untouched.
  BigFloat d = smallFloat(77);
  EXPECT_FALSE(bigFloatDivDouble(d, a, 0.0));
  EXPECT_FALSE(doubleDivBigFloat(d, 2.0, BigFloat()));
  EXPECT_TRUE(hasRepr(d, {77}, 0));
}

// ---- comparisons ----------------------------------------------------------------------

TEST(BigFloatComparisons, AllRightOperandKinds) {
  PrecisionGuard p(4);
  const BigFloat tenth = parsedText("0.1");
  // 0.1 rounded at P + 1 limbs then P: equal to the double 0.1 at the working precision.
  const BigFloat tenthWide("0.1");
  struct Case {
    BigFloat a;
    BigFloat b;  // the right operand as a BigFloat
    int sign;    // a compared with b
  } cases[] = {
      {smallFloat(5), smallFloat(5), 0},      {smallFloat(5), smallFloat(-5), 1},
      {smallFloat(-5), smallFloat(-7), 1},    {smallFloat(0), smallFloat(-3), 1},
      {smallFloat(-3), smallFloat(0), -1},    {smallFloat(6), smallFloat(3, 1), 0},
      {smallFloat(3, -1), smallFloat(2), -1}, {tenthWide, tenth, 0},
  };
  // All six operators are derived from the one sign, so they must also agree with each other. The
  // pair 6 and 3 * 2^1 has different mantissas and exponents but equal values, so comparing
  // representations would fail.
  for (const Case& c : cases) {
    const BigFloat& b = c.b;
    EXPECT_EQ(c.a == b, c.sign == 0) << hex(c.a) << " vs " << hex(b);
    EXPECT_EQ(c.a != b, c.sign != 0);
    EXPECT_EQ(c.a < b, c.sign < 0);
    EXPECT_EQ(c.a <= b, c.sign <= 0);
    EXPECT_EQ(c.a > b, c.sign > 0);
    EXPECT_EQ(c.a >= b, c.sign >= 0);
  }
  // A BigInt on the right is taken exactly.
  struct IntCase {
    BigFloat a;
    BigInt b;
    int sign;
  } ints[] = {
      {smallFloat(12), makeInt({12}), 0},
      {smallFloat(25, -1), makeInt({12}), 1},
      {smallFloat(-25, -1), makeInt({12}, true), -1},
      {smallFloat(0), makeInt({}), 0},
      {smallFloat(1, 64), makeInt({1, 0, 0}), 0},
      {smallFloat(-1), makeInt({}), -1},
  };
  // 25 * 2^-1 is 12.5, which must compare greater than 12; cutting the fraction would make them
  // equal. 1 * 2^64 must equal the three-limb integer {1, 0, 0}, most significant limb first.
  for (const IntCase& c : ints) {
    EXPECT_EQ(c.a == c.b, c.sign == 0) << hex(c.a) << " vs " << hex(c.b);
    EXPECT_EQ(c.a != c.b, c.sign != 0);
    EXPECT_EQ(c.a < c.b, c.sign < 0);
    EXPECT_EQ(c.a <= c.b, c.sign <= 0);
    EXPECT_EQ(c.a > c.b, c.sign > 0);
    EXPECT_EQ(c.a >= c.b, c.sign >= 0);
  }
  // A double on the right means its decimal value at the working precision.
  struct DoubleCase {
    BigFloat a;
    double b;
    int sign;
  } doubles[] = {
      {tenth, 0.1, 0},
      {tenthWide, 0.1, 0},
      {smallFloat(1, -3), 0.125, 0},
      {smallFloat(0), 0.0, 0},
      {smallFloat(0), -1e-300, 1},
      {parsedText("0.30000000000000004"), 0.1 + 0.2, 1},  // the double's text is 3.00000000000000e-01
      {smallFloat(-2), -1.5, -1},
  };
  // 0.1 + 0.2 counts as 0.3 here because its text has 15 significant digits, so the parsed
  // 0.30000000000000004 is greater, although as a double literal it is the same number.
  for (const DoubleCase& c : doubles) {
    EXPECT_EQ(c.a == c.b, c.sign == 0) << hex(c.a) << " vs " << c.b;
    EXPECT_EQ(c.a != c.b, c.sign != 0);
    EXPECT_EQ(c.a < c.b, c.sign < 0);
    EXPECT_EQ(c.a <= c.b, c.sign <= 0);
    EXPECT_EQ(c.a > c.b, c.sign > 0);
    EXPECT_EQ(c.a >= c.b, c.sign >= 0);
  }
}

// ---- arithmetic operators ------------------------------------------------------------

TEST(BigFloatOperators, MatchTheCoreRoutinesInBothOrders) {
  // P is below the four limbs of a, so operands wider than the working precision reach every
  // operator.
  PrecisionGuard p(3);
  const BigFloat a = makeFloat({0xDEADBEEF, 0x01234567, 0x89ABCDEF, 0x55555555}, -77);
  const BigFloat b = makeFloat({0x3, 0xFFFFFFFF, 0x1}, 5, true);
  const BigInt n = makeInt({0x7, 0x80000000, 0x1});
  const double d = -2.75e-3;
  const BigFloat dv = viaDouble(d);
  BigFloat nv;
  bigFloatFromBigInt(nv, n);
  using Core = void (*)(BigFloat&, const BigFloat&, const BigFloat&);
  // The lambda drops the bool that bigFloatDiv returns, which gives division the same function
  // type as the other three routines.
  auto divCore = [](BigFloat& r, const BigFloat& x, const BigFloat& y) { bigFloatDiv(r, x, y); };
  const Core cores[] = {bigFloatAdd, bigFloatSub, bigFloatMul, divCore};
  const char* names[] = {"+", "-", "*", "/"};
  // k selects the operation in cores, in names and in both switches, with division as the default.
  // The four orders must stay aligned.
  for (int k = 0; k < 4; ++k) {
    auto want = [&](const BigFloat& x, const BigFloat& y) {
      BigFloat r;
      cores[k](r, x, y);
      return r;
    };
    BigFloat got[10];
    switch (k) {
      // The slots mean the same in every case: BigFloat with BigFloat, BigInt on the right, BigInt
      // on the left, double on the right, double on the left. The checks after the switches rely
      // on this order.
      case 0:
        got[0] = a + b;
        got[1] = a + n;
        got[2] = n + a;
        got[3] = a + d;
        got[4] = d + a;
        break;
      case 1:
        got[0] = a - b;
        got[1] = a - n;
        got[2] = n - a;
        got[3] = a - d;
        got[4] = d - a;
        break;
      case 2:
        got[0] = a * b;
        got[1] = a * n;
        got[2] = n * a;
        got[3] = a * d;
        got[4] = d * a;
        break;
      default:
        got[0] = a / b;
        got[1] = a / n;
        got[2] = n / a;
        got[3] = a / d;
        got[4] = d / a;
    }
    // The compound operators change their left side, so each gets a fresh copy of a. c3 is its own
    // right operand and must still match the core routine run with a separate destination.
    BigFloat c0 = a, c1 = a, c2 = a, c3 = a;
    switch (k) {
      case 0:
        c0 += b;
        c1 += n;
        c2 += d;
        c3 += c3;
        break;
      case 1:
        c0 -= b;
        c1 -= n;
        c2 -= d;
        c3 -= c3;
        break;
      case 2:
        c0 *= b;
        c1 *= n;
        c2 *= d;
        c3 *= c3;
        break;
      default:
        c0 /= b;
        c1 /= n;
        c2 /= d;
        c3 /= c3;
    }
    EXPECT_TRUE(sameRepr(got[0], want(a, b))) << names[k];
    EXPECT_TRUE(sameRepr(got[1], want(a, nv))) << names[k];
    EXPECT_TRUE(sameRepr(got[2], want(nv, a))) << names[k];
    EXPECT_TRUE(sameRepr(got[3], want(a, dv))) << names[k];
    EXPECT_TRUE(sameRepr(got[4], want(dv, a))) << names[k];
    EXPECT_TRUE(sameRepr(c0, want(a, b))) << names[k] << "=";
    EXPECT_TRUE(sameRepr(c1, want(a, nv))) << names[k] << "=";
    EXPECT_TRUE(sameRepr(c2, want(a, dv))) << names[k] << "=";
    EXPECT_TRUE(sameRepr(c3, want(a, a))) << names[k] << "=";
  }
  // An int on the right goes the double way.
  EXPECT_TRUE(BigFloat() == 0);
  EXPECT_TRUE(BigFloat(3) > 2);
  EXPECT_TRUE(sameRepr(BigFloat(3) + 2, BigFloat(3) + 2.0));
  // A few values to pin the mappings to the mathematics as well.
  EXPECT_TRUE(BigFloat(7) - 2.5 == 4.5);
  // Operands swapped by mistake would give 4.5 here.
  EXPECT_TRUE(2.5 - BigFloat(7) == -4.5);
  // The integer is divided as a BigFloat; integer division would give 2.
  EXPECT_TRUE(makeInt({10}) / BigFloat(4) == 2.5);
  EXPECT_TRUE(BigFloat(10) / makeInt({4}) == 2.5);
  EXPECT_TRUE(1.0 / BigFloat(8) == 0.125);
}

TEST(BigFloatOperators, DivisionByZero) {
  PrecisionGuard p(4);
  const BigFloat five(5);
  const BigInt zeroInt;
  // The binary operators have no way to report failure, so division by zero yields a plain zero
  // with exponent 0, whatever kind of operand the zero is.
  EXPECT_TRUE(hasRepr(five / BigFloat(), {}, 0));
  EXPECT_TRUE(hasRepr(five / zeroInt, {}, 0));
  EXPECT_TRUE(hasRepr(five / 0.0, {}, 0));
  EXPECT_TRUE(hasRepr(makeInt({3}) / BigFloat(), {}, 0));
  EXPECT_TRUE(hasRepr(3.0 / BigFloat(), {}, 0));
  BigFloat a = makeFloat({1, 2}, -9);
  // The compound forms behave differently from the binary ones: the left side keeps its value and
  // exponent.
  a /= BigFloat();
  a /= zeroInt;
  a /= 0.0;
  EXPECT_TRUE(hasRepr(a, {1, 2}, -9));
}

// ---- stream extraction ------------------------------------------------------------------

TEST(BigFloatStream, Extraction) {
  PrecisionGuard p(4);
  std::istringstream is("1.5 abc -2e3");
  // x and y start at 9 so that a zero stored after a failed conversion can be told from a target
  // left untouched.
  BigFloat x = smallFloat(9), y = smallFloat(9), z;
  ::testing::internal::CaptureStderr();
  is >> x;
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(x == 1.5);
  ::testing::internal::CaptureStderr();
  is >> y;
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "conversion error!\n");
  EXPECT_EQ(y.mantissa.size, 0);
  EXPECT_EQ(y.mantissa.limbs, nullptr);
  is >> z;
  // Reading -2000 shows that the bad word was consumed and that the stream was not put into a
  // failed state, which would have blocked this extraction.
  EXPECT_TRUE(z == -2000.0);

  // The stream's text rounds to P limbs, as bigFloatSetString does.
  std::istringstream tenth("0.1");
  tenth >> z;
  EXPECT_TRUE(sameRepr(z, parsedText("0.1")));
}

TEST(BigFloatStream, ExtractionReadsAtMost255Characters) {
  PrecisionGuard p(4);
  // The word has 300 characters. The first read takes 255 of them, a 1 and 254 zeros, which is
  // 1e254, and leaves 45 for the second.
  const std::string word = "1" + std::string(299, '0');
  std::istringstream is(word);
  BigFloat x, y;
  is >> x >> y;
  EXPECT_TRUE(x == parsedText("1e254"));
  EXPECT_TRUE(y.mantissa.size == 0);  // the 45 remaining zeros
  EXPECT_TRUE(is.eof());
}

TEST(BigFloatStream, WordWithNulIsRefusedWhole) {
  // The explicit length of 7 keeps the text after the NUL, where a plain C string would end. The
  // literal is split because "\07" would be read as a single octal escape.
  std::istringstream is(
      std::string("1.5\0"
                  "7 2",
                  7));
  BigFloat x = smallFloat(9), y;
  ::testing::internal::CaptureStderr();
  is >> x;
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "conversion error!\n");
  EXPECT_EQ(x.mantissa.size, 0);
  is >> y;
  // Getting 2 shows that the 7 behind the NUL was consumed with the refused word and not left for
  // the next read.
  EXPECT_TRUE(y == 2.0);
}

}  // namespace
