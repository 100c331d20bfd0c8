// The Jacobi eigen solver: refusals and trivial inputs, closed forms (2 x 2, the
// tridiagonal 3 x 3 and 5 x 5), the pivot order, repeated eigenvalues, an eps far
// below the precision, and seeded random symmetric matrices checked by
// A v = lambda v, V^T V = I and the trace. TESSAN_SEED picks the seed, TESSAN_ITERS multiplies the random cases.
#include "complex/jacobi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bigfloat/decimal_out.h"
#include "bigfloat/operators.h"
#include "bigfloat/powers.h"
#include "bigfloat/sqrt.h"
#include "tests/support/bigfloat_support.h"
#include "tests/support/environment.h"

namespace {

using namespace tessan_test;

const std::uint64_t kSeed = testSeed(0x1ac0b1u);
const std::uint64_t kIters = testIterations();

// An n x n matrix of BigFloats with the row pointers the solver takes.
struct Matrix {
  std::int32_t n;
  std::vector<BigFloat> cells;
  std::vector<BigFloat*> rows;
  explicit Matrix(std::int32_t size) : n(size), cells(static_cast<std::size_t>(size) * size) {
    for (std::int32_t i = 0; i < n; ++i) rows.push_back(&cells[static_cast<std::size_t>(i) * n]);
  }
  Matrix(const Matrix& src) : Matrix(src.n) { cells = src.cells; }
  Matrix& operator=(const Matrix&) = delete;
  BigFloat& operator()(std::int32_t i, std::int32_t j) { return rows[i][j]; }
  BigFloat* const* data() { return rows.data(); }
  std::string dump() {
    std::string s;
    for (std::int32_t i = 0; i < n; ++i) {
      for (std::int32_t j = 0; j < n; ++j) s += hex(rows[i][j]) + (j + 1 < n ? " | " : "\n");
    }
    return s;
  }
};

// A symmetric matrix from the upper triangle of the given values (row by row), its
// strictly lower triangle filled with marks that the solver must leave alone.
Matrix symmetric(std::int32_t n, const std::vector<double>& upper) {
  Matrix m(n);
  std::size_t next = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    for (std::int32_t j = i; j < n; ++j) m(i, j) = BigFloat(upper[next++]);
    for (std::int32_t j = 0; j < i; ++j) m(i, j) = BigFloat(1000 + 10 * i + j);
  }
  return m;
}

void expectLowerUntouched(Matrix& a) {
  for (std::int32_t i = 0; i < a.n; ++i) {
    for (std::int32_t j = 0; j < i; ++j) EXPECT_TRUE(sameBits(a(i, j), BigFloat(1000 + 10 * i + j))) << i << " " << j;
  }
}

// 2^-(32 P - slack): the tolerance, relative to the matrix norm, of the checks. The
// square roots are truncated to at least 32 P - 16 bits and the rotations compound
// their errors, so the checks leave 48 bits (kSlack) of the working precision.
BigFloat tolerance(std::int32_t slack) { return bigFloatPowerOfTwoValue(-(32 * workingLimbs - slack)); }
constexpr std::int32_t kSlack = 48;

// eps one limb above the rounding of the working precision.
BigFloat fineEps() { return tolerance(32); }

bool near(const BigFloat& got, const BigFloat& want, const BigFloat& tol) {
  return bigFloatCompareAbs(got - want, tol) <= 0;
}

// The Frobenius norm of the symmetric matrix whose upper triangle a holds.
BigFloat frobenius(Matrix& a) {
  BigFloat s;
  for (std::int32_t i = 0; i < a.n; ++i) {
    for (std::int32_t j = 0; j < a.n; ++j) s += i <= j ? a(i, j) * a(i, j) : a(j, i) * a(j, i);
  }
  return bigFloatSqrtValue(s);
}

// orig: the matrix before the call; a, v: after it. Checks orig v_j = a_jj v_j to
// residualTol times the norm, V^T V = I to tol and trace(orig) = sum of a_jj to tol
// times the norm.
void expectEigenPairs(Matrix& orig, Matrix& a, Matrix& v, const BigFloat& tol, const BigFloat& residualTol) {
  const std::int32_t n = orig.n;
  const BigFloat scaled = tol * frobenius(orig);
  const BigFloat residualScaled = residualTol * frobenius(orig);
  const auto entry = [&](std::int32_t i, std::int32_t j) -> const BigFloat& {
    return i <= j ? orig(i, j) : orig(j, i);
  };
  BigFloat traceIn, traceOut;
  for (std::int32_t j = 0; j < n; ++j) {
    traceIn += orig(j, j);
    traceOut += a(j, j);
    for (std::int32_t i = 0; i < n; ++i) {
      BigFloat av;
      for (std::int32_t r = 0; r < n; ++r) av += entry(i, r) * v(r, j);
      EXPECT_TRUE(near(av, a(j, j) * v(i, j), residualScaled)) << "A v = lambda v, row " << i << " column " << j << "\n"
                                                               << orig.dump();
    }
    for (std::int32_t k = 0; k < n; ++k) {
      BigFloat dot;
      for (std::int32_t r = 0; r < n; ++r) dot += v(r, j) * v(r, k);
      EXPECT_TRUE(near(dot, BigFloat(j == k ? 1 : 0), tol)) << "V^T V, " << j << " " << k << "\n" << orig.dump();
    }
  }
  EXPECT_TRUE(near(traceOut, traceIn, scaled)) << "trace\n" << orig.dump();
}

// The diagonal of a, sorted, against the expected eigenvalues.
void expectEigenvalues(Matrix& a, std::vector<BigFloat> want, const BigFloat& tol) {
  std::vector<BigFloat> got;
  for (std::int32_t i = 0; i < a.n; ++i) got.push_back(a(i, i));
  const auto less = [](const BigFloat& x, const BigFloat& y) { return x < y; };
  std::sort(got.begin(), got.end(), less);
  std::sort(want.begin(), want.end(), less);
  for (std::int32_t i = 0; i < a.n; ++i)
    EXPECT_TRUE(near(got[i], want[i], tol)) << i << ": " << got[i] << " against " << want[i];
}

TEST(Jacobi, RefusedOrTrivialInputWritesNothing) {
  PrecisionGuard guard(6);
  struct Case {
    const char* what;
    std::int32_t n;
    double eps;
    bool nullA, nullV, nullRow, sameArray;
  } cases[] = {
      {"n = 1", 1, 1e-30, false, false, false, false},
      {"n = 1, eps = 0", 1, 0.0, false, false, false, false},
      {"eps = 0", 3, 0.0, false, false, false, false},
      {"eps < 0", 3, -1e-30, false, false, false, false},
      {"n = 0", 0, 1e-30, false, false, false, false},
      {"n < 0", -3, 1e-30, false, false, false, false},
      {"n = -2^31", INT32_MIN, 1e-30, false, false, false, false},
      {"a null", 3, 1e-30, true, false, false, false},
      {"v null", 3, 1e-30, false, true, false, false},
      {"a row null", 3, 1e-30, false, false, true, false},
      {"a and v one array", 3, 1e-30, false, false, false, true},
  };
  for (const Case& c : cases) {
    Matrix a = symmetric(3, {4, 1, 2, 5, 3, 6});
    Matrix before = a;
    Matrix v(3);
    for (std::int32_t i = 0; i < 3; ++i) {
      for (std::int32_t j = 0; j < 3; ++j) v(i, j) = BigFloat(7);
    }
    std::vector<BigFloat*> rowsA(a.rows);
    if (c.nullRow) rowsA[2] = nullptr;
    BigFloat* const* pa = c.nullA ? nullptr : rowsA.data();
    BigFloat* const* pv = c.nullV ? nullptr : (c.sameArray ? pa : v.data());
    jacobiEigen(pa, pv, c.n, BigFloat(c.eps));
    for (std::int32_t i = 0; i < 3; ++i) {
      for (std::int32_t j = 0; j < 3; ++j) {
        EXPECT_TRUE(sameBits(a(i, j), before(i, j))) << c.what << " a " << i << " " << j;
        EXPECT_TRUE(sameBits(v(i, j), BigFloat(7))) << c.what << " v " << i << " " << j;
      }
    }
  }
}

TEST(Jacobi, ZeroAndDiagonalMatricesGiveTheIdentity) {
  PrecisionGuard guard(6);
  const std::vector<std::vector<double>> uppers = {
      {0, 0, 0, 0, 0, 0},
      {3, 0, 0, -7.25, 0, 1e-20},
      {5, 0, 0, 5, 0, 5},
  };
  for (const auto& upper : uppers) {
    Matrix a = symmetric(3, upper);
    Matrix orig = a;
    Matrix v(3);
    jacobiEigen(a.data(), v.data(), 3, fineEps());
    for (std::int32_t i = 0; i < 3; ++i) {
      for (std::int32_t j = 0; j < 3; ++j) {
        EXPECT_TRUE(sameBits(v(i, j), BigFloat(i == j ? 1 : 0))) << i << " " << j;
        if (i < j) {
          EXPECT_TRUE(bigFloatIsZero(a(i, j))) << i << " " << j;
        }
      }
      // Divided by the norm and multiplied back: the value within the rounding.
      EXPECT_TRUE(near(a(i, i), orig(i, i), tolerance(kSlack) * frobenius(orig))) << a(i, i);
    }
    if (bigFloatIsZero(orig(0, 0))) {
      for (std::int32_t i = 0; i < 3; ++i) EXPECT_TRUE(bigFloatIsZero(a(i, i)));
    }
    expectLowerUntouched(a);
  }
}

TEST(Jacobi, TwoByTwoClosedForm) {
  // Eigenvalues (a + c)/2 -+ sqrt(((a - c)/2)^2 + b^2).
  struct Case {
    double a, b, c;
  } cases[] = {{1, 0.5, 1}, {2, 1, 3}, {-4, 3, 4}, {1e-30, 1e-30, -2e-30}, {1e20, -3, 1e20}, {0, 1, 0}};
  for (std::int32_t p : {4, 6, 13}) {
    PrecisionGuard guard(p);
    for (const Case& c : cases) {
      Matrix a = symmetric(2, {c.a, c.b, c.c});
      Matrix orig = a;
      Matrix v(2);
      jacobiEigen(a.data(), v.data(), 2, fineEps());
      const BigFloat mid = (BigFloat(c.a) + BigFloat(c.c)) / BigFloat(2);
      const BigFloat half = (BigFloat(c.a) - BigFloat(c.c)) / BigFloat(2);
      const BigFloat r = bigFloatSqrtValue(half * half + BigFloat(c.b) * BigFloat(c.b));
      const BigFloat tol = tolerance(kSlack) * frobenius(orig);
      expectEigenvalues(a, {mid - r, mid + r}, tol);
      expectEigenPairs(orig, a, v, tolerance(kSlack), tolerance(kSlack));
      // One rotation annihilates the single off-diagonal entry exactly.
      EXPECT_TRUE(bigFloatIsZero(a(0, 1)));
      expectLowerUntouched(a);
    }
  }
}

TEST(Jacobi, EqualDiagonalRotatesByMinusFortyFiveDegrees) {
  PrecisionGuard guard(6);
  Matrix a = symmetric(2, {1, 0.5, 1});
  Matrix v(2);
  jacobiEigen(a.data(), v.data(), 2, fineEps());
  const BigFloat tol = tolerance(kSlack);
  const BigFloat r = BigFloat(1) / bigFloatSqrtValue(BigFloat(2));
  EXPECT_TRUE(near(a(0, 0), BigFloat(0.5), tol)) << a(0, 0);
  EXPECT_TRUE(near(a(1, 1), BigFloat(1.5), tol)) << a(1, 1);
  // Columns (1, -1)/sqrt 2 and (1, 1)/sqrt 2.
  EXPECT_TRUE(near(v(0, 0), r, tol)) << v(0, 0);
  EXPECT_TRUE(near(v(1, 0), -r, tol)) << v(1, 0);
  EXPECT_TRUE(near(v(0, 1), r, tol)) << v(0, 1);
  EXPECT_TRUE(near(v(1, 1), r, tol)) << v(1, 1);
}

TEST(Jacobi, TridiagonalThreeByThree) {
  PrecisionGuard guard(6);
  const BigFloat two(2);
  const BigFloat root2 = bigFloatSqrtValue(two);
  {
    // The first pivot is (0, 1), the first of the tie with (1, 2): normalised by
    // J = 4, one rotation leaves off-diagonal entries of sqrt(2)/8 < 0.2, and the
    // diagonal 1, 3, 2 (a pivot at (1, 2) would give 2, 1, 3).
    Matrix a = symmetric(3, {2, 1, 0, 2, 1, 2});
    Matrix v(3);
    jacobiEigen(a.data(), v.data(), 3, BigFloat(0.2));
    const BigFloat tol = tolerance(kSlack);
    EXPECT_TRUE(near(a(0, 0), BigFloat(1), tol)) << a(0, 0);
    EXPECT_TRUE(near(a(1, 1), BigFloat(3), tol)) << a(1, 1);
    EXPECT_TRUE(near(a(2, 2), BigFloat(2), tol)) << a(2, 2);
    EXPECT_TRUE(bigFloatIsZero(a(0, 1)));
    // The other entries stay divided by J: sqrt(2)/8 in magnitude.
    EXPECT_TRUE(near(bigFloatAbs(a(0, 2)), root2 / BigFloat(8), tol)) << a(0, 2);
    EXPECT_TRUE(near(bigFloatAbs(a(1, 2)), root2 / BigFloat(8), tol)) << a(1, 2);
    expectLowerUntouched(a);
  }
  {
    Matrix a = symmetric(3, {2, 1, 0, 2, 1, 2});
    Matrix orig = a;
    Matrix v(3);
    jacobiEigen(a.data(), v.data(), 3, fineEps());
    expectEigenvalues(a, {two - root2, two, two + root2}, tolerance(kSlack) * BigFloat(4));
    expectEigenPairs(orig, a, v, tolerance(kSlack), tolerance(kSlack));
    expectLowerUntouched(a);
  }
}

TEST(Jacobi, FiveByFive) {
  for (std::int32_t p : {4, 6, 20}) {
    PrecisionGuard guard(p);
    {
      // The second-difference matrix: eigenvalues 2 - 2 cos(k pi / 6), k = 1 .. 5,
      // that is 2 - sqrt 3, 1, 2, 3, 2 + sqrt 3.
      Matrix a = symmetric(5, {2, -1, 0, 0, 0, 2, -1, 0, 0, 2, -1, 0, 2, -1, 2});
      Matrix orig = a;
      Matrix v(5);
      jacobiEigen(a.data(), v.data(), 5, fineEps());
      const BigFloat root3 = bigFloatSqrtValue(BigFloat(3));
      expectEigenvalues(a, {BigFloat(2) - root3, BigFloat(1), BigFloat(2), BigFloat(3), BigFloat(2) + root3},
                        tolerance(kSlack) * frobenius(orig));
      expectEigenPairs(orig, a, v, tolerance(kSlack), tolerance(kSlack));
      expectLowerUntouched(a);
    }
    {
      // A dense matrix with entries of both signs and several magnitudes.
      Matrix a = symmetric(5, {4, -1.5, 0.25, 3, -2, 7, 1e-3, -0.5, 6, -3, 2.5, 1, 1e5, -8, 0.125});
      Matrix orig = a;
      Matrix v(5);
      jacobiEigen(a.data(), v.data(), 5, fineEps());
      expectEigenPairs(orig, a, v, tolerance(kSlack), tolerance(kSlack));
      expectLowerUntouched(a);
    }
  }
}

TEST(Jacobi, RepeatedEigenvalues) {
  PrecisionGuard guard(6);
  struct Case {
    std::int32_t n;
    std::vector<double> upper;
    std::vector<double> eigenvalues;
  } cases[] = {
      // All ones: n, then 0 repeated.
      {4, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {4, 0, 0, 0}},
      // 3 I - ones: 0 once, 3 twice.
      {3, {2, -1, -1, 2, -1, 2}, {0, 3, 3}},
      // Two equal 2 x 2 blocks [[1, 2], [2, 1]] coupled not at all: -1, -1, 3, 3.
      {4, {1, 2, 0, 0, 1, 0, 0, 1, 2, 1}, {-1, 3, -1, 3}},
  };
  for (const Case& c : cases) {
    Matrix a = symmetric(c.n, c.upper);
    Matrix orig = a;
    Matrix v(c.n);
    jacobiEigen(a.data(), v.data(), c.n, fineEps());
    std::vector<BigFloat> want;
    for (double e : c.eigenvalues) want.push_back(BigFloat(e));
    expectEigenvalues(a, want, tolerance(kSlack) * frobenius(orig));
    expectEigenPairs(orig, a, v, tolerance(kSlack), tolerance(kSlack));
    expectLowerUntouched(a);
  }
}

TEST(Jacobi, EpsFarBelowThePrecisionIsStillReached) {
  // The rounding is relative to the off-diagonal entries themselves, so they keep
  // shrinking past the working precision: the sweep ends with every one below eps.
  for (const std::int32_t eps : {-1000, -100000}) {
    PrecisionGuard guard(4);
    for (const std::vector<double>& upper :
         {std::vector<double>{4, 1, 2, 5, 3, 6}, std::vector<double>{1, 1, 1, 1, 1, 1}}) {
      Matrix a = symmetric(3, upper);
      Matrix orig = a;
      Matrix v(3);
      jacobiEigen(a.data(), v.data(), 3, bigFloatPowerOfTwoValue(eps));
      EXPECT_EQ(workingLimbs, 4);
      for (std::int32_t i = 0; i < 3; ++i) {
        for (std::int32_t j = i + 1; j < 3; ++j)
          EXPECT_LT(bigFloatCompareAbs(a(i, j), bigFloatPowerOfTwoValue(eps)), 0) << hex(a(i, j));
      }
      expectEigenPairs(orig, a, v, tolerance(kSlack), tolerance(kSlack));
      expectLowerUntouched(a);
    }
  }
}

TEST(Jacobi, EpsMayBeAnEntryOfTheMatrix) {
  PrecisionGuard guard(6);
  Matrix a = symmetric(3, {4, 1e-3, 2, 5, 3, 6});
  Matrix b = a;
  Matrix va(3), vb(3);
  const BigFloat eps = a(0, 1);
  jacobiEigen(b.data(), vb.data(), 3, eps);
  jacobiEigen(a.data(), va.data(), 3, a(0, 1));
  for (std::int32_t i = 0; i < 3; ++i) {
    for (std::int32_t j = 0; j < 3; ++j) {
      EXPECT_TRUE(sameBits(a(i, j), b(i, j))) << i << " " << j;
      EXPECT_TRUE(sameBits(va(i, j), vb(i, j))) << i << " " << j;
    }
  }
}

// Random entries: 1 to P limbs biased toward runs of 0 and 1 bits, both signs,
// exponents over a range of 2^-80 to 2^80, some entries zero.
BigFloat randomEntry(std::mt19937_64& rng) {
  if (rng() % 6 == 0) return BigFloat();
  const std::int32_t limbs = 1 + static_cast<std::int32_t>(rng() % static_cast<std::uint64_t>(workingLimbs));
  BigInt m = tessan_test::randomBiasedMantissa(rng, limbs);
  if (rng() % 2 == 0) m.size = -m.size;
  BigFloat x;
  x.mantissa = m;
  x.exponent = static_cast<std::int32_t>(rng() % 161) - 80 - 32 * limbs;
  return x;
}

TEST(Jacobi, RandomSymmetricMatrices) {
  std::mt19937_64 rng(kSeed);
  const std::uint64_t rounds = 40 * kIters;
  for (std::uint64_t round = 0; round < rounds; ++round) {
    PrecisionGuard guard(4 + static_cast<std::int32_t>(rng() % 6));
    const std::int32_t n = 2 + static_cast<std::int32_t>(rng() % 6);
    Matrix a(n);
    for (std::int32_t i = 0; i < n; ++i) {
      for (std::int32_t j = i; j < n; ++j) a(i, j) = randomEntry(rng);
      for (std::int32_t j = 0; j < i; ++j) a(i, j) = BigFloat(1000 + 10 * i + j);
    }
    Matrix orig = a;
    Matrix v(n);
    EXPECT_TRUE(jacobiEigen(a.data(), v.data(), n, fineEps()));
    // The cosine of the double angle is taken as abs(o) / r where sqrt(1 - s2^2)
    // would cancel, so the residual holds to the full precision as well.
    expectEigenPairs(orig, a, v, tolerance(kSlack), tolerance(kSlack));
    for (std::int32_t i = 0; i < n; ++i) {
      for (std::int32_t j = i + 1; j < n; ++j) EXPECT_TRUE(bigFloatCompareAbs(a(i, j), fineEps()) < 0);
    }
    expectLowerUntouched(a);
    if (HasFailure()) {
      ADD_FAILURE() << "seed " << kSeed << " round " << round << " P " << workingLimbs << "\n" << orig.dump();
      return;
    }
  }
}

TEST(Jacobi, EntriesAtTheEndsOfTheExponentRange) {
  // [[2, 1], [1, 2]] 2^e for e near +-2^30: the squares of the norm would leave the
  // exponent range; the eigenvalues are 2^e and 3 2^e.
  for (const std::int32_t e : {-(1 << 30), -(1 << 30) - 1000, (1 << 30), (1 << 30) + 7}) {
    PrecisionGuard guard(6);
    Matrix a(2);
    a(0, 0) = bigFloatPowerOfTwoValue(e + 1);
    a(0, 1) = bigFloatPowerOfTwoValue(e);
    a(1, 1) = bigFloatPowerOfTwoValue(e + 1);
    a(1, 0) = BigFloat(1010);
    Matrix v(2);
    EXPECT_TRUE(jacobiEigen(a.data(), v.data(), 2, fineEps())) << e;
    expectEigenvalues(a, {bigFloatPowerOfTwoValue(e), BigFloat(3) * bigFloatPowerOfTwoValue(e)},
                      tolerance(kSlack) * bigFloatPowerOfTwoValue(e + 2));
    expectLowerUntouched(a);
  }
  // One tiny entry beside ordinary ones: it is 0 beside the norm.
  PrecisionGuard guard(4);
  Matrix a = symmetric(3, {4, 1, 2, 5, 3, 6});
  a(0, 2) = bigFloatPowerOfTwoValue(-(1 << 30));
  Matrix v(3);
  EXPECT_TRUE(jacobiEigen(a.data(), v.data(), 3, fineEps()));
}

}  // namespace
