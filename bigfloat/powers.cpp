// Powers of two, the square and the checked integer power.
#include "bigfloat/powers.h"

#include "bigfloat/conversions.h"
#include "bigfloat/exponent_range.h"
#include "bigfloat/internal.h"
#include "bigint/limbs.h"

namespace {

std::uint32_t magnitude(std::int32_t n) {
  return n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
}

}  // namespace

void bigFloatPowerOfTwo(BigFloat& dest, std::int32_t n) {
  static BigInt one;
  if (one.size == 0) bigIntFromInt(one, 1);
  bigIntAssign(dest.mantissa, one);
  dest.exponent = n;
}

void bigFloatSquare(BigFloat& dest, const BigFloat& x) { bigFloatMul(dest, x, x); }

bool bigFloatPowIntChecked(BigFloat& dest, const BigFloat& x, std::int32_t n) {
  static BigFloat one, q;
  if (one.mantissa.size == 0) bigFloatFromDouble(one, 1.0);
  if (bigFloatCompare(x, one) == 0) {
    bigFloatAssign(dest, one);
    return true;
  }
  if (x.mantissa.size == 0) {
    bigFloatSetZero(dest);
    return true;
  }
  if (n == 0) {
    bigFloatAssign(dest, one);
    return true;
  }
  const std::uint32_t m = magnitude(n);
  const int bits = limbBitLength(m);
  std::uint32_t word = m << ((32 - bits) % 32);
  bigFloatAssignGrow(q, one);
  for (int i = 0; i < bits; ++i) {
    bigFloatMul(q, q, q);
    if ((word & 0x80000000u) != 0) bigFloatMul(q, q, x);
    word <<= 1;
  }
  if (n < 0) bigFloatDiv(q, one, q);
  // The exponent sums above wrap modulo 2^32; the true exponent follows from the
  // size of the result, n log2 abs(x).
  const double estimate = static_cast<double>(n) * bigFloatLog2Estimate(x);
  if (!bigFloatFitExponent(q, bigFloatUnwrappedExponent(q, estimate))) return false;
  bigFloatAssign(dest, q);
  return true;
}

// ---- by-value forms ------------------------------------------------------------------

BigFloat bigFloatPowerOfTwoValue(std::int32_t n) {
  BigFloat r;
  bigFloatPowerOfTwo(r, n);
  return r;
}

BigFloat bigFloatSquareValue(const BigFloat& x) {
  BigFloat r;
  bigFloatSquare(r, x);
  return r;
}

BigFloat bigFloatPowIntCheckedValue(const BigFloat& x, std::int32_t n) {
  BigFloat r;
  bigFloatPowIntChecked(r, x, n);
  return r;
}
