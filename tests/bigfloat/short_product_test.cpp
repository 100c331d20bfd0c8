// The short product of bigFloatMul against the exact one: a product short of its lowest
// columns must round to the same limbs and exponent as the exact product, or be the
// exact product. Operands are random with runs of 0 and 1 bits, and products built to
// carry a long run of equal bits across the first discarded bit and down past the
// columns that the short product leaves out (where the rounding is undecided).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/support/fast_arith_support.h"
#include "bigfloat/bigfloat.h"
#include "bigint/internal.h"

namespace {

using namespace tessan_test;

// The product rounded to keep limbs, by the short route and by the exact one.
void checkSameRounding(const BigInt& a, const BigInt& b, std::uint32_t keep, const char* what) {
  PrecisionGuard guard(static_cast<std::int32_t>(keep));
  BigFloat shortProduct, exact;
  bigIntMulRoundedToScratch(shortProduct.mantissa, a, b, keep);
  bigIntMulToScratch(exact.mantissa, a, b);
  bigFloatRoundToPrecision(shortProduct);
  bigFloatRoundToPrecision(exact);
  ASSERT_EQ(shortProduct.exponent, exact.exponent) << what << " " << bigIntLength(a) << " x " << bigIntLength(b);
  ASSERT_EQ(shortProduct.mantissa.size, exact.mantissa.size) << what;
  for (std::uint32_t i = 0; i < bigIntLength(exact.mantissa); ++i)
    ASSERT_EQ(shortProduct.mantissa.limbs[i], exact.mantissa.limbs[i]) << what << " limb " << i;
}

TEST(ShortProduct, RoundsAsTheExactProduct) {
  RunSource src(0x5407);
  for (int rep = 0; rep < 400; ++rep) {
    const std::size_t na = 3 + src.below(60), nb = 3 + src.below(60);
    const std::uint32_t keep = 1 + src.below(static_cast<std::uint32_t>(na + nb));
    checkSameRounding(src.big(na, rep % 2 == 0), src.big(nb, rep % 3 == 0), keep, "random");
  }
}

// A product whose bits from `high` down to `low` (bit positions) are all ones or all
// zeros: a = floor(t / b) for a t with that run, so a b = t - (t mod b) keeps the run
// above the bit length of b (a run of zeros may turn into ones below a borrow).
TEST(ShortProduct, RunsOfEqualBitsAcrossTheRoundingBit) {
  RunSource src(0x5408);
  for (int rep = 0; rep < 600; ++rep) {
    const std::size_t nb = 3 + src.below(6), nt = nb + 8 + src.below(50);
    const std::uint32_t keep = 1 + src.below(static_cast<std::uint32_t>(nt - nb - 4));
    std::vector<std::uint32_t> t = src.limbs(nt);
    const std::size_t bits = 32 * nt;
    // The first discarded bit of the product, give or take the top limb's zero bits.
    const std::size_t top = bits - 1 - limbLeadingZeros(t[nt - 1]);
    const std::size_t first = top > 32 * keep ? top - 32 * keep : 0;
    const std::size_t high = std::min(top - 1, first + src.below(80));
    const std::size_t low = 32 * nb + src.below(static_cast<std::uint32_t>(high > 32 * nb ? high - 32 * nb : 1));
    const bool ones = src.below(2) == 0;
    for (std::size_t i = low; i <= high && i < top; ++i) {
      if (ones)
        t[i / 32] |= 1u << (i % 32);
      else
        t[i / 32] &= ~(1u << (i % 32));
    }
    const BigInt target = rawBig(t), b = src.big(nb);
    BigInt a;
    ASSERT_TRUE(bigIntDiv(a, target, b));
    if (a.size == 0) continue;
    checkSameRounding(a, b, keep, ones ? "run of ones" : "run of zeros");
    checkSameRounding(b, a, keep, ones ? "run of ones, swapped" : "run of zeros, swapped");
  }
}

TEST(ShortProduct, SquaresAndSignsRoundAsTheExactProduct) {
  RunSource src(0x5409);
  for (int rep = 0; rep < 200; ++rep) {
    const std::size_t n = 3 + src.below(40);
    const BigInt a = src.big(n, rep % 2 == 0), b = src.big(n + src.below(3), rep % 3 == 0);
    const std::uint32_t keep = 1 + src.below(static_cast<std::uint32_t>(n));
    checkSameRounding(a, a, keep, "square");
    checkSameRounding(a, b, keep, "signed");
  }
}

}  // namespace
