// The square root.
#include "bigfloat/sqrt.h"

#include "bigfloat/internal.h"
#include "bigint/integer_functions.h"

// The mantissa is widened to exactly 2P limbs (unless it is longer) and its exponent
// made even, so the integer square root has P limbs, or P + 1 when the parity shift
// carried into a further limb; it is the truncated root. Since the widened mantissa
// is at least 2^(64P - 32), the root has at least 32P - 16 significant bits.
void bigFloatSqrt(BigFloat& dest, const BigFloat& x) {
  if (x.mantissa.size < 0) return;
  if (x.mantissa.size == 0) return bigFloatSetZero(dest);
  BigFloat t;
  {
    const std::int64_t twoP = 2 * static_cast<std::int64_t>(workingLimbs);
    PrecisionGuard guard(static_cast<std::int32_t>(twoP));
    bigFloatAssign(t, x);
    const std::int64_t size = bigIntLength(t.mantissa);
    if (size < twoP) {
      // A count of bits in 64 bits: 32 (2P - size) passes 2^32 for P near 2^27.
      const std::int64_t bits = 32 * (twoP - size);
      bigIntShiftLeftBits(t.mantissa, t.mantissa, static_cast<std::uint32_t>(bits));
      t.exponent = expFromInt64(static_cast<std::int64_t>(t.exponent) - bits);
    }
    if ((static_cast<std::uint32_t>(t.exponent) & 1u) != 0) {
      bigIntShiftLeftBits(t.mantissa, t.mantissa, 1);
      t.exponent = expSub(t.exponent, 1);
    }
    t.exponent /= 2;
    bigIntSqrt(t.mantissa, t.mantissa);
  }
  bigFloatAssign(dest, t);
}

BigFloat bigFloatSqrtValue(const BigFloat& x) {
  BigFloat r;
  bigFloatSqrt(r, x);
  return r;
}
