// Every public header of the number library in one translation unit, and every
// operator of the value classes with every operand type they offer: BigInt with
// BigInt, int and double; BigFloat with BigFloat, BigInt and double; Rational with
// Rational, BigInt and int; RationalPolynomial with itself and Rational; Complex with
// Complex, BigFloat, BigInt and double. The program exists to be compiled (the build
// also runs clang++ over it when clang++ is installed); it checks the results of the
// mixed forms whose overloads meet each other once all headers are seen.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "bigfloat/bigfloat.h"
#include "bigfloat/bigint_double.h"
#include "bigfloat/bigint_text.h"
#include "bigfloat/conversions.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/exponent_range.h"
#include "bigfloat/hyperbolic.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/operators.h"
#include "bigfloat/powers.h"
#include "bigfloat/sqrt.h"
#include "bigfloat/trig.h"
#include "bigint/allocator.h"
#include "bigint/bigint.h"
#include "bigint/bits.h"
#include "bigint/decimal.h"
#include "bigint/integer_functions.h"
#include "bigint/limbs.h"
#include "bigint/machine_int.h"
#include "bigint/modular.h"
#include "bigint/operators.h"
#include "bigint/random.h"
#include "bigint/stream_word.h"
#include "bigint/thresholds.h"
#include "complex/complex.h"
#include "complex/complex_functions.h"
#include "complex/complex_gamma.h"
#include "complex/jacobi.h"
#include "complex/laguerre.h"
#include "complex/polynomial_roots.h"
#include "exact/radix.h"
#include "exact/rational.h"
#include "exact/rational_polynomial.h"
#include "exact/text_splitter.h"
#include "special/bernoulli.h"
#include "special/bernoulli_texts.h"
#include "special/bessel_ik.h"
#include "special/bessel_j.h"
#include "special/bessel_y.h"
#include "special/bessel_zeros.h"
#include "special/beta.h"
#include "special/erf.h"
#include "special/euler_expint.h"
#include "special/fresnel.h"
#include "special/gamma.h"
#include "special/hypergeometric.h"
#include "special/incomplete_gamma.h"
#include "special/ln_factorial.h"
#include "tests/support/bigint_support.h"
#include "tests/support/exact_support.h"

namespace {

using namespace tessan_test;

// Results are checked by value here, since BigInt arithmetic gives exact texts. The comparisons
// are added up as 0 or 1 and checked as one count per group.
TEST(OperatorSurface, BigInt) {
  BigInt x(7), y(-3);
  // A const left operand makes the compiler reject any operator that would need a modifiable one.
  const BigInt cx(7);
  const std::int32_t n = -3;
  const double d = 2.5;
  int truths = 0;
  // With 7 and -3, only >, >= and != hold, and !x adds 0, so this line gives 3. The next two lines
  // give 3 for the same reason.
  truths += (x > y) + (x >= y) + (x == y) + (x != y) + (x <= y) + (x < y) + !x;
  truths += (cx > y) + (cx >= y) + (cx == y) + (cx != y) + (cx <= y) + (cx < y) + !cx;
  truths += (x > n) + (x >= n) + (x == n) + (x != n) + (x <= n) + (x < n);
  // Literals, including 0, must also find one overload without ambiguity. All but x != 7 hold,
  // which gives the last 3.
  truths += (x > 0) + (x == 7) + (x != 7) + (x >= -1);
  EXPECT_EQ(truths, 3 + 3 + 3 + 3);

  // Every mix of BigInt with BigInt, int and double.
  struct Row {
    BigInt got;
    const char* expected;
  };
  // The expected texts fix several rules. Quotients drop the fraction toward zero (7 / -3 is -2,
  // -3 / 7 is 0), while remainders come out non-negative even for a negative operand (-3 % 5 is
  // 2). The double 2.5 acts as the integer 2, so 7 + 2.5 is 9 and 7 % 2.5 is 1. In bit operations
  // -3 acts as its 32-bit pattern 0xFFFFFFFD and the result is read as non-negative: 7 ^ -3 is
  // 0xFFFFFFFA, or 4294967290.
  const Row rows[] = {
      {x + y, "4"},          {x - y, "10"},  {x * y, "-21"}, {x / y, "-2"}, {x % y, "1"},
      {x + n, "4"},          {x - n, "10"},  {x * n, "-21"}, {x / n, "-2"}, {x % n, "1"},
      {n + x, "4"},          {n - x, "-10"}, {n * x, "-21"}, {n / x, "0"},  {x + 1, "8"},
      {1 + x, "8"},          {x - 1, "6"},   {10 - x, "3"},  {x * 2, "14"}, {2 * x, "14"},
      {x / 2, "3"},          {20 / x, "2"},  {x % 4, "3"},   {x % -4, "3"}, {y % 5, "2"},
      {x + d, "9"},          {x - d, "5"},   {x * d, "14"},  {x / d, "3"},  {x % d, "1"},
      {d + x, "9"},          {d - x, "-5"},  {d * x, "14"},  {d / x, "0"},  {-x, "-7"},
      {cx + y, "4"},         {cx + n, "4"},  {cx + d, "9"},  {x & y, "5"},  {x | y, "4294967295"},
      {x ^ y, "4294967290"}, {x & n, "5"},   {x | 5, "7"},   {x ^ 5, "2"},  {cx & 6, "6"},
  };
  for (const Row& r : rows) EXPECT_EQ(text(r.got), r.expected);

  // Each step is undone by the next, so z returns to 12. Multiplying comes before dividing to keep
  // the quotient exact: 12 * -3 is -36, and -36 / -3 is 12 again.
  BigInt z(12);
  z += y;
  z -= y;
  z *= y;
  z /= y;
  z += n;
  z -= n;
  z *= n;
  z /= n;
  z += d;
  z -= d;
  z *= 1.0;
  z /= 1.0;
  z += 1;
  z -= 1;
  EXPECT_EQ(text(z), "12");
  z &= x;
  z |= y;
  z ^= x;
  z &= 255;
  z |= 1;
  z ^= 2;
  // The shifts take 249 to 996 and then to 498.
  z <<= 2;
  z >>= 1;
  EXPECT_EQ(text(z), "498");  // ((12 & 7) | -3) ^ 7 = 2^32 - 6; & 255, | 1, ^ 2 give 249; times 2
  ++z;
  z++;
  --z;
  z--;
  EXPECT_EQ(text(z), "498");
  std::ostringstream out;
  out << x;
  std::istringstream in("42");
  in >> z;
  // The written 7 and the 42 read back are joined into one text, so a single comparison covers
  // both directions.
  EXPECT_EQ(out.str() + text(z), "742");
}

TEST(OperatorSurface, BigFloat) {
  BigFloat a(1.5), b(2.0);
  const BigFloat ca(1.5);
  const BigInt n(3);
  const double d = 0.5;
  int truths = 0;
  // 1.5 against 2.0 makes !=, < and <= true; against 3 the same three hold, and against 0.5 it is
  // !=, > and >=. The literal line adds 2, as a == 1 is false.
  truths += (a == b) + (a != b) + (a < b) + (a <= b) + (a > b) + (a >= b) + !a;
  truths += (ca == n) + (ca != n) + (ca < n) + (ca <= n) + (ca > n) + (ca >= n);
  truths += (a == d) + (a != d) + (a < d) + (a <= d) + (a > d) + (a >= d);
  truths += (a == 1) + (a > 1) + (a < 2);
  EXPECT_EQ(truths, 3 + 3 + 3 + 2);
  // The terms are added into one value so that every overload is resolved and run. The total is
  // about 43.58 and is not compared, because quotients such as 0.5 / 1.5 have no exact binary
  // form.
  BigFloat sum = (a + b) + (a - b) + (a * b) + (a / b) + (a + n) + (a - n) + (a * n) + (a / n) + (a + d) + (a - d) +
                 (a * d) + (a / d) + (n + a) + (n - a) + (n * a) + (n / a) + (d + a) + (d - a) + (d * a) + (d / a) +
                 (a + 1) + (2 * a) + (-a) + (ca + b);
  // These steps cancel in pairs apart from rounding, so sum stays far from zero and the check
  // below needs only that.
  sum += a;
  sum -= a;
  sum *= b;
  sum /= b;
  sum += n;
  sum -= n;
  sum *= n;
  sum /= n;
  sum += d;
  sum -= d;
  sum *= d;
  sum /= d;
  sum += 1;
  ++sum;
  sum++;
  --sum;
  sum--;
  sum -= 1;
  EXPECT_FALSE(!sum);
  std::ostringstream out;
  out << a;
  std::istringstream in("2.5");
  in >> sum;
  EXPECT_EQ(out.str(), "1.5");
  // Exact equality is fair here because 2.5 has an exact binary form.
  EXPECT_TRUE(sum == 2.5);
}

TEST(OperatorSurface, Rational) {
  Rational p(1, 2), q(-1, 3);
  const Rational cp(1, 2);
  const BigInt n(3);
  const std::int32_t k = 2;
  int truths = 0;
  // 1/2 against -1/3 gives 3 true results, against 3 it gives !=, <= and <, and the last line
  // gives only p != k and p > 0.
  truths += (p > q) + (p >= q) + (p == q) + (p != q) + (p <= q) + (p < q) + !p;
  truths += (cp > n) + (cp >= n) + (cp == n) + (cp != n) + (cp <= n) + (cp < n);
  truths += (p > k) + (p >= k) + (p == k) + (p != k) + (p > 0) + (p == 0);
  EXPECT_EQ(truths, 3 + 3 + 2);
  struct Row {
    Rational got;
    const char* expected;
  };
  // The texts show lowest terms, the sign on the numerator and no denominator for whole values:
  // (1/2) / (-1/3) is -3/2, and 3 / (1/2) is 6.
  const Row rows[] = {
      {p + q, "1/6"}, {p - q, "5/6"},  {p * q, "-1/6"}, {p / q, "-3/2"}, {p + n, "7/2"},  {p - n, "-5/2"},
      {p * n, "3/2"}, {p / n, "1/6"},  {n + p, "7/2"},  {n - p, "5/2"},  {n * p, "3/2"},  {n / p, "6"},
      {p + k, "5/2"}, {p - k, "-3/2"}, {p * k, "1"},    {p / k, "1/4"},  {k + p, "5/2"},  {k - p, "3/2"},
      {k * p, "1"},   {k / p, "4"},    {-p, "-1/2"},    {cp + 1, "3/2"}, {1 - cp, "1/2"}, {cp * q, "-1/6"},
  };
  for (const Row& r : rows) EXPECT_EQ(text(r.got), r.expected);
  Rational r(p);
  // Rational steps are exact, so each pair cancels fully: 1/2 becomes 1/6 and returns to 1/2, then
  // -1/6 and back. The text can therefore be compared exactly.
  r += q;
  r -= q;
  r *= q;
  r /= q;
  r += n;
  r -= n;
  r *= n;
  r /= n;
  EXPECT_EQ(text(r), "1/2");
  std::ostringstream out;
  out << r;
  std::istringstream in("-4/6");
  in >> r;
  // Reading reduces the fraction, so -4/6 prints as -2/3.
  EXPECT_EQ(out.str() + " " + text(r), "1/2 -2/3");
}

TEST(OperatorSurface, BigIntMeetsRational) {
  // With Rational in sight, BigInt and int mixes stay BigInt operations.
  const BigInt x(7);
  const BigInt sum = x + 1;
  const BigInt diff = 1 - x;
  const BigInt product = x * 3;
  // Halving 7 tells the two kinds of division apart: the integer quotient is 3, a rational one
  // would be 7/2.
  const BigInt quotient = x / 2;
  const BigInt quotient2 = 15 / x;
  const BigInt rem = x % -3;
  EXPECT_EQ(text(sum) + " " + text(diff) + " " + text(product) + " " + text(quotient) + " " + text(quotient2) + " " +
                text(rem),
            "8 -6 21 3 2 1");
}

TEST(OperatorSurface, RationalPolynomial) {
  const RationalPolynomial a("1, 2"), b("0, 1");
  const Rational q(1, 2);
  // Every operator form is run, but the sum itself is only required to print as some text.
  RationalPolynomial r = (a + b) + (a - b) + (a * b) + (a / b) + (a + q) + (a - q) + (a * q) + (a / q) + (q + a) +
                         (q - a) + (q * a) + (q / a) + (-a);
  std::ostringstream out;
  out << r;
  std::istringstream in("1,2,3");
  in >> r;
  EXPECT_FALSE(out.str().empty());
  // Three coefficients make a polynomial of degree 2, whatever r held before the read.
  EXPECT_EQ(r.degree, 2);
}

TEST(OperatorSurface, Complex) {
  Complex z(1.0, 2.0), w(3.0, -1.0);
  const Complex cz(1.0, 2.0);
  const BigFloat f(2.0);
  const BigInt n(2);
  const double d = 2.0;
  int truths = 0;
  // z is 1 + 2i, and its non-zero imaginary part keeps it from equalling w or the real 2 in any of
  // its three types. Each of the four != terms therefore adds 1, and the == terms and !z add 0.
  truths += (z == w) + (z != w) + (cz == f) + (cz != f) + (z == n) + (z != n) + (z == d) + (z != d) + !z;
  EXPECT_EQ(truths, 4);
  // Real operands appear on both sides, since f - z and z - f need separate overloads to be found.
  // As with BigFloat, the total is not compared.
  Complex s = (z + w) + (z - w) + (z * w) + (z / w) + (z + f) + (z - f) + (z * f) + (z / f) + (z + n) + (z - n) +
              (z * n) + (z / n) + (z + d) + (z - d) + (z * d) + (z / d) + (f + z) + (f - z) + (f * z) + (f / z) +
              (n + z) + (n - z) + (n * z) + (n / z) + (d + z) + (d - z) + (d * z) + (d / z) + (-z) + (cz + 1);
  s += w;
  s -= w;
  s *= w;
  s /= w;
  s += f;
  s -= f;
  s *= f;
  s /= f;
  s += n;
  s -= n;
  s *= n;
  s /= n;
  s += d;
  s -= d;
  s *= d;
  s /= d;
  std::ostringstream out;
  out << s;
  EXPECT_FALSE(out.str().empty());
}

}  // namespace
