// The subquadratic multiplication, the squaring path and the divide-and-conquer
// division against the schoolbook loops and against identities, with no outside
// oracle (so they also run on the 32-bit target): products against a plain
// multiply-accumulate written here, word products against the schoolbook rows,
// quotients through a = q b + r with 0 <= r < b and against the long division alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bigint/bigint.h"
#include "bigint/internal.h"
#include "bigint/limbs.h"
#include "bigint/thresholds.h"
#include "tests/support/bigint_support.h"
#include "tests/support/fast_arith_support.h"

namespace {

using namespace tessan_test;

// The magnitude of a times b by the textbook rows, independent of the library.
std::vector<std::uint32_t> plainProduct(const BigInt& a, const BigInt& b) {
  const std::size_t na = bigIntLength(a), nb = bigIntLength(b);
  std::vector<std::uint32_t> r(na + nb, 0);
  for (std::size_t i = 0; i < nb; ++i) {
    std::uint64_t c = 0;
    for (std::size_t j = 0; j < na; ++j) {
      c += static_cast<std::uint64_t>(a.limbs[j]) * b.limbs[i] + r[i + j];
      r[i + j] = static_cast<std::uint32_t>(c);
      c >>= 32;
    }
    r[i + na] = static_cast<std::uint32_t>(c);
  }
  while (!r.empty() && r.back() == 0) r.pop_back();
  return r;
}

std::vector<std::uint32_t> magnitude(const BigInt& x) {
  return std::vector<std::uint32_t>(x.limbs, x.limbs + bigIntLength(x));
}

TEST(FastArith, ProductsMatchTheRows) {
  RunSource src(0x5eed01);
  for (std::size_t n : limbsAroundThresholds()) {
    for (std::size_t m : {n, n + 1, n / 3 + 1}) {
      BigInt a = src.big(n, m == n + 1), b = src.big(m);
      BigInt p;
      bigIntMul(p, a, b);
      ASSERT_EQ(magnitude(p), plainProduct(a, b)) << n << " x " << m;
      EXPECT_EQ(p.size < 0, m == n + 1);
    }
  }
}

TEST(FastArith, SquaresMatchProductsOfCopies) {
  RunSource src(0x5eed02);
  for (std::size_t n : limbsAroundThresholds()) {
    BigInt a = src.big(n, true), copy = a;
    BigInt s, p;
    bigIntMul(s, a, a);     // a == b: the squaring path
    bigIntMul(p, a, copy);  // equal values in different buffers: the product path
    ASSERT_EQ(magnitude(s), magnitude(p)) << n;
    EXPECT_GT(s.size, 0);
    bigIntSquare(a, a);
    ASSERT_EQ(magnitude(a), magnitude(p)) << n;
  }
}

TEST(FastArith, WordProductsMatchTheSchoolbookWords) {
  RunSource src(0x5eed03);
  const std::size_t shapes[][2] = {
      {mulKaratsubaWords, mulKaratsubaWords},
      {mulKaratsubaWords + 1, mulKaratsubaWords - 1},
      {2 * mulKaratsubaWords + 1, 2 * mulKaratsubaWords + 1},
      {mulToom3Words - 1, mulToom3Words - 1},
      {mulToom3Words, mulToom3Words},
      {mulToom3Words + 1, mulToom3Words + 1},
      {3 * mulToom3Words + 2, 3 * mulToom3Words + 2},
      {5 * mulToom3Words + 1, mulToom3Words},
      {7 * mulKaratsubaWords + 3, 2 * mulKaratsubaWords},
      {sqrToom3Words * 2 + 1, 3},
  };
  for (const auto& s : shapes) {
    std::vector<std::uint32_t> la = src.limbs(s[0] * limbsPerWord), lb = src.limbs(s[1] * limbsPerWord);
    std::vector<Word> a(s[0]), b(s[1]), fast(s[0] + s[1]), slow(s[0] + s[1]), sq(2 * s[0]), sqSlow(2 * s[0]);
    wordsFromLimbs(a.data(), la.data(), la.size());
    wordsFromLimbs(b.data(), lb.data(), lb.size());
    wordsMul(fast.data(), a.data(), s[0], b.data(), s[1]);
    wordsMulBasecase(slow.data(), a.data(), s[0], b.data(), s[1]);
    ASSERT_EQ(fast, slow) << s[0] << " x " << s[1] << " words";
    wordsMul(fast.data(), b.data(), s[1], a.data(), s[0]);  // shorter operand first
    ASSERT_EQ(fast, slow) << s[1] << " x " << s[0] << " words";
    wordsSqr(sq.data(), a.data(), s[0]);
    wordsSqrBasecase(sqSlow.data(), a.data(), s[0]);
    ASSERT_EQ(sq, sqSlow) << s[0] << " words squared";
    wordsMulBasecase(sqSlow.data(), a.data(), s[0], a.data(), s[0]);
    ASSERT_EQ(sq, sqSlow) << s[0] << " words squared by rows";
  }
}

// a = q b + r, 0 <= abs(r) < abs(b), r with the sign of a, q truncated toward zero.
void checkIdentity(const BigInt& a, const BigInt& b) {
  BigInt q, r, qb, back, q2;
  ASSERT_TRUE(bigIntDivMod(q, r, a, b));
  ASSERT_TRUE(bigIntDiv(q2, a, b));
  ASSERT_EQ(bigIntCompare(q, q2), 0);
  bigIntMul(qb, q, b);
  bigIntAdd(back, qb, r);
  ASSERT_EQ(bigIntCompare(back, a), 0) << bigIntLength(a) << " / " << bigIntLength(b);
  ASSERT_LT(bigIntCompareAbs(r, b), 0);
  if (r.size != 0) {
    ASSERT_EQ(r.size < 0, a.size < 0);
  }
}

TEST(FastArith, QuotientsSatisfyTheDivisionIdentity) {
  RunSource src(0x5eed04);
  for (std::size_t n : limbsAroundThresholds()) {
    if (n < 2) continue;
    for (std::size_t extra : {std::size_t{1}, n - 1, n, n + 2, 3 * n + 1}) {
      checkIdentity(src.big(n + extra, extra == n), src.big(n, extra == 1));
    }
  }
}

TEST(FastArith, DivideAndConquerMatchesLongDivision) {
  RunSource src(0x5eed05);
  const std::size_t t = divDivideConquerWords;
  const std::size_t shapes[][2] = {{2 * t, t},         {2 * t + 1, t},         {2 * t - 1, t - 1}, {4 * t + 3, 2 * t},
                                   {9 * t, 2 * t + 1}, {3 * t + 1, 2 * t + 5}, {5 * t, t + 3},     {6 * t, 4 * t}};
  for (const auto& s : shapes) {
    const std::size_t m = s[0], n = s[1];
    std::vector<std::uint32_t> la = src.limbs(m * limbsPerWord), lb = src.limbs(n * limbsPerWord);
    std::vector<Word> a(m), b(n);
    wordsFromLimbs(a.data(), la.data(), la.size());
    wordsFromLimbs(b.data(), lb.data(), lb.size());
    b[n - 1] |= Word{1} << (wordBits - 1);  // a normalised divisor
    std::vector<Word> a2 = a, q(m - n + 1), q2(m - n + 1);
    wordsDivRem(q.data(), a.data(), m, b.data(), n);
    q2[m - n] = wordsDivBasecase(q2.data(), a2.data(), m, b.data(), n);
    ASSERT_EQ(q, q2) << m << " / " << n << " words";
    ASSERT_TRUE(std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(n), a2.begin())) << m << " / " << n;
  }
}

}  // namespace
