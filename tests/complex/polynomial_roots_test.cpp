// Polynomial texts and the all-roots solver: degrees and coefficients read from sums
// of terms and from coefficient lists (accepted and malformed texts, exponents above
// the array, huge exponents, seeded random texts that must be read without overrun),
// the root order, and the roots of polynomials with known roots (real, complex
// conjugate, complex coefficients, repeated, x^8 - 1, a large constant term) checked
// against those roots and by their residuals. TESSAN_SEED picks the seed,
// TESSAN_ITERS multiplies the random texts.
#include "complex/polynomial_roots.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bigfloat/decimal_out.h"
#include "bigfloat/operators.h"
#include "complex/complex_functions.h"
#include "complex/laguerre.h"
#include "bigfloat/sqrt.h"
#include "bigfloat/powers.h"
#include "tests/support/complex_support.h"
#include "tests/support/environment.h"

namespace {

using namespace tessan_test;

BigFloat distance(const Complex& a, const Complex& b) { return complexAbs(a - b); }

using PolynomialRootsTest = ComplexFixture;

TEST_F(PolynomialRootsTest, DegreeFromText) {
  const struct {
    const char* text;
    bool ok;
    std::int32_t degree;
  } cases[] = {
      {"x", true, 1},
      {"-x^3+x", true, 3},
      {"x^", false, 0},
      {"x^+", false, 0},
      {"x^ ", false, 0},
      {"5", false, 0},
      {"", false, 0},
      {"3x^2-x^7+1", true, 7},
      {"x ^ 2 + x", true, 2},
      {"x^2y", true, 2},
      {"x^-2", true, 0},
      {"x^100000", true, 100000},
      {"x^100001", false, 0},
      {"x^99999999999", false, 0},
      {"x^2147483648", false, 0},
      {"x^-99999999999", false, 0},
      {"x\n", true, 1},
  };
  for (const auto& c : cases) {
    std::int32_t degree = -7;
    EXPECT_EQ(polyDegreeFromText(degree, c.text), c.ok) << c.text;
    EXPECT_EQ(degree, c.degree) << c.text;
  }
  std::int32_t degree = -7;
  EXPECT_FALSE(polyDegreeFromText(degree, nullptr));
  EXPECT_EQ(degree, 0);
}

TEST_F(PolynomialRootsTest, ParseSumOfTerms) {
  const Complex half(BigFloat(1) / BigFloat(2), BigFloat(3) / BigFloat(4));
  const struct {
    const char* text;
    std::int32_t degree;
    bool ok;
    Complex expect[4];  // c[0] .. c[3], checked when ok
  } cases[] = {
      {"x", 1, true, {ci(0), ci(1)}},
      {"-x^3+x", 3, true, {ci(0), ci(1), ci(0), ci(-1)}},
      {"1+x", 1, true, {ci(0), ci(1)}},
      {"x+1", 1, true, {ci(1), ci(1)}},
      {"(1,0)+x", 1, true, {ci(1), ci(1)}},
      {"+(1/2,3/4)x^2-(1,0)x+5", 2, true, {ci(5), ci(-1), half}},
      {"-(1,2)x^2+x^2+x^2", 2, true, {ci(0), ci(0), ci(1, -2)}},
      {"2.5e1x^3-x", 3, true, {ci(0), ci(-1), ci(0), ci(25)}},
      {"x\n", 1, true, {ci(0), ci(1)}},
      {"x+1\r", 1, true, {ci(1), ci(1)}},
      {"x^2 + 3 x", 2, true, {ci(0), ci(3), ci(1)}},
      {"x\n+1", 1, false, {}},
      {"x^-2", 2, false, {}},
      {"x^3", 2, false, {}},
      {"x^99999999999", 3, false, {}},
      {"x^", 1, false, {}},
      {"x^+", 1, false, {}},
      {"5", 1, false, {}},
      {"0x^2+0x", 2, false, {}},
      {"(1,0x", 1, false, {}},
      {"x^2+a", 2, false, {}},
      {"(1,2,3)x", 1, false, {}},
      {"(1/0)x", 1, false, {}},
      {"", 1, false, {}},
      {"x", 0, false, {}},
      {"x", -1, false, {}},
      // A bare constant that is not the last term, digits after x, and an exponent
      // that is not a plain integer are refused, not read as 12x, 2x or x - 5.
      {"1+2x", 1, false, {}},
      {"1 - 2x", 1, false, {}},
      {"x+3-4x^2", 2, false, {}},
      {"2x7", 1, false, {}},
      {"2x 7", 1, false, {}},
      {"x^1e-5", 1, false, {}},
      {"x^2.5", 2, false, {}},
      {"x^2y", 2, false, {}},
      {"x+2.5e1", 1, true, {ci(25), ci(1)}},
      {"x+25e-1x", 1, true, {ci(0), Complex(BigFloat(7) / BigFloat(2), BigFloat())}},
      {"3x \n", 1, true, {ci(0), ci(3)}},
      {"x^2 -x", 2, true, {ci(0), ci(-1), ci(1)}},
  };
  for (const auto& c : cases) {
    Complex coefficients[4];
    EXPECT_EQ(parsePolynomial(coefficients, c.degree, c.text), c.ok) << c.text;
    if (!c.ok) continue;
    for (std::int32_t k = 0; k <= c.degree; ++k) {
      EXPECT_TRUE(exactlyEqual(coefficients[k], c.expect[k])) << c.text << " c[" << k << "]";
    }
  }
}

TEST_F(PolynomialRootsTest, ParseCoefficient) {
  const struct {
    const char* text;
    bool ok;
    Complex value;
  } cases[] = {
      {"", true, ci(1)},       {"+", true, ci(1)},
      {"-", true, ci(-1)},     {"(1/2,-3/4)", true, Complex(BigFloat(1) / BigFloat(2), BigFloat(-3) / BigFloat(4))},
      {"2e1/4", true, ci(5)},  {" ( 7 , 2 ) ", true, ci(7, 2)},
      {"1/0", false, ci(0)},   {"1,2,3", false, ci(0)},
      {"a", false, ci(0)},     {"1x", false, ci(0)},
      {"1/2/3", false, ci(0)},
  };
  for (const auto& c : cases) {
    Complex value;
    EXPECT_EQ(parseComplexCoefficient(value, c.text), c.ok) << c.text;
    if (c.ok) {
      EXPECT_TRUE(exactlyEqual(value, c.value)) << c.text;
    }
  }
  // The real part is written before the imaginary text is refused.
  Complex value = ci(9, 9);
  EXPECT_FALSE(parseComplexCoefficient(value, "(3,1/0)"));
  EXPECT_TRUE(bigFloatCompare(value.re, BigFloat(3)) == 0);
}

// Items run from the highest power down, so the degree is the item count less one. An empty item
// in the middle counts and reads as 1, but an empty one at the end does not: 1,,3 has degree 2 and
// 1,2, has degree 1.
TEST_F(PolynomialRootsTest, CoefficientLists) {
  std::int32_t degree = -1;
  EXPECT_TRUE(coefficientListDegree(degree, ",", "1,,3"));
  EXPECT_EQ(degree, 2);
  EXPECT_TRUE(coefficientListDegree(degree, ",", "1,2,"));
  EXPECT_EQ(degree, 1);
  EXPECT_FALSE(coefficientListDegree(degree, ",", "5"));
  EXPECT_EQ(degree, 0);
  EXPECT_FALSE(coefficientListDegree(degree, ",", ""));

  Complex c[4];
  ASSERT_TRUE(parseCoefficientList(c, 2, ",", "1,,3"));
  EXPECT_TRUE(exactlyEqual(c[2], ci(1)));
  EXPECT_TRUE(exactlyEqual(c[1], ci(1)));
  EXPECT_TRUE(exactlyEqual(c[0], ci(3)));

  // The commas inside (1,1) and (0,2) separate real from imaginary parts, so this list uses
  // another separator. The lone minus reads as -1 and 4/8 as exactly one half.
  ASSERT_TRUE(coefficientListDegree(degree, "; ", "(1,1); -; (0,2); 4/8"));
  EXPECT_EQ(degree, 3);
  ASSERT_TRUE(parseCoefficientList(c, degree, "; ", "(1,1); -; (0,2); 4/8"));
  EXPECT_TRUE(exactlyEqual(c[3], ci(1, 1)));
  EXPECT_TRUE(exactlyEqual(c[2], ci(-1)));
  EXPECT_TRUE(exactlyEqual(c[1], ci(0, 2)));
  EXPECT_TRUE(exactlyEqual(c[0], Complex(BigFloat(1) / BigFloat(2), BigFloat())));

  EXPECT_FALSE(parseCoefficientList(c, 2, ",", "1,x,3"));
  EXPECT_FALSE(parseCoefficientList(c, 1, ",", "0,5"));  // nothing above the constant
  EXPECT_FALSE(parseCoefficientList(c, -1, ",", "1,2"));
}

TEST_F(PolynomialRootsTest, RandomTextsAreReadWithinBounds) {
  // Short texts over the accepted alphabet (and a few others): whatever the reader
  // says, it must stay inside the text and the array (the sanitizers watch), and an
  // accepted text must fit the degree it was sized by.
  const std::uint64_t seed = testSeed(0x5eed7u);
  const std::uint64_t iters = 3000 * testIterations();
  std::mt19937_64 rng(seed);
  static const char alphabet[] = "x^+-()/,.eE0123456789 \n\ra9";
  for (std::uint64_t it = 0; it < iters; ++it) {
    const std::size_t length = rng() % 14;
    std::string text;
    for (std::size_t k = 0; k < length; ++k) text += alphabet[rng() % (sizeof alphabet - 1)];
    std::int32_t degree = 0;
    if (polyDegreeFromText(degree, text.c_str()) && degree >= 1) {
      ASSERT_LE(degree, polyMaxDegree);
      if (degree > 64) continue;
      Complex* c = new Complex[static_cast<std::size_t>(degree) + 1];
      parsePolynomial(c, degree, text.c_str());
      delete[] c;
    }
    Complex small[3];
    parsePolynomial(small, 2, text.c_str());
    std::int32_t listDegree = 0;
    if (coefficientListDegree(listDegree, ",", text.c_str()) && listDegree <= 64) {
      Complex* c = new Complex[static_cast<std::size_t>(listDegree) + 1];
      parseCoefficientList(c, listDegree, ",", text.c_str());
      delete[] c;
    }
  }
}

// Larger real parts come first. Among equal real parts the imaginary part alone does not decide:
// 1+3i stays behind 1-i, yet in a conjugate pair the root with positive imaginary part leads.
TEST_F(PolynomialRootsTest, SortOrder) {
  Complex roots[4] = {ci(1, 1), ci(2), ci(1, -1), ci(1, 3)};
  sortRoots(roots, 4);
  const Complex expect[4] = {ci(2), ci(1, 1), ci(1, -1), ci(1, 3)};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(exactlyEqual(roots[i], expect[i])) << i;

  Complex pair[3] = {ci(0, -1), ci(0, 1), ci(5)};
  sortRoots(pair, 3);
  EXPECT_TRUE(exactlyEqual(pair[0], ci(5)));
  EXPECT_TRUE(exactlyEqual(pair[1], ci(0, 1)));
  EXPECT_TRUE(exactlyEqual(pair[2], ci(0, -1)));
}

struct RootCase {
  const char* name;
  const char* terms;  // sum of terms
  const char* list;   // coefficients, highest power first, separated by ";"
  std::int32_t n;
  double tolerance;           // on the distance to the known roots
  std::int32_t expect[8][2];  // known roots times 2^0 (integers) ...
  bool unitRoots8;            // ... or the eighth roots of unity
};

void checkRoots(const RootCase& rc, const Complex* coefficients) {
  Complex roots[8];
  Complex residuals[8];
  Complex saved[9];
  for (std::int32_t k = 0; k <= rc.n; ++k) saved[k] = coefficients[k];
  ASSERT_TRUE(polyRoots(roots, residuals, coefficients, rc.n, false)) << rc.name;
  for (std::int32_t k = 0; k <= rc.n; ++k) EXPECT_TRUE(exactlyEqual(saved[k], coefficients[k])) << rc.name;

  Complex expect[8];
  if (rc.unitRoots8) {
    const BigFloat h = bigFloatSqrtValue(BigFloat(2)) / BigFloat(2);
    const Complex u[8] = {ci(1),     Complex(h, h),  Complex(h, -h),  ci(0, 1),
                          ci(0, -1), Complex(-h, h), Complex(-h, -h), ci(-1)};
    for (int i = 0; i < 8; ++i) expect[i] = u[i];
  } else {
    for (std::int32_t i = 0; i < rc.n; ++i) expect[i] = ci(rc.expect[i][0], rc.expect[i][1]);
  }
  bool used[8] = {};
  for (std::int32_t i = 0; i < rc.n; ++i) {
    if (i > 0) {
      EXPECT_GE(roots[i - 1].re + BigFloat(1e-30), roots[i].re) << rc.name << " order at " << i;
    }
    Complex p;
    polyEval(p, coefficients, rc.n, roots[i]);
    EXPECT_TRUE(exactlyEqual(p, residuals[i])) << rc.name << " residual " << i;
    bool matched = false;
    for (std::int32_t j = 0; j < rc.n && !matched; ++j) {
      if (!used[j] && distance(roots[i], expect[j]) < BigFloat(rc.tolerance)) used[j] = matched = true;
    }
    EXPECT_TRUE(matched) << rc.name << " root " << i << " " << roots[i] << " from " << distance(roots[i], expect[0]);
  }
}

// Both text forms must give identical coefficients. Lists need their zeros written out, since an
// empty item means 1. Tolerances loosen for multiple roots because an error e in the polynomial
// moves an m-fold root by about the m-th root of e: 1e-45 becomes 1e-15 for a triple root.
TEST_F(PolynomialRootsTest, KnownRootsFromBothTextForms) {
  const RootCase cases[] = {
      {"three real", "x^3-6x^2+11x-6", "1;-6;11;-6", 3, 1e-45, {{1, 0}, {2, 0}, {3, 0}}, false},
      {"conjugate pair", "x^2+1", "1; 0; 1", 2, 1e-45, {{0, 1}, {0, -1}}, false},
      {"complex coefficients", "x^2-(4,1)x+(5,5)", "1;(-4,-1);(5,5)", 2, 1e-45, {{1, 2}, {3, -1}}, false},
      {"repeated", "x^3-3x^2+3x-1", "1;-3;3;-1", 3, 1e-15, {{1, 0}, {1, 0}, {1, 0}}, false},
      {"double and simple", "x^3-3x+2", "1;0;-3;2", 3, 1e-20, {{1, 0}, {1, 0}, {-2, 0}}, false},
      {"zero root", "x^3-x", "1;0;-1;0", 3, 1e-45, {{0, 0}, {1, 0}, {-1, 0}}, false},
      {"x^8 - 1", "x^8-1", "1;0;0;0;0;0;0;0;-1", 8, 1e-45, {}, true},
  };
  for (const auto& rc : cases) {
    std::int32_t degree = 0;
    ASSERT_TRUE(polyDegreeFromText(degree, rc.terms)) << rc.name;
    ASSERT_EQ(degree, rc.n) << rc.name;
    Complex fromTerms[9];
    ASSERT_TRUE(parsePolynomial(fromTerms, degree, rc.terms)) << rc.name;
    checkRoots(rc, fromTerms);

    ASSERT_TRUE(coefficientListDegree(degree, ";", rc.list)) << rc.name;
    ASSERT_EQ(degree, rc.n) << rc.name;
    Complex fromList[9];
    ASSERT_TRUE(parseCoefficientList(fromList, degree, ";", rc.list)) << rc.name;
    for (std::int32_t k = 0; k <= degree; ++k) EXPECT_TRUE(exactlyEqual(fromList[k], fromTerms[k])) << rc.name;
  }
}

// The last argument of polyRoots turns cleaning on. The parts that should vanish are then compared
// with zero exactly, while the other parts still get a tolerance.
TEST_F(PolynomialRootsTest, CleaningGivesExactAxes) {
  const Complex q[3] = {ci(1), ci(0), ci(1)};
  Complex roots[2];
  Complex residuals[2];
  ASSERT_TRUE(polyRoots(roots, residuals, q, 2, true));
  EXPECT_TRUE(bigFloatIsZero(roots[0].re));
  EXPECT_TRUE(bigFloatIsZero(roots[1].re));
  EXPECT_LT(distance(roots[0], ci(0, 1)), BigFloat(1e-45));
  EXPECT_LT(distance(roots[1], ci(0, -1)), BigFloat(1e-45));

  // Real roots of a real polynomial lose their stray imaginary parts.
  const Complex c[4] = {ci(-6), ci(11), ci(-6), ci(1)};
  Complex r3[3];
  Complex res3[3];
  ASSERT_TRUE(polyRoots(r3, res3, c, 3, true));
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(bigFloatIsZero(r3[i].im)) << i;
    // The roots arrive by falling real part, so index i holds 3 - i.
    EXPECT_LT(distance(r3[i], ci(3 - i)), BigFloat(1e-45)) << i;
  }
}

TEST_F(PolynomialRootsTest, LargeConstantTermIsScaled) {
  // x^2 - 10^30: roots +-10^15, found in the variable x / 10^15.
  Complex c[3];
  ASSERT_TRUE(parsePolynomial(c, 2, "x^2-1e30"));
  Complex roots[2];
  Complex residuals[2];
  ASSERT_TRUE(polyRoots(roots, residuals, c, 2, true));
  const BigFloat e15(1e15);
  // At a root of size 1e15 an absolute error of 1e-30 is a relative one of 1e-45, the same demand
  // as for the small roots above.
  EXPECT_LT(distance(roots[0], Complex(e15, BigFloat())), BigFloat(1e-30));
  EXPECT_LT(distance(roots[1], Complex(-e15, BigFloat())), BigFloat(1e-30));
  for (int i = 0; i < 2; ++i) {
    Complex p;
    polyEval(p, c, 2, roots[i]);
    EXPECT_TRUE(exactlyEqual(p, residuals[i]));
    // The slope at the roots is 2e15 in size, so a root error of 1e-30 alone gives a residual near
    // 2e-15.
    EXPECT_LT(complexAbs(residuals[i]), BigFloat(1e-10));
  }
}

// polyAllRoots is called directly here and its order is not that of sortRoots, which would put 1
// before 0. The zero root must be exact, the other only close.
TEST_F(PolynomialRootsTest, ZeroConstantGivesZeroRootFirst) {
  Complex a[3] = {ci(0), ci(-1), ci(1)};  // x^2 - x
  Complex roots[2];
  ASSERT_TRUE(polyAllRoots(roots, a, 2));
  EXPECT_TRUE(!roots[0]);
  EXPECT_LT(distance(roots[1], ci(1)), BigFloat(1e-45));
}

TEST_F(PolynomialRootsTest, RefusedDegrees) {
  const Complex c[3] = {ci(1), ci(1), ci(0)};
  Complex roots[2];
  // The value 7 marks the residuals so that the last check can show a refused call did not write
  // the first one.
  Complex residuals[2] = {ci(7), ci(7)};
  EXPECT_FALSE(polyRoots(roots, residuals, c, 0, false));
  EXPECT_FALSE(polyRoots(roots, residuals, c, -1, false));
  EXPECT_FALSE(polyRoots(roots, residuals, c, 2, false));  // no x^2 term
  EXPECT_TRUE(exactlyEqual(residuals[0], ci(7)));
}

}  // namespace

namespace {

// A root m 2^e + i n 2^f, repeated mult times.
struct KnownRoot {
  std::int32_t reM, reE, imM, imE, mult;
};

Complex rootValue(const KnownRoot& r) {
  BigFloat re(r.reM), im(r.imM);
  bigFloatMulPow2(re, r.reE);
  bigFloatMulPow2(im, r.imE);
  return Complex(re, im);
}

// The monic polynomial with the given roots, multiplied out exactly (at a precision
// far above the bits of the roots), so that its coefficients may hold more limbs than
// the working precision.
std::vector<Complex> fromRoots(const std::vector<KnownRoot>& roots) {
  PrecisionGuard exact(workingLimbs + 40);
  std::vector<Complex> c(1, ci(1));
  for (const KnownRoot& r : roots) {
    const Complex x = rootValue(r);
    for (std::int32_t k = 0; k < r.mult; ++k) {
      c.push_back(Complex());
      for (std::size_t j = c.size() - 1; j > 0; --j) c[j] = c[j - 1] - x * c[j];
      c[0] = -(x * c[0]);
    }
  }
  return c;
}

}  // namespace

TEST_F(PolynomialRootsTest, EasyPolynomialsAtEveryPrecision) {
  // Wilkinson's n = 5, a triple and a double root, x^16 - 1, well-conditioned
  // quadratics, a tiny real root beside 1, and a root just off the real axis: each
  // is solved, with and without cleaning, and every root is found to the bits its
  // multiplicity k leaves (the bits of a simple root below, a k-th of them for a
  // repeated one, less 8), also in its tiny part.
  std::vector<std::vector<KnownRoot>> cases = {
      {{1, 0, 0, 0, 1}, {2, 0, 0, 0, 1}, {3, 0, 0, 0, 1}, {4, 0, 0, 0, 1}, {5, 0, 0, 0, 1}},
      {{1, 0, 0, 0, 3}, {-2, 0, 0, 0, 2}},
      {{1, 0, 0, 0, 1}, {2, 0, 0, 0, 1}},
      {{-1, 0, 2, 0, 1}, {-1, 0, -2, 0, 1}},
      {{3, -1, 0, 0, 1}, {-5, -2, 0, 0, 1}},
      {{1, -100, 0, 0, 1}, {1, 0, 0, 0, 1}},
      {{1, 0, 1, -66, 1}, {2, 0, 0, 0, 1}},
      {{7, -3, 3, -4, 1}, {-1, 0, 1, -20, 1}, {1, -40, -5, 0, 1}},
  };
  const std::int32_t limbs[] = {4, 6, 16};
  for (std::int32_t p : limbs) {
    setWorkingLimbs(p);
    // A simple root: 32P - 48 bits, or the 26.5 bits per limb of the stopping test
    // 10^-(8P + 2) where that is the coarser.
    const std::int32_t simpleBits = 32 * p - 48 < (53 * p) / 2 ? 32 * p - 48 : (53 * p) / 2;
    for (std::size_t c = 0; c < cases.size(); ++c) {
      const std::vector<Complex> coefficients = fromRoots(cases[c]);
      const std::int32_t n = static_cast<std::int32_t>(coefficients.size()) - 1;
      for (bool clean : {false, true}) {
        std::vector<Complex> roots(n), residuals(n);
        ASSERT_TRUE(polyRoots(roots.data(), residuals.data(), coefficients.data(), n, clean))
            << "case " << c << " at " << p << " limbs, clean " << clean;
        for (const KnownRoot& k : cases[c]) {
          const Complex want = rootValue(k);
          BigFloat best = distance(roots[0], want);
          std::size_t at = 0;
          for (std::size_t i = 1; i < roots.size(); ++i) {
            if (distance(roots[i], want) < best) {
              best = distance(roots[i], want);
              at = i;
            }
          }
          // Each part to the root's modulus (a root is known to an absolute error about
          // its size), so a tiny part that cleaning drops, or whose sign is lost, fails.
          const std::int32_t bits = simpleBits / k.mult - (k.mult > 1 ? 8 : 0);
          for (int part = 0; part < 2; ++part) {
            const BigFloat& g = part == 0 ? roots[at].re : roots[at].im;
            const BigFloat& w = part == 0 ? want.re : want.im;
            BigFloat tol = complexAbs(want);
            bigFloatMulPow2(tol, -bits);
            EXPECT_TRUE(bigFloatAbs(g - w) <= tol)
                << "case " << c << " at " << p << " limbs, clean " << clean << ", root " << k.reM << " 2^" << k.reE
                << " + i " << k.imM << " 2^" << k.imE << (part == 0 ? " (real part)" : " (imaginary part)")
                << ", error 2^" << bigFloatFloorLog2(bigFloatAbs(g - w) + tol);
          }
        }
      }
    }
    // x^16 - 1: sixteen roots of modulus 1.
    std::vector<Complex> c16(17);
    c16[16] = ci(1);
    c16[0] = ci(-1);
    std::vector<Complex> roots(16), residuals(16);
    ASSERT_TRUE(polyRoots(roots.data(), residuals.data(), c16.data(), 16, false)) << p << " limbs";
    for (const Complex& r : roots) {
      BigFloat err = bigFloatAbs(complexAbs(r) - 1.0);
      EXPECT_TRUE(err <= bigFloatPowerOfTwoValue(-simpleBits)) << p << " limbs";
    }
  }
}
