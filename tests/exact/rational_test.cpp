// Rational: construction, normalisation, the four operations with their mixed forms
// and aliasing, comparison, powers, text read and written, streams and BigFloat.
#include "exact/rational.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "bigfloat/bigfloat.h"
#include "bigfloat/operators.h"
#include "bigint/allocator.h"
#include "bigint/decimal.h"
#include "bigfloat/bigint_text.h"
#include "tests/support/exact_support.h"
#include "tests/support/bigint_support.h"

namespace {

using namespace tessan_test;

// Both fields, so that 0/0 and unreduced values are visible.
std::string fields(const Rational& x) { return text(x.num) + "|" + text(x.den); }

TEST(Rational, Constructors) {
  EXPECT_EQ(fields(Rational()), "0|1");
  EXPECT_EQ(fields(Rational(-7)), "-7|1");
  EXPECT_EQ(fields(Rational(BigInt("123456789012345678901234567890"))), "123456789012345678901234567890|1");
  struct Case {
    std::int32_t n, d;
    const char* want;
  };
  // The stored form has a positive denominator and no common factor, and zero is 0|1. A zero
  // denominator gives 0|0 whatever the numerator, so 3/0 loses its 3. In 1/INT32_MIN the sign
  // moves to the numerator and leaves 2147483648, one more than a 32-bit integer can hold, so the
  // change of sign cannot be done in that type.
  const Case cases[] = {
      {6, -4, "-3|2"},
      {0, -5, "0|1"},
      {3, 0, "0|0"},
      {0, 0, "0|0"},
      {-6, -9, "2|3"},
      {INT32_MIN, INT32_MIN, "1|1"},
      {1, INT32_MIN, "-1|2147483648"},
      {12, 4, "3|1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fields(Rational(c.n, c.d)), c.want) << c.n << "/" << c.d;
    // The BigInt constructor must reduce and move signs exactly as the 32-bit one does.
    EXPECT_EQ(fields(Rational(BigInt(c.n), BigInt(c.d))), c.want) << c.n << "/" << c.d;
  }
  Rational r(5, 7);
  // A double is cut toward zero on assignment, so 2.9 becomes 2. The value -1e20 lies outside the
  // 64-bit integer range and must still convert exactly.
  r = 2.9;
  EXPECT_EQ(fields(r), "2|1");
  r = -1e20;
  EXPECT_EQ(fields(r), "-100000000000000000000|1");
  Rational copy(r);
  // Replacing r must not reach the copy made before it, and the self-assignment below must not
  // lose that value.
  r = Rational(1, 3);
  EXPECT_EQ(fields(copy), "-100000000000000000000|1");
  copy = copy;
  EXPECT_EQ(fields(copy), "-100000000000000000000|1");
}

TEST(Rational, Normalize) {
  Rational r;
  // Writing the fields directly bypasses the constructors, so the value stays unreduced until
  // rationalNormalize is called. For -12/18 the common factor 6 goes.
  r.num = BigInt(-12);
  r.den = BigInt(18);
  rationalNormalize(r);
  EXPECT_EQ(fields(r), "-2|3");
  // 0/0 stays as it is, whereas a zero over a nonzero denominator is brought to 0|1.
  r.num = BigInt(0);
  r.den = BigInt(0);
  rationalNormalize(r);
  EXPECT_EQ(fields(r), "0|0");
  r.num = BigInt(0);
  r.den = BigInt(7);
  rationalNormalize(r);
  EXPECT_EQ(fields(r), "0|1");
}

TEST(Rational, Arithmetic) {
  struct Case {
    const char *a, *b, *sum, *diff, *prod, *quot;
  };
  const Case cases[] = {
      {"1/2", "1/3", "5/6", "1/6", "1/6", "3/2"},
      {"1/2", "1/2", "1", "0", "1/4", "1"},
      {"2/3", "3/2", "13/6", "-5/6", "1", "4/9"},
      {"1/2", "-1/4", "1/4", "3/4", "-1/8", "-2"},
      {"-5", "7/3", "-8/3", "-22/3", "-35/3", "-15/7"},
      {"0", "9/4", "9/4", "-9/4", "0", "0"},
      {"123456789123456789/1000000007", "-98765432109876543210/3", "-98765432109876543210/3", "", "", ""},
  };
  for (const Case& c : cases) {
    const Rational a(c.a), b(c.b);
    if (c.diff[0] == '\0') continue;
    EXPECT_EQ(text(a + b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(text(a - b), c.diff) << c.a << " - " << c.b;
    EXPECT_EQ(text(a * b), c.prod) << c.a << " * " << c.b;
    EXPECT_EQ(text(a / b), c.quot) << c.a << " / " << c.b;
  }
  // A long case checked through identities: (a + b) - b = a, (a * b) / b = a.
  const Rational a("123456789123456789/1000000007"), b("-98765432109876543210/3");
  // The texts match only if the intermediate results are exact and the last step cancels back to
  // lowest terms.
  EXPECT_EQ(text((a + b) - b), text(a));
  EXPECT_EQ(text((a * b) / b), text(a));
  // The numerator of a is divisible by 3, so the denominator 3 of b cancels completely and only
  // 1000000007 remains.
  EXPECT_EQ(fields(a * b), "-4064421041558705441203068633708784230|1000000007");
}

TEST(Rational, MixedOperands) {
  const Rational h(1, 2);
  const BigInt three(3);
  EXPECT_EQ(text(h + three), "7/2");
  EXPECT_EQ(text(three + h), "7/2");
  // Subtraction and division are checked with the integer on each side, since swapped operands
  // would change the result: 1/2 - 3 is -5/2, but 3 - 1/2 is 5/2.
  EXPECT_EQ(text(h - three), "-5/2");
  EXPECT_EQ(text(three - h), "5/2");
  EXPECT_EQ(text(h * three), "3/2");
  EXPECT_EQ(text(three * h), "3/2");
  EXPECT_EQ(text(h / three), "1/6");
  EXPECT_EQ(text(three / h), "6");
  EXPECT_EQ(text(h + 3), "7/2");
  EXPECT_EQ(text(3 + h), "7/2");
  EXPECT_EQ(text(h - 3), "-5/2");
  EXPECT_EQ(text(3 - h), "5/2");
  EXPECT_EQ(text(h * -4), "-2");
  EXPECT_EQ(text(-4 * h), "-2");
  EXPECT_EQ(text(h / -4), "-1/8");
  EXPECT_EQ(text(-4 / h), "-8");
  // The magnitude of INT32_MIN does not fit in a 32-bit integer, so negating it there would
  // overflow. The denominator becomes 2 * 2147483648 = 4294967296.
  EXPECT_EQ(text(h / INT32_MIN), "-1/4294967296");
  Rational r(1, 3);
  r += three;
  EXPECT_EQ(text(r), "10/3");
  r -= BigInt(1);
  EXPECT_EQ(text(r), "7/3");
  r *= BigInt(6);
  EXPECT_EQ(text(r), "14");
  r /= BigInt(-4);
  EXPECT_EQ(text(r), "-7/2");
  // From -7/2 the steps give -3, then -10/3, then -2, and dividing by -1/10 gives 20.
  r += Rational(1, 2);
  r -= Rational(1, 3);
  r *= Rational(3, 5);
  r /= Rational(-1, 10);
  EXPECT_EQ(text(r), "20");
}

// A zero divisor is refused in two visible ways. The binary operators return 0|1, while the
// compound operators and rationalDiv leave their destination as it was, so a caller of those sees
// the old value.
TEST(Rational, DivisionByZero) {
  const Rational x(5, 3);
  EXPECT_EQ(fields(x / Rational()), "0|1");
  EXPECT_EQ(fields(x / BigInt(0)), "0|1");
  EXPECT_EQ(fields(x / 0), "0|1");
  EXPECT_EQ(fields(7 / Rational()), "0|1");
  Rational y(5, 3);
  y /= Rational();
  EXPECT_EQ(fields(y), "5|3");
  y /= BigInt(0);
  EXPECT_EQ(fields(y), "5|3");
  Rational dest(2, 9);
  // The divisor is written as 0/4 to show that a zero built with another denominator is refused
  // too.
  rationalDiv(dest, x, Rational(0, 4));
  EXPECT_EQ(fields(dest), "2|9");
}

TEST(Rational, Aliasing) {
  using Fn = void (*)(Rational&, const Rational&, const Rational&);
  // The four operations share one signature, so a single loop can run each of them through the
  // same overlaps.
  const Fn fns[] = {rationalAdd, rationalSub, rationalMul, rationalDiv};
  for (Fn f : fns) {
    // The denominators 12 and 18 share the factor 6, so sums and differences have something to
    // cancel while the destination overlaps an operand.
    const Rational a(-7, 12), b(5, 18);
    Rational want;
    f(want, a, b);
    Rational x(a);
    f(x, x, b);
    EXPECT_EQ(fields(x), fields(want));
    Rational y(b);
    f(y, a, y);
    EXPECT_EQ(fields(y), fields(want));
    Rational z(a), zz;
    // zz receives f(a, a) without overlap and serves as the reference for the call in which all
    // three arguments are the same object.
    f(zz, a, a);
    f(z, z, z);
    EXPECT_EQ(fields(z), fields(zz));
  }
}

TEST(Rational, ZeroDenominatorDoesNotFault) {
  // 3/0 is stored as 0/0. Sums and products with it stay 0/0, and operator! reports it as zero
  // because its numerator is zero.
  const Rational nan(3, 0);
  const Rational x(2, 5);
  EXPECT_EQ(fields(nan + x), "0|0");
  EXPECT_EQ(fields(nan * x), "0|0");
  EXPECT_EQ(fields(x / nan), "0|1");  // division by a zero numerator is refused
  EXPECT_EQ(text(nan), "0/0");
  EXPECT_TRUE(!nan);
  // The conversion has no value to give for 0/0 and leaves f alone, so the 7 put there beforehand
  // must survive.
  BigFloat f(7);
  rationalToBigFloat(f, nan);
  EXPECT_TRUE(f == BigFloat(7));
}

TEST(Rational, Compare) {
  // 2/6 is already reduced to 1/3 when it is constructed, so equal values have equal fields.
  EXPECT_EQ(rationalCompare(Rational(1, 3), Rational(2, 6)), 0);
  EXPECT_EQ(rationalCompare(Rational(-1, 2), Rational(1, 3)), -1);
  EXPECT_EQ(rationalCompare(Rational(7, 2), BigInt(3)), 1);
  EXPECT_EQ(rationalCompare(Rational(7, 2), 3), 1);
  // With negative values the larger magnitude is the smaller number: -7/2 lies below -3.
  EXPECT_EQ(rationalCompare(Rational(-7, 2), -3), -1);
  const Rational a(-1, 2), b(1, 3);
  EXPECT_TRUE(a < b);
  EXPECT_TRUE(a <= b);
  EXPECT_FALSE(a > b);
  EXPECT_FALSE(a >= b);
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(a != b);
  EXPECT_TRUE(Rational(1, 3) == Rational(2, 6));
  EXPECT_TRUE(Rational(1, 3) <= Rational(2, 6));
  EXPECT_TRUE(Rational(1, 3) >= Rational(2, 6));
  const Rational s(7, 2);
  EXPECT_TRUE(s > BigInt(3));
  EXPECT_TRUE(s >= BigInt(3));
  EXPECT_TRUE(s != BigInt(3));
  EXPECT_FALSE(s == BigInt(3));
  EXPECT_FALSE(s <= BigInt(3));
  EXPECT_FALSE(s < BigInt(3));
  EXPECT_TRUE(s > 3);
  EXPECT_TRUE(s >= 3);
  EXPECT_TRUE(s != 3);
  EXPECT_FALSE(s == 3);
  EXPECT_TRUE(Rational(6, 2) == 3);
  EXPECT_TRUE(!Rational());
  EXPECT_FALSE(!Rational(1, 9));
  EXPECT_EQ(fields(-Rational(2, 3)), "-2|3");
  EXPECT_EQ(fields(-Rational()), "0|1");
  // Long operands: decided by the signs, the bit lengths, the leading bits, or the
  // full cross products when the leading bits agree.
  const BigInt two300 =
      BigInt("2037035976334486086268445688409378161051468393665936250636140449354381299763336706183397376");
  const BigInt three100 = BigInt("515377520732011331036461129765621272702107522001");
  struct Case {
    Rational a, b;
    int want;
  };
  // Adding 1 to a numerator of some 300 bits changes the quotient far below its leading bits, so
  // the first rows need the full cross products. In the fourth row the fractions differ by only 1
  // / (3 * three100). The rows over 7 are settled earlier, by bit length or by sign.
  const Case cases[] = {
      {Rational(two300 + 1, three100), Rational(two300, three100), 1},  // differ in the last bit
      {Rational(two300, three100), Rational(two300 + 1, three100), -1},
      {Rational(-(two300 + 1), three100), Rational(-two300, three100), -1},
      {Rational(two300 * 3 + 1, three100 * 3), Rational(two300, three100), 1},
      {Rational(two300 * 2 - 1, three100 * 2), Rational(two300, three100), -1},
      {Rational(two300, three100), Rational(two300, three100), 0},
      {Rational(two300, three100 + 1), Rational(two300, three100), -1},
      {Rational(two300, 7), Rational(1, 2), 1},        // bit lengths
      {Rational(two300, 7), Rational(-two300, 7), 1},  // signs
      {Rational(), Rational(-1, 7), 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rationalCompare(c.a, c.b), c.want) << text(c.a) << " vs " << text(c.b);
    // Swapping the operands must exactly reverse the answer; for equal values both directions give
    // 0.
    EXPECT_EQ(rationalCompare(c.b, c.a), -c.want) << text(c.b) << " vs " << text(c.a);
  }
  // The overload that takes a BigInt on the right must also notice a difference in the last bit of
  // a long number.
  EXPECT_EQ(rationalCompare(Rational(two300 + 1, BigInt(1)), two300), 1);
  EXPECT_EQ(rationalCompare(Rational(two300, BigInt(3)), two300), -1);
}

TEST(Rational, Pow) {
  struct Case {
    const char* x;
    std::int32_t n;
    bool ok;
    const char* want;  // fields of a fresh destination
  };
  // 0^0 returns false and yet stores 1, and 0 to a negative exponent returns false and stores 0,
  // so the return value has to be checked. A negative exponent swaps the fields and keeps the
  // denominator positive: (-2/3)^-3 is -27/8. INT32_MIN has no 32-bit counterpart with the
  // opposite sign, and it is even, so -1 gives 1; INT32_MAX is odd and gives -1.
  const Case cases[] = {
      {"2/3", 3, true, "8|27"},      {"5/7", 0, true, "1|1"},        {"0", 0, false, "1|1"},
      {"-2/3", 3, true, "-8|27"},    {"-2/3", 2, true, "4|9"},       {"0", 5, true, "0|1"},
      {"0", -2, false, "0|1"},       {"2/3", -2, true, "9|4"},       {"-2/3", -3, true, "-27|8"},
      {"1", INT32_MIN, true, "1|1"}, {"-1", INT32_MIN, true, "1|1"}, {"-1", INT32_MAX, true, "-1|1"},
      {"-5", -1, true, "-1|5"},
  };
  for (const Case& c : cases) {
    Rational d;
    EXPECT_EQ(rationalPow(d, Rational(c.x), c.n), c.ok) << c.x << "^" << c.n;
    EXPECT_EQ(fields(d), c.want) << c.x << "^" << c.n;
  }
  Rational x(3, 2);
  // The base is also the destination, so it must not be overwritten while powers of it are still
  // needed: (3/2)^4 = 81/16.
  EXPECT_TRUE(rationalPow(x, x, 4));
  EXPECT_EQ(fields(x), "81|16");
  Rational d(4, 5);
  // Exponents of this magnitude are refused and d keeps 4/5. That includes -2147483648, which a
  // 32-bit integer can hold and which rationalPow accepts above for the bases 1 and -1.
  EXPECT_FALSE(rationalPowBigInt(d, Rational(3), BigInt("2147483648")));
  EXPECT_FALSE(rationalPowBigInt(d, Rational(3), BigInt("-2147483648")));
  EXPECT_EQ(fields(d), "4|5");
  EXPECT_TRUE(rationalPowBigInt(d, Rational(-3, 2), BigInt(5)));
  EXPECT_EQ(fields(d), "-243|32");
  EXPECT_TRUE(rationalPowBigInt(d, Rational(-3, 2), BigInt(0)));
  EXPECT_EQ(fields(d), "1|1");
}

TEST(Rational, FromString) {
  struct Case {
    const char* in;
    bool ok;
    std::string want;
  };
  // Blanks are ignored in plain numbers, so " 1 2 / 3 " is 12/3 = 4, but a blank before an
  // exponent is refused. Both parts may carry an exponent: "2.5e-3" is 25/10000 = 1/400, and
  // "6/1.2e1" is 6/12 = 1/2. An empty part, a second slash or a zero denominator makes the whole
  // text fail, so "3/" is refused here although the polynomial reader takes "5/" as 5.
  const Case cases[] = {
      {"4/6", true, "2|3"},
      {"-4/-6", true, "2|3"},
      {"4/-6", true, "-2|3"},
      {"12", true, "12|1"},
      {"0", true, "0|1"},
      {"0/5", true, "0|1"},
      {" 1 2 / 3 ", true, "4|1"},
      {"-0/7", true, "0|1"},
      {"3/0", false, "0|1"},
      {"3/", false, "0|1"},
      {"/3", false, "0|1"},
      {"", false, "0|1"},
      {"x", false, "0|1"},
      {"3/x", false, "0|1"},
      {"1/2/3", false, "0|1"},
      {"7/-0", false, "0|1"},
      {"123456789012345678901234567890/-20", true, "-12345678901234567890123456789|2"},
      // Exponent forms are exact: the power of ten is built, not rounded.
      {"1e100", true, "1" + std::string(100, '0') + "|1"},
      {"-4E+2", true, "-400|1"},
      {"1.5e1", true, "15|1"},
      {"-2.5E0", true, "-5|2"},
      {"2.5e-3", true, "1|400"},
      {"1e-2/3", true, "1|300"},
      {"6/1.2e1", true, "1|2"},
      {"3/1e-3", true, "3000|1"},
      {"12.9/1", true, "12|1"},  // a plain text keeps its integer part
      {"0e5", true, "0|1"},
      {"1e1000", true, "1" + std::string(1000, '0') + "|1"},
      {"1e1000001", false, "0|1"},  // beyond the exact range
      {"10e-1000001", false, "0|1"},
      {"1e", false, "0|1"},
      {"1e2.5", false, "0|1"},
      {"e5", false, "0|1"},
      {"1 e2", false, "0|1"},
      {"1/0e3", false, "0|1"},
  };
  for (const Case& c : cases) {
    // Starting from 9/7 shows that a failed read sets the destination to 0|1 and does not leave
    // the old value in place.
    Rational r(9, 7);
    EXPECT_EQ(rationalFromString(r, c.in), c.ok) << '"' << c.in << '"';
    EXPECT_EQ(fields(r), c.want) << '"' << c.in << '"';
    // The constructor has no way to report failure, so refused text becomes zero and cannot be
    // told apart from "0".
    EXPECT_EQ(fields(Rational(c.in)), c.want) << '"' << c.in << '"';
  }
  Rational r(1, 2);
  EXPECT_FALSE(rationalFromString(r, nullptr));
  EXPECT_EQ(fields(r), "0|1");
  // The cast selects the constructor that takes text; null is treated like other refused text.
  EXPECT_EQ(fields(Rational(static_cast<const char*>(nullptr))), "0|1");
}

TEST(Rational, ToString) {
  // A denominator of 1 is left out of the text, along with the slash.
  EXPECT_EQ(text(Rational(5, 1)), "5");
  EXPECT_EQ(text(Rational(-1, 3)), "-1/3");
  EXPECT_EQ(text(Rational()), "0");
  EXPECT_EQ(text(Rational(-7, 2)), "-7/2");
  // The numerator is odd and the denominator is a power of two, so nothing cancels and both long
  // numbers must appear in full.
  EXPECT_EQ(text(Rational(BigInt("-340282366920938463463374607431768211457"), BigInt("4294967296"))),
            "-340282366920938463463374607431768211457/4294967296");
  // The text reads back as the same value.
  const Rational r(BigInt("-98765432109876543210987654321"), BigInt("1234567890123"));
  EXPECT_EQ(fields(Rational(text(r).c_str())), fields(r));
}

TEST(Rational, Streams) {
  std::ostringstream out;
  out << Rational(-1, 3) << ' ' << Rational(8, 4);
  EXPECT_EQ(out.str(), "-1/3 2");

  // The second word reduces to the same 2/3 as the first, and "/2" is left over as a word without
  // a numerator.
  std::istringstream in("  4/6 -4/-6 /2");
  Rational a, b, c(3, 5);
  in >> a >> b;
  EXPECT_EQ(fields(a), "2|3");
  EXPECT_EQ(fields(b), "2|3");
  testing::internal::CaptureStderr();
  in >> c;
  // A refused word prints one line on stderr and sets the destination to 0|1. This differs from
  // reading a polynomial, where the old value is kept.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "conversion error!\n");
  EXPECT_EQ(fields(c), "0|1");
  // No word left: rejected the same way.
  Rational d(1, 2);
  testing::internal::CaptureStderr();
  in >> d;
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "conversion error!\n");
  EXPECT_EQ(fields(d), "0|1");

  // A word with a NUL inside is refused whole, not read up to the NUL.
  std::istringstream nul(std::string("12\0/3 5", 7));
  // The explicit length 7 keeps the NUL and the text after it in the stream. Stopping at the NUL
  // would give 12, so the expected 0|1 shows that the word was rejected as a whole.
  Rational f(1, 2);
  testing::internal::CaptureStderr();
  nul >> f;
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "conversion error!\n");
  EXPECT_EQ(fields(f), "0|1");
  // The refused word has been consumed and the stream is still usable, so the next read gets the
  // 5.
  nul >> f;
  EXPECT_EQ(fields(f), "5|1");

  // A word longer than 511 characters is read in pieces of 511.
  const std::string digits(600, '7');
  std::istringstream longIn(digits);
  Rational e;
  longIn >> e;
  EXPECT_EQ(text(e), std::string(511, '7'));
  // Clearing the state lets the second read go ahead whatever flags the first one left. It takes
  // the remaining 600 - 511 = 89 digits, so one long number arrives as two separate values.
  longIn.clear();
  longIn >> e;
  EXPECT_EQ(text(e), std::string(89, '7'));
}

TEST(Rational, ToBigFloat) {
  // The precision is given in limbs, and the conversion must follow the one in force, so the same
  // fraction is converted at three settings.
  for (std::int32_t limbs : {4, 6, 11}) {
    PrecisionGuard guard(limbs);
    BigFloat f;
    rationalToBigFloat(f, Rational(1, 3));
    BigFloat want;
    // 1/3 has no finite binary form, so the reference is the BigFloat division at the same
    // precision. Equal exponent and mantissa mean that both were cut at the same place, which a
    // comparison within a tolerance would not show.
    bigFloatDiv(want, BigFloat(1), BigFloat(3));
    EXPECT_EQ(f.exponent, want.exponent);
    EXPECT_EQ(text(f.mantissa), text(want.mantissa));
    EXPECT_LE(bigIntLength(f.mantissa), static_cast<std::uint32_t>(limbs));
    rationalToBigFloat(f, Rational(-7, 4));
    // -7/4 is -1.75, which binary holds exactly, so no rounding may appear at any of the
    // precisions.
    EXPECT_TRUE(f == BigFloat(-1.75));
  }
}

}  // namespace
