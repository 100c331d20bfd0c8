// Comparison, addition, subtraction, multiplication, division and integer powers.
#include "bigfloat/internal.h"
#include "bigfloat/bigfloat.h"
#include "bigint/internal.h"
#include "bigint/limbs.h"
#include "bigfloat/integer_parts.h"

namespace {

void makeNonNegative(BigFloat& x) {
  if (x.mantissa.size < 0) x.mantissa.size = -x.mantissa.size;
}

// Position of the top bit plus one: 32 size + exponent + bitlength(top) - 32.
std::int64_t topBitPosition(const BigFloat& x) {
  std::uint32_t n = bigIntLength(x.mantissa);
  return 32 * static_cast<std::int64_t>(n) + x.exponent + limbBitLength(x.mantissa.limbs[n - 1]) - 32;
}

// Magnitude comparison of two non-zero, non-negative, normalised numbers whose top
// bits stand at the same place; left-justifies both in place.
int compareAligned(BigFloat& a, BigFloat& b) {
  BigInt* m[2] = {&a.mantissa, &b.mantissa};
  for (BigInt* x : m) {
    std::uint32_t n = bigIntLength(*x);
    unsigned s = limbLeadingZeros(x->limbs[n - 1]);
    if (s != 0) limbsShiftLeft(x->limbs, x->limbs, n, s);
  }
  std::uint32_t na = bigIntLength(a.mantissa), nb = bigIntLength(b.mantissa);
  const Limb* la = a.mantissa.limbs;
  const Limb* lb = b.mantissa.limbs;
  std::uint32_t i = na, j = nb;
  while (i > 0 && j > 0) {
    --i;
    --j;
    if (la[i] != lb[j]) return la[i] > lb[j] ? 1 : -1;
  }
  while (i > 0)
    if (la[--i] != 0) return 1;
  while (j > 0)
    if (lb[--j] != 0) return -1;
  return 0;
}

// Shifts the mantissa of a scratch number in place by an unsigned count of bits,
// moving the exponent the other way so the value is kept (left) or truncated (right).
void shiftMantissaLeft(BigFloat& x, std::uint64_t bits) {
  if (bits == 0) return;
  bigIntShiftLeftInPlace(x.mantissa, static_cast<std::uint32_t>(bits));
  x.exponent = expFromInt64(static_cast<std::int64_t>(x.exponent) - static_cast<std::int64_t>(bits));
}

void shiftMantissaRight(BigFloat& x, std::uint64_t bits) {
  if (bits == 0) return;
  if (bits > 0xFFFFFFFFu) {
    x.mantissa.size = 0;  // every limb falls off
    bigIntResize(x.mantissa);
  } else {
    bigIntShiftRightInPlace(x.mantissa, static_cast<std::uint32_t>(bits));
  }
  x.exponent = expFromInt64(static_cast<std::int64_t>(x.exponent) + static_cast<std::int64_t>(bits));
}

// Aligns the exponents of a and b for an addition: the operand with the larger
// exponent is widened only up to P limbs (plus the bit shift); what falls below
// that of the other is cut off. Afterwards both exponents are equal.
void alignForAddition(BigFloat& a, BigFloat& b) {
  if (a.exponent == b.exponent) return;
  BigFloat& h = a.exponent > b.exponent ? a : b;
  BigFloat& l = a.exponent > b.exponent ? b : a;
  std::uint64_t diff = static_cast<std::uint64_t>(static_cast<std::int64_t>(h.exponent) - l.exponent);
  shiftMantissaLeft(h, diff % 32);
  std::uint64_t limbs = diff / 32;
  if (limbs == 0) return;
  const std::int64_t p = workingLimbs;
  const std::int64_t g = bigIntLength(h.mantissa);
  if (g >= p) {
    shiftMantissaRight(l, 32 * limbs);
    return;
  }
  const std::uint64_t room = static_cast<std::uint64_t>(p - g);
  if (room >= limbs) {
    shiftMantissaLeft(h, 32 * limbs);
    return;
  }
  shiftMantissaLeft(h, 32 * room);
  shiftMantissaRight(l, 32 * (limbs - room));
}

std::uint64_t magnitudeGap(std::int32_t la, std::int32_t lb) {
  std::int64_t d = static_cast<std::int64_t>(la) - lb;
  return static_cast<std::uint64_t>(d < 0 ? -d : d);
}

std::uint64_t skipThreshold() { return 32 * static_cast<std::uint64_t>(static_cast<std::uint32_t>(workingLimbs)) + 32; }

// dest = x rounded, x a scratch copy.
void assignRounded(BigFloat& dest, const BigFloat& x) {
  bigFloatAssign(dest, x);
  bigFloatRoundToPrecision(dest);
}

}  // namespace

int bigFloatCompareAbs(const BigFloat& a, const BigFloat& b) {
  static BigFloat ca, cb;
  const bool aZero = a.mantissa.size == 0, bZero = b.mantissa.size == 0;
  if (aZero && bZero) return 0;
  if (bZero) return 1;
  if (aZero) return -1;
  bigFloatAssignGrow(ca, a);
  bigFloatAssignGrow(cb, b);
  makeNonNegative(ca);
  makeNonNegative(cb);
  bigFloatRoundToPrecision(ca);
  bigFloatRoundToPrecision(cb);
  std::int64_t ta = topBitPosition(ca), tb = topBitPosition(cb);
  if (ta != tb) return ta > tb ? 1 : -1;
  return compareAligned(ca, cb);
}

int bigFloatCompare(const BigFloat& a, const BigFloat& b) {
  int c = bigFloatCompareAbs(a, b);
  const bool aNeg = a.mantissa.size < 0, bNeg = b.mantissa.size < 0;
  if (c == 0) {
    if (!aNeg && bNeg) return 1;
    if (aNeg && !bNeg) return -1;
    return 0;
  }
  if (c == 1) return aNeg ? -1 : 1;
  return bNeg ? 1 : -1;
}

namespace {
// The shared body of addition (negateB false) and subtraction (negateB true).
void addOrSub(BigFloat& dest, const BigFloat& a, const BigFloat& b, bool subtract) {
  static BigFloat sa, sb, sum;
  bigFloatAssignGrow(sa, a);
  bigFloatAssignGrow(sb, b);
  // With B' = B or -B: A == B' doubles A, A == -B' gives zero.
  const bool aNeg = sa.mantissa.size < 0;
  const bool bNeg = (sb.mantissa.size < 0) != subtract;
  if (bigFloatCompareAbs(sa, sb) == 0) {
    if (aNeg == bNeg) {
      bigFloatAssign(dest, sa);
      dest.exponent = expAdd(dest.exponent, 1);
      bigFloatRoundToPrecision(dest);
    } else {
      bigFloatSetZero(dest);
    }
    return;
  }
  if (subtract) sb.mantissa.size = -sb.mantissa.size;
  const std::int32_t la = bigFloatFloorLog2(sa), lb = bigFloatFloorLog2(sb);
  if (magnitudeGap(la, lb) > skipThreshold()) {
    assignRounded(dest, la > lb ? sa : sb);
    return;
  }
  alignForAddition(sa, sb);
  // The sum is formed and rounded in a scratch number, so that a destination of steady
  // length (a series' running sum) is written without a new buffer.
  bigIntAddToScratch(sum.mantissa, sa.mantissa, sb.mantissa, false);
  sum.exponent = sa.exponent;
  bigFloatRoundToPrecision(sum);
  bigFloatAssign(dest, sum);
}
}  // namespace

void bigFloatAdd(BigFloat& dest, const BigFloat& a, const BigFloat& b) {
  if (a.mantissa.size == 0) return bigFloatAssign(dest, b);
  if (b.mantissa.size == 0) return bigFloatAssign(dest, a);
  addOrSub(dest, a, b, false);
}

void bigFloatSub(BigFloat& dest, const BigFloat& a, const BigFloat& b) {
  if (a.mantissa.size == 0) {
    bigFloatAssign(dest, b);
    dest.mantissa.size = -dest.mantissa.size;
    return;
  }
  if (b.mantissa.size == 0) return bigFloatAssign(dest, a);
  addOrSub(dest, a, b, true);
}

void bigFloatMul(BigFloat& dest, const BigFloat& a, const BigFloat& b) {
  if (a.mantissa.size == 0 || b.mantissa.size == 0) return bigFloatSetZero(dest);
  // The exact product is formed and rounded in a scratch number, so a destination of
  // steady length is written without a new buffer.
  static BigFloat product;
  bigIntMulToScratch(product.mantissa, a.mantissa, b.mantissa);
  product.exponent = expAdd(a.exponent, b.exponent);
  bigFloatRoundToPrecision(product);
  bigFloatAssign(dest, product);
}

bool bigFloatDiv(BigFloat& dest, const BigFloat& a, const BigFloat& b) {
  static BigFloat dividend;
  if (b.mantissa.size == 0) return false;
  if (a.mantissa.size == 0) {
    bigFloatSetZero(dest);
    return true;
  }
  bigFloatAssignGrow(dividend, a);
  // Widen the dividend so that the integer quotient has at least P + 1 limbs.
  const std::int64_t s =
      static_cast<std::int64_t>(workingLimbs) - bigIntLength(a.mantissa) + bigIntLength(b.mantissa) + 1;
  if (s > 0) shiftMantissaLeft(dividend, 32 * static_cast<std::uint64_t>(s));
  const std::int32_t e = expSub(dividend.exponent, b.exponent);
  bigIntDiv(dest.mantissa, dividend.mantissa, b.mantissa);
  dest.exponent = e;
  bigFloatRoundToPrecision(dest);
  return true;
}

bool bigFloatPowInt(BigFloat& dest, const BigFloat& x, std::int32_t n) {
  static BigFloat q, one;
  if (x.mantissa.size == 0) {
    bigFloatSetZero(dest);
    return n > 0;
  }
  if (one.mantissa.size == 0) bigIntFromInt(one.mantissa, 1);
  if (n == 0) {
    bigFloatAssign(dest, one);
    return true;
  }
  // The magnitude as unsigned, so that n = -2^31 gives the power 2^31.
  const std::uint32_t m = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
  const int bits = limbBitLength(m);
  std::uint32_t word = m << ((32 - bits) % 32);
  bigFloatAssignGrow(q, one);
  for (int i = 0; i < bits; ++i) {
    bigFloatMul(q, q, q);
    if ((word & 0x80000000u) != 0) bigFloatMul(q, q, x);
    word <<= 1;
  }
  if (n < 0) bigFloatDiv(q, one, q);
  bigFloatAssign(dest, q);
  return true;
}

// ---- mixed forms with a BigInt operand, taken exactly ----------------------------

namespace {
const BigFloat& asBigFloat(BigFloat& scratch, const BigInt& n) {
  bigIntAssignGrow(scratch.mantissa, n);
  scratch.exponent = 0;
  return scratch;
}
}  // namespace

void bigFloatAddBigInt(BigFloat& dest, const BigFloat& a, const BigInt& b) {
  static BigFloat t;
  bigFloatAdd(dest, a, asBigFloat(t, b));
}
void bigIntAddBigFloat(BigFloat& dest, const BigInt& a, const BigFloat& b) {
  static BigFloat t;
  bigFloatAdd(dest, asBigFloat(t, a), b);
}
void bigFloatSubBigInt(BigFloat& dest, const BigFloat& a, const BigInt& b) {
  static BigFloat t;
  bigFloatSub(dest, a, asBigFloat(t, b));
}
void bigIntSubBigFloat(BigFloat& dest, const BigInt& a, const BigFloat& b) {
  static BigFloat t;
  bigFloatSub(dest, asBigFloat(t, a), b);
}
void bigFloatMulBigInt(BigFloat& dest, const BigFloat& a, const BigInt& b) {
  static BigFloat t;
  bigFloatMul(dest, a, asBigFloat(t, b));
}
void bigIntMulBigFloat(BigFloat& dest, const BigInt& a, const BigFloat& b) {
  static BigFloat t;
  bigFloatMul(dest, asBigFloat(t, a), b);
}
bool bigFloatDivBigInt(BigFloat& dest, const BigFloat& a, const BigInt& b) {
  static BigFloat t;
  return bigFloatDiv(dest, a, asBigFloat(t, b));
}
bool bigIntDivBigFloat(BigFloat& dest, const BigInt& a, const BigFloat& b) {
  static BigFloat t;
  return bigFloatDiv(dest, asBigFloat(t, a), b);
}
