// Powers of two, the square and the checked integer power.
#include "bigfloat/powers.h"

#include "bigfloat/conversions.h"
#include "bigfloat/exponent_range.h"
#include "bigfloat/internal.h"

void bigFloatPowerOfTwo(BigFloat& dest, std::int32_t n) {
  bigIntAssign(dest.mantissa, bigIntConstantOne());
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
  // Binary powering with every product rounded, as bigFloatPowInt does it.
  bigFloatPowInt(q, x, n);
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
