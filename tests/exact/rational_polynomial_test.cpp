// RationalPolynomial: construction, copies, the coefficient-list text and streams,
// and the arithmetic: sums, products, long division, scalar forms, derivative,
// primitive part, gcd, reduction modulo an integer, Yun's factor and powers.
#include "exact/rational_polynomial.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "bigint/allocator.h"
#include "bigint/decimal.h"
#include "tests/support/bigint_support.h"

namespace {

using tessan_test::text;

// The text form, or "none" for no polynomial.
std::string text(const RationalPolynomial& p) {
  // t starts as null and stays null when there is no polynomial to write, which is how "none" is
  // told apart from real text. Otherwise the buffer belongs to this function, which copies it into
  // a std::string before releasing it with checkedFree.
  char* t = nullptr;
  ratPolyToText(t, p);
  if (t == nullptr) return "none";
  std::string s(t);
  checkedFree(t);
  return s;
}

RationalPolynomial poly(const char* s) { return RationalPolynomial(s); }

// Two states must not be confused: the zero polynomial has degree 0 and prints "0", while no
// polynomial has degree -1 and a null coeffs pointer. A double loses its fraction toward zero, so
// -2.75 becomes -2.
TEST(RationalPolynomial, Constructors) {
  const RationalPolynomial zero;
  EXPECT_EQ(zero.degree, 0);
  EXPECT_EQ(text(zero), "0");
  EXPECT_EQ(text(RationalPolynomial(Rational(-3, 4))), "-3/4");
  EXPECT_EQ(text(RationalPolynomial(BigInt("-123456789012345678901"))), "-123456789012345678901");
  EXPECT_EQ(text(RationalPolynomial(-2.75)), "-2");
  RationalPolynomial a = poly("1, -1/2");
  // b is taken before a is replaced, so its old text at the end proves that the two do not share
  // coefficients.
  RationalPolynomial b(a);
  a = poly("5");
  EXPECT_EQ(text(b), "1, -1/2");
  EXPECT_EQ(text(a), "5");
  // Self-assignment must keep the value; releasing the old coefficients before copying would
  // destroy the source as well.
  b = b;
  EXPECT_EQ(text(b), "1, -1/2");
  const RationalPolynomial none = poly("1, 2/0");
  EXPECT_EQ(none.degree, -1);
  EXPECT_EQ(none.coeffs, nullptr);
  RationalPolynomial copy(none);
  EXPECT_EQ(copy.degree, -1);
  // Here the state without coefficients replaces an existing value, so a must give up its degree
  // too, not just its array.
  a = none;
  EXPECT_EQ(a.degree, -1);
  EXPECT_EQ(text(-none), "none");
  EXPECT_EQ(text(-poly("1, -1/2")), "-1, 1/2");
}

TEST(RationalPolynomial, ParseCoefficient) {
  struct Case {
    const char* in;
    const char* want;
  };
  // Numerator and denominator are read separately, and a part that is no number counts as 0, so
  // "2/x" becomes 2/0 and "x/3" becomes 0. An empty denominator counts as 1, as in "5/". A plain
  // decimal keeps its integer part, but an exponent form is exact: "12.7" gives 12, while "2.5e-1"
  // gives 1/4 and "3/1.5e1" is 3/15 = 1/5. An exponent without digits makes its part 0.
  const Case cases[] = {
      {"3/-6", "-1/2"},
      {"5/", "5"},
      {"7", "7"},
      {"", "0"},
      {" -4 / 6 ", "-2/3"},
      {"x", "0"},
      {"x/3", "0"},
      {"0/0", "0/0"},
      {"2/x", "2/0"},
      {"12.7", "12"},
      {"1e30", "1000000000000000000000000000000"},
      {"2.5e-1", "1/4"},
      {"3/1.5e1", "1/5"},
      {"1e", "0"},
      {"1/1e", "1/0"},
  };
  for (const Case& c : cases) {
    char* t = nullptr;
    rationalToString(t, ratPolyParseCoefficient(c.in));
    EXPECT_STREQ(t, c.want) << '"' << c.in << '"';
    checkedFree(t);
  }
}

TEST(RationalPolynomial, FromAndToText) {
  struct Case {
    const char* in;
    std::int32_t degree;
    const char* want;
  };
  // Trailing zero coefficients are dropped, but one coefficient remains, so "0, 0, 0" has degree
  // 0. An empty field is a zero coefficient: "1,,2" is 1 + 2x^2. One zero denominator refuses the
  // whole list, and so does empty text, although a single comma is accepted as zero.
  const Case cases[] = {
      {"1, -2/4, 0", 1, "1, -1/2"},
      {"0", 0, "0"},
      {"0, 0, 0", 0, "0"},
      {"1,,2", 2, "1, 0, 2"},
      {"-1/2, 0, 1", 2, "-1/2, 0, 1"},
      {",", 0, "0"},
      {"3/-6,5/,7", 2, "-1/2, 5, 7"},
      {" 12345678901234567890 , -1/3 ", 1, "12345678901234567890, -1/3"},
      {"1, 2/0", -1, "none"},
      {"1, 2/x", -1, "none"},
      {"", -1, "none"},
  };
  for (const Case& c : cases) {
    const RationalPolynomial p(c.in);
    EXPECT_EQ(p.degree, c.degree) << '"' << c.in << '"';
    EXPECT_EQ(text(p), c.want) << '"' << c.in << '"';
    // A refused list has no text form to parse again, so the round trip is limited to real
    // polynomials.
    if (p.degree >= 0) {
      EXPECT_EQ(text(poly(text(p).c_str())), c.want);  // read back
    }
  }
  // A refused text, null included, must leave the destination as it was; d still reads "4, 5"
  // after three failures, and then a good text replaces it.
  RationalPolynomial d = poly("4, 5");
  EXPECT_FALSE(ratPolyFromText(d, "1, 2/0"));
  EXPECT_FALSE(ratPolyFromText(d, ""));
  EXPECT_FALSE(ratPolyFromText(d, nullptr));
  EXPECT_EQ(text(d), "4, 5");
  EXPECT_TRUE(ratPolyFromText(d, "0,1"));
  EXPECT_EQ(text(d), "0, 1");
  EXPECT_EQ(poly("1, -2/4, 0").coeffs[1].den.size, 1);
  // A long list reads in one pass over its fields: coefficient i is i.
  std::string list;
  // Odd fields are followed by a blank before the comma, so the long list also covers trimming.
  // The last field is 30000, not zero, so no coefficient is stripped and the degree equals that
  // index.
  for (int i = 0; i < 30000; ++i) list += std::to_string(i) + (i % 2 == 0 ? "," : " ,");
  list += "30000";
  const RationalPolynomial longList(list.c_str());
  ASSERT_EQ(longList.degree, 30000);
  for (int i = 0; i <= 30000; i += 997) EXPECT_EQ(text(longList.coeffs[i].num), std::to_string(i));
  const RationalPolynomial commas(std::string(1000000, ',').c_str());
  EXPECT_EQ(commas.degree, 0);  // a million empty fields: all zero, stripped
}

TEST(RationalPolynomial, Streams) {
  std::ostringstream out;
  // No polynomial writes nothing to a stream, not the word "none", hence the two adjacent bars.
  out << poly("1, -1/2") << '|' << poly("1, 2/0") << '|';
  EXPECT_EQ(out.str(), "1, -1/2||");

  std::istringstream in("1,2,3 1, -1/2");
  RationalPolynomial p, q;
  in >> p >> q;
  EXPECT_EQ(p.degree, 2);
  EXPECT_EQ(text(p), "1, 2, 3");
  EXPECT_EQ(text(q), "1");  // read up to the first blank: "1," is 1 + 0x
  // A failed read reports on stderr and keeps the old value, so r must still be 9. Each read is
  // captured separately, which shows that every failure here prints its own line.
  RationalPolynomial r = poly("9");
  std::istringstream bad("1,2/0");
  testing::internal::CaptureStderr();
  bad >> r;
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "conversion error!\n");
  EXPECT_EQ(text(r), "9");
  testing::internal::CaptureStderr();
  bad >> r;  // nothing left to read
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "conversion error!\n");
  // A word with a NUL inside is refused whole.
  std::istringstream nul(std::string("1,2\0,3", 6));
  // The explicit length 6 keeps the NUL and the ",3" behind it in the stream. Accepting just the
  // part before the NUL would have replaced the 9 in r by "1, 2".
  testing::internal::CaptureStderr();
  nul >> r;
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "conversion error!\n");
  EXPECT_EQ(text(r), "9");
  // Words are cut at 255 characters.
  std::string longWord;
  // The word has 400 characters. The first 255 hold a 1 at the even positions 0 to 254, which
  // makes 128 coefficients and therefore degree 127.
  for (int i = 0; i < 200; ++i) longWord += "1,";
  std::istringstream longIn(longWord);
  longIn >> r;
  EXPECT_EQ(r.degree, 127);
}

TEST(RationalPolynomial, AddSubMul) {
  struct Case {
    const char *a, *b, *sum, *diff, *prod;
  };
  // In the first two rows leading terms cancel, so the result has to shrink: (x + x^2) - x^2 falls
  // to degree 1, and (1 + x) - (-1 + x) to the constant 2. Other rows pair operands of unequal
  // length in both roles.
  const Case cases[] = {
      {"0, 1, 1", "0, 0, -1", "0, 1", "0, 1, 2", "0, 0, 0, -1, -1"},
      {"1, 1", "-1, 1", "0, 2", "2", "-1, 0, 1"},
      {"1/2, 1/3", "1/2", "1, 1/3", "0, 1/3", "1/4, 1/6"},
      {"5", "0, 0, 0, 7", "5, 0, 0, 7", "5, 0, 0, -7", "0, 0, 0, 35"},
      {"1, 2, 3", "0", "1, 2, 3", "1, 2, 3", "0"},
  };
  for (const Case& c : cases) {
    const RationalPolynomial a = poly(c.a), b = poly(c.b);
    EXPECT_EQ(text(a + b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(text(a - b), c.diff) << c.a << " - " << c.b;
    EXPECT_EQ(text(a * b), c.prod) << c.a << " * " << c.b;
    EXPECT_EQ(text(b * a), c.prod) << c.b << " * " << c.a;
  }
  const RationalPolynomial p = poly("3, -1/2, 4");
  EXPECT_EQ(text(p - p), "0");
  EXPECT_EQ((p - p).degree, 0);
  // Aliasing: the destination may be either operand.
  RationalPolynomial x = p;
  // Storing product terms straight into x would overwrite coefficients that later terms still
  // need, so the result must not appear in the operands too early.
  ratPolyMul(x, x, x);
  EXPECT_EQ(text(x), text(p * p));
  x = poly("1, 1");
  // The destination is the shorter operand here: x has degree 1 and must grow to degree 2 while
  // its old coefficients are still being added.
  ratPolyAdd(x, p, x);
  EXPECT_EQ(text(x), "4, 1/2, 4");
  x = poly("1, 1");
  ratPolySub(x, x, x);
  EXPECT_EQ(text(x), "0");
}

TEST(RationalPolynomial, DivMod) {
  struct Case {
    const char *a, *b, *q, *r;
  };
  // Division by the zero polynomial gives zero for both results; the dividend is not returned as
  // remainder. A dividend of lower degree than the divisor becomes the remainder unchanged. For
  // x^4 - 3x^2 + 5 over x^2 + 1, the first quotient term x^2 leaves -4x^2 + 5, and the next term
  // -4 leaves 9.
  const Case cases[] = {
      {"-1, 0, 1", "-1, 1", "1, 1", "0"},
      {"1, 0, 1", "0, 2", "0, 1/2", "1"},
      {"1, 2, 3", "0", "0", "0"},
      {"1, 2", "1, 0, 1", "0", "1, 2"},
      {"1, 2, 3", "2", "1/2, 1, 3/2", "0"},
      {"0", "1, 1", "0", "0"},
      {"0", "4", "0", "0"},
      {"5, 0, -3, 0, 1", "1, 0, 1", "-4, 0, 1", "9"},
      {"1, 1, 1, 1", "1/2, 0, 1/3, 0", "3, 3", "-1/2, -1/2"},  // trailing zero stripped first
  };
  for (const Case& c : cases) {
    const RationalPolynomial a = poly(c.a), b = poly(c.b);
    RationalPolynomial q, r;
    ratPolyDivMod(q, r, a, b);
    EXPECT_EQ(text(q), c.q) << c.a << " / " << c.b;
    EXPECT_EQ(text(r), c.r) << c.a << " / " << c.b;
    EXPECT_EQ(text(a / b), c.q);
    // The identity a = q b + r does not hold for a zero divisor, where q and r are both 0. A zero
    // divisor is one of degree 0 whose single coefficient is zero.
    if (b.degree > 0 || !!b.coeffs[0]) {
      EXPECT_EQ(text(q * b + r), text(a)) << c.a << " / " << c.b;
    }
  }
  // A longer case checked by a = q b + r, deg r < deg b.
  const RationalPolynomial a = poly("7/3, -2, 0, 5/4, 1, -9, 11/2"), b = poly("1/5, 0, -3, 2/7");
  RationalPolynomial q, r;
  ratPolyDivMod(q, r, a, b);
  // The degrees are 6 and 3, so the quotient has degree 6 - 3 = 3 and the remainder must stay
  // below 3.
  EXPECT_EQ(q.degree, 3);
  EXPECT_LT(r.degree, 3);
  EXPECT_EQ(text(q * b + r), text(a));
}

TEST(RationalPolynomial, ScalarForms) {
  const RationalPolynomial p = poly("1, 2, 3");
  const Rational h(1, 2);
  EXPECT_EQ(text(p + h), "3/2, 2, 3");
  EXPECT_EQ(text(h + p), "3/2, 2, 3");
  EXPECT_EQ(text(p - h), "1/2, 2, 3");
  // Subtracting from a scalar negates the higher coefficients as well: 1/2 - 1 = -1/2 is followed
  // by -2 and -3.
  EXPECT_EQ(text(h - p), "-1/2, -2, -3");
  EXPECT_EQ(text(p * h), "1/2, 1, 3/2");
  EXPECT_EQ(text(h * p), "1/2, 1, 3/2");
  EXPECT_EQ(text(p * Rational()), "0");
  EXPECT_EQ(text(p / h), "2, 4, 6");
  // Dividing by a zero scalar gives the zero polynomial, in line with the polynomial division. A
  // scalar over a polynomial is the quotient of long division, so it is 0 unless the divisor is a
  // constant: 1/2 over 4 is 1/8.
  EXPECT_EQ(text(p / Rational()), "0");
  EXPECT_EQ(text(h / p), "0");
  EXPECT_EQ(text(h / poly("4")), "1/8");
  EXPECT_EQ(text(h / poly("0")), "0");
  // P + q does not strip: a constant that becomes zero stays degree 0 anyway.
  EXPECT_EQ(text(poly("-1/2") + h), "0");
  RationalPolynomial x = p;
  ratPolyMulRational(x, x, Rational(-2));
  EXPECT_EQ(text(x), "-2, -4, -6");
}

// Coefficient i is multiplied by i and moves down one place: 5 + x + 3x^2 gives 1 + 6x. The
// derivative of a constant is the zero polynomial with degree 0, not the empty state.
TEST(RationalPolynomial, Derivative) {
  EXPECT_EQ(text(ratPolyDerivative(poly("5, 1, 3"))), "1, 6");
  EXPECT_EQ(text(ratPolyDerivative(poly("7"))), "0");
  EXPECT_EQ(text(ratPolyDerivative(poly("0, 1/2, 0, -1/6"))), "1/2, 0, -1/2");
  EXPECT_EQ(text(ratPolyDerivative(poly("1, 1"))), "1");
}

TEST(RationalPolynomial, PrimitivePart) {
  struct Case {
    const char *in, *want;
  };
  // The result has integer coefficients without a common factor and a positive leading one. For
  // 1/6 + x/4, multiplying by 12 gives 2 + 3x; for 6, 10, 14 the common factor 2 goes; for 1 - x^2
  // the sign is turned. A nonzero constant therefore becomes 1.
  const Case cases[] = {
      {"0, -3/4, 1/2", "0, -3, 2"}, {"1, 0, -1", "-1, 0, 1"}, {"-5/3", "1"},        {"0", "0"},
      {"6, 10, 14", "3, 5, 7"},     {"-4, 6", "-2, 3"},       {"1/6, 1/4", "2, 3"}, {"0, 0, 7/9", "0, 0, 1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text(ratPolyPrimitivePartValue(poly(c.in))), c.want) << c.in;
    RationalPolynomial d;
    ratPolyPrimitivePart(d, poly(c.in));
    EXPECT_EQ(text(d), c.want) << c.in;
  }
}

TEST(RationalPolynomial, Gcd) {
  struct Case {
    const char *a, *b, *want;
  };
  // The gcd is returned in primitive form with a positive leading coefficient, so coprime operands
  // give 1 whatever their scale. With one zero operand the result is the primitive part of the
  // other, and two zeros give 0.
  const Case cases[] = {
      {"-1, 0, 1", "1, -2, 1", "-1, 1"},
      {"1, -2, 1", "-1, 0, 1", "-1, 1"},
      {"0, -3/4, 1/2", "0", "0, -3, 2"},
      {"0", "0", "0"},
      {"1, 1", "1, -1", "1"},
      {"-6, 11, -6, 1", "-3, 4, -1", "3, -4, 1"},  // (x-1)(x-2)(x-3) and -(x-1)(x-3)
  };
  for (const Case& c : cases) EXPECT_EQ(text(ratPolyGcd(poly(c.a), poly(c.b))), c.want) << c.a << " , " << c.b;
  // x^3 modulo x^2 + 1 is -x, and making the remainder primitive turns it into x.
  EXPECT_EQ(text(ratPolyPrimitiveRemainder(poly("0, 0, 0, 1"), poly("1, 0, 1"))), "0, 1");
  EXPECT_EQ(text(ratPolyPrimitiveRemainder(poly("1, 2"), poly("0, 1"))), "1");
}

TEST(RationalPolynomial, ReduceMod) {
  EXPECT_EQ(text(ratPolyReduceMod(poly("7, 5, 4"), BigInt(3))), "1, 2, 1");
  const RationalPolynomial r = ratPolyReduceMod(poly("0, 1, 3"), BigInt(3));
  // The leading 3 becomes 0 modulo 3 and is kept, unlike in the arithmetic, which strips. Callers
  // cannot rely on a nonzero leading coefficient here.
  EXPECT_EQ(r.degree, 2);
  EXPECT_EQ(text(r), "0, 1, 0");
  // Residues are non-negative and the sign of the modulus has no effect: -1 modulo -5 is 4. A zero
  // modulus gives zero coefficients and leaves the degree alone.
  EXPECT_EQ(text(ratPolyReduceMod(poly("-1, 0, 1"), BigInt(-5))), "4, 0, 1");
  EXPECT_EQ(text(ratPolyReduceMod(poly("7/2, 5, 4"), BigInt(0))), "0, 0, 0");
  EXPECT_EQ(text(ratPolyReduceMod(poly("1/2, 3/2"), BigInt(2))), "1, 1");
}

TEST(RationalPolynomial, HighestMultiplicityFactor) {
  struct Case {
    const char *in, *want;
  };
  // The result is the primitive product of the factors that share the highest multiplicity. A
  // square-free input therefore comes back whole, and x^2 (x + 1)^2 gives x (x + 1) = x + x^2.
  const Case cases[] = {
      {"-2, 5, -4, 1", "-1, 1"},       // (x - 1)^2 (x - 2)
      {"2, -3, 1", "2, -3, 1"},        // square-free
      {"-1, 2, -1", "-1, 1"},          // -(x - 1)^2
      {"0, 0, 0, 1", "0, 1"},          // x^3
      {"1/2, 3/2, 3/2, 1/2", "1, 1"},  // (x + 1)^3 / 2
      {"0, 0, 1, 2, 1", "0, 1, 1"},    // x^2 (x + 1)^2: both have multiplicity 2
      {"-4, 4, 3, -4, 1", "-2, 1"},    // (x - 2)^2 (x - 1)(x + 1)
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text(ratPolyHighestMultiplicityFactorValue(poly(c.in))), c.want) << c.in;
  }
  // (x + 2)^3 (x - 1)^2 (3x + 1), built by products.
  const RationalPolynomial p =
      poly("2, 1") * poly("2, 1") * poly("2, 1") * poly("-1, 1") * poly("-1, 1") * poly("1, 3");
  // The multiplicities are 3, 2 and 1, so x + 2 alone is left.
  EXPECT_EQ(text(ratPolyHighestMultiplicityFactorValue(p)), "2, 1");
  RationalPolynomial d = poly("9, 9");
  // Inputs of degree 1 and 0 leave the destination untouched, so d keeps its earlier value; the
  // value form has no earlier value and gives 0.
  ratPolyHighestMultiplicityFactor(d, poly("1, 1"));
  EXPECT_EQ(text(d), "9, 9");
  ratPolyHighestMultiplicityFactor(d, poly("5"));
  EXPECT_EQ(text(d), "9, 9");
  EXPECT_EQ(text(ratPolyHighestMultiplicityFactorValue(poly("1, 1"))), "0");
}

TEST(RationalPolynomial, Pow) {
  struct Case {
    const char* p;
    std::int32_t n;
    const char* want;
  };
  // A base of positive degree is made primitive before it is raised, so 2 + 2x squares to 1 + 2x +
  // x^2, and 1/2 - x/3 is raised as -3 + 2x, giving 9 - 12x + 4x^2. Constants are raised exactly,
  // as in (-2/3)^3 = -8/27. A negative exponent gives 0, and 0^0 is 1.
  const Case cases[] = {
      {"1, 1", 2, "1, 2, 1"},
      {"2, 2", 2, "1, 2, 1"},
      {"3", 2, "9"},
      {"1, 1", 0, "1"},
      {"1, 1", -1, "0"},
      {"0", 3, "0"},
      {"0", 0, "1"},
      {"-1, 1", 3, "-1, 3, -3, 1"},
      {"-2/3", 3, "-8/27"},
      {"-2", 5, "-32"},
      {"1/2, -1/3", 2, "9, -12, 4"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text(ratPolyPowValue(poly(c.p), c.n)), c.want) << c.p << "^" << c.n;
    RationalPolynomial x = poly(c.p);
    ratPolyPow(x, x, c.n);
    EXPECT_EQ(text(x), c.want) << c.p << "^" << c.n;
  }
  const RationalPolynomial big = ratPolyPowValue(poly("1, 1"), 20);
  EXPECT_EQ(big.degree, 20);
  // The middle coefficient of (1 + x)^20 is 20 choose 10 = 184756. Wrapping it in a constant
  // polynomial lets text print it.
  EXPECT_EQ(text(RationalPolynomial(big.coeffs[10])), "184756");
}

TEST(RationalPolynomial, PowMod) {
  struct Case {
    const char* p;
    std::int32_t n;
    const char* m;
    const char* want;
  };
  // Results are primitive, so a constant remainder such as 3^2 = 9 is reported as 1. Exponent 0
  // gives 1, while a negative exponent or a zero modulus gives 0.
  const Case cases[] = {
      {"0, 1", 3, "1, 0, 1", "0, 1"},                               // x^3 = -x modulo x^2 + 1, made primitive
      {"0, 1", 4, "1, 0, 1", "1"},    {"0, 1", 2, "1, 0, 1", "1"},  // -1 made primitive
      {"1, 1", 5, "0, 0, 1", "1, 5"},                               // (1 + x)^5 modulo x^2
      {"0, 1", 0, "1, 0, 1", "1"},    {"0, 1", -2, "1, 0, 1", "0"},    {"3", 2, "-2, 1", "1"},
      {"0, 1", 3, "0", "0"},          {"0, 2", 3, "-1, 0, 0, 1", "1"},  // (2x)^3 modulo x^3 - 1: the primitive part x
                                                                        // is raised
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text(ratPolyPowModValue(poly(c.p), c.n, poly(c.m))), c.want) << c.p << "^" << c.n << " mod " << c.m;
  }
  // Against the plain power followed by one primitive remainder.
  const RationalPolynomial p = poly("2, -1, 3"), m = poly("1, 1, 0, 1");
  // Scaling at intermediate steps changes a remainder by a rational factor at most, and the final
  // primitive form removes that factor, so both routes must agree exactly. With exponent 1 the
  // base has degree 2, below the cubic modulus, and no reduction is needed.
  for (std::int32_t n : {1, 2, 5, 13}) {
    EXPECT_EQ(text(ratPolyPowModValue(p, n, m)), text(ratPolyPrimitiveRemainder(ratPolyPowValue(p, n), m))) << n;
  }
}

// The missing state spreads through the operations from either side, so an early parse failure is
// still visible at the end of a calculation.
TEST(RationalPolynomial, NoPolynomialOperands) {
  const RationalPolynomial none = poly("");
  const RationalPolynomial p = poly("1, 2");
  EXPECT_EQ(text(none + p), "none");
  EXPECT_EQ(text(p - none), "none");
  EXPECT_EQ(text(none * p), "none");
  EXPECT_EQ(text(p / none), "none");
  EXPECT_EQ(text(none + Rational(1)), "none");
  EXPECT_EQ(text(Rational(1) - none), "none");
  EXPECT_EQ(text(none * Rational(2)), "none");
  EXPECT_EQ(text(none / Rational(2)), "none");
  EXPECT_EQ(text(Rational(1) / none), "none");
  EXPECT_EQ(text(ratPolyDerivative(none)), "none");
  EXPECT_EQ(text(ratPolyPrimitivePartValue(none)), "none");
  EXPECT_EQ(text(ratPolyGcd(p, none)), "none");
  EXPECT_EQ(text(ratPolyReduceMod(none, BigInt(3))), "none");
  EXPECT_EQ(text(ratPolyPowValue(none, 2)), "none");
  EXPECT_EQ(text(ratPolyPowModValue(p, 2, none)), "none");
  // This one differs from the rest: it gives the zero polynomial, not the missing state.
  EXPECT_EQ(text(ratPolyHighestMultiplicityFactorValue(none)), "0");
  RationalPolynomial q, r;
  ratPolyDivMod(q, r, none, p);
  EXPECT_EQ(q.degree, -1);
  EXPECT_EQ(r.degree, -1);
}

// Coefficients with a zero denominator, made by hand, give no meaningful results
// but must end and must not fault.
TEST(RationalPolynomial, ZeroDenominatorCoefficientsEnd) {
  // The text reader refuses a zero denominator, so the bad coefficient is written directly into
  // the fields after a valid polynomial has been built.
  RationalPolynomial b = poly("1, 1");
  b.coeffs[1].num = BigInt(5);
  b.coeffs[1].den = BigInt(0);
  const RationalPolynomial a = poly("1, 2, 3, 4");
  RationalPolynomial q, r;
  ratPolyDivMod(q, r, a, b);
  // The divisor has degree 1, so the remainder must end below that even though its leading terms
  // cannot cancel by value. The calls after this need only return; their results are not checked.
  EXPECT_LT(r.degree, 1);
  (void)ratPolyGcd(a, b);
  (void)ratPolyHighestMultiplicityFactorValue(a * b);
  (void)ratPolyPrimitivePartValue(b);
}

}  // namespace
