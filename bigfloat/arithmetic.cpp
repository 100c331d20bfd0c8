// Comparison, addition, subtraction, multiplication, division and integer powers.
#include <algorithm>
#include <cstring>

#include "bigfloat/internal.h"
#include "bigfloat/bigfloat.h"
#include "bigint/allocator.h"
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
// The shared body of addition (subtract false) and subtraction (subtract true), by
// the general route: operand copies aligned in place, summed and rounded.
void addOrSubGeneral(BigFloat& dest, const BigFloat& a, const BigFloat& b, bool subtract) {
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

// Leading zero bits of a non-zero limb, inline for the hot paths below.
inline unsigned leadingZeros(Limb w) { return static_cast<unsigned>(__builtin_clz(w)); }

// floor(log2 abs(x)) in 64 bits, without the wrap of the 32-bit exponent; x != 0.
std::int64_t floorLog2Wide(const BigFloat& x) {
  const std::uint32_t n = bigIntLength(x.mantissa);
  return 32 * static_cast<std::int64_t>(n) + x.exponent - leadingZeros(x.mantissa.limbs[n - 1]) - 1;
}

// dest = s[0..n) times 2^e with the sign `negative`, rounded to P limbs exactly as
// bigFloatRoundToPrecision rounds it; s is normalised (s[n-1] != 0, n >= 1) and may be
// dest's own limbs. dest's buffer ends with exactly the result's length, as
// bigFloatAssign leaves it.
[[gnu::always_inline]] inline void storeRounded(BigFloat& dest, const Limb* s, std::uint32_t n, std::int32_t e,
                                                bool negative) {
  const std::uint32_t p = static_cast<std::uint32_t>(workingLimbs);
  // The left-justified magnitude s << z, limb by limb.
  const unsigned z = n > p ? leadingZeros(s[n - 1]) : 0;
  auto justified = [&](std::uint32_t j) -> Limb {
    if (z == 0) return s[j];
    return (s[j] << z) | (j > 0 ? s[j - 1] >> (32 - z) : 0);
  };
  std::uint32_t from = 0, len = n;  // the result is justified(from .. n), plus one at the bottom if roundUp
  bool roundUp = false, power = false;
  if (n > p) {
    e = expSub(e, static_cast<std::int32_t>(z));
    std::uint32_t zeros = 0;
    while (justified(zeros) == 0) ++zeros;
    e = expAdd(e, static_cast<std::int32_t>(32u * zeros));
    from = zeros;
    len = n - zeros;
    if (len > p) {
      const std::uint32_t d = len - p;
      if ((justified(from + d - 1) & 0x80000000u) != 0) {
        power = true;
        for (std::uint32_t i = from + d; i < n && power; ++i) power = justified(i) == 0xFFFFFFFFu;
        roundUp = !power;
      }
      if (power) {
        e = expAdd(e, static_cast<std::int32_t>(32u * len));
      } else {
        e = expAdd(e, static_cast<std::int32_t>(32u * d));
        from += d;
        len = p;
      }
    }
  }
  BigInt& m = dest.mantissa;
  const std::uint32_t out = power ? 1 : len;
  Limb* old = nullptr;
  if (m.limbs == nullptr || static_cast<std::uint32_t>(m.alloc) != out) {
    old = m.alloc != 0 ? m.limbs : nullptr;
    m.limbs = limbAlloc(out);
    m.alloc = static_cast<std::int32_t>(out);
  }
  Limb* r = m.limbs;
  if (power) {
    r[0] = 1;
  } else if (z != 0) {
    // from >= 1 here (more than P limbs came in). Upward, so that a source that is the
    // destination itself is read before it is written.
    const Limb* src = s + (from - 1);
    for (std::uint32_t i = 0; i < len; ++i) r[i] = (src[i + 1] << z) | (src[i] >> (32 - z));
  } else if (r != s + from) {
    const Limb* src = s + from;  // at or above r when they share a buffer
    for (std::uint32_t i = 0; i < len; ++i) r[i] = src[i];
  }
  if (roundUp) {
    for (std::uint32_t i = 0; i < len; ++i)
      if (++r[i] != 0) break;
  }
  if (old != nullptr) checkedFree(old);
  m.size = negative ? -static_cast<std::int32_t>(out) : static_cast<std::int32_t>(out);
  dest.exponent = e;
}

// The sum of a and b (b negated when subtracting) with the same alignment, cuts and
// rounding as addOrSubGeneral, formed in one scratch number without copying the
// operands: the larger-exponent operand shifted into place, the other added at its
// offset, the rounded top limbs written straight into dest.
void addOrSub(BigFloat& dest, const BigFloat& a, const BigFloat& b, bool subtract) {
  const std::uint32_t na = bigIntLength(a.mantissa), nb = bigIntLength(b.mantissa);
  if (workingLimbs < 1 || a.mantissa.limbs[na - 1] == 0 || b.mantissa.limbs[nb - 1] == 0)
    return addOrSubGeneral(dest, a, b, subtract);
  // Rounded, abs(a) lies in [2^la, 2^(la+1)] and abs(b) in [2^lb, 2^(lb+1)]: when the
  // two lie two or more binades apart they cannot compare equal.
  const std::int64_t wa = floorLog2Wide(a), wb = floorLog2Wide(b);
  if (wa - wb < 2 && wb - wa < 2) return addOrSubGeneral(dest, a, b, subtract);
  const bool aNeg = a.mantissa.size < 0;
  const bool bNeg = (b.mantissa.size < 0) != subtract;
  const std::int32_t la = expFromInt64(wa), lb = expFromInt64(wb);  // bigFloatFloorLog2 of each
  if (magnitudeGap(la, lb) > skipThreshold()) {
    const BigFloat& x = la > lb ? a : b;
    return storeRounded(dest, x.mantissa.limbs, la > lb ? na : nb, x.exponent, la > lb ? aNeg : bNeg);
  }
  // H has the larger exponent; both are brought to the exponent of the sum.
  const bool aHigh = a.exponent > b.exponent;
  const BigFloat& h = aHigh ? a : b;
  const BigFloat& l = aHigh ? b : a;
  const std::uint32_t nh = aHigh ? na : nb, nl = aHigh ? nb : na;
  const bool hNeg = aHigh ? aNeg : bNeg, lNeg = aHigh ? bNeg : aNeg;
  const std::uint64_t diff =
      a.exponent == b.exponent ? 0 : static_cast<std::uint64_t>(static_cast<std::int64_t>(h.exponent) - l.exponent);
  const unsigned bits = static_cast<unsigned>(diff % 32);
  const std::uint64_t limbs = diff / 32;
  const Limb* hl = h.mantissa.limbs;
  const Limb carryOut = bits != 0 ? hl[nh - 1] >> (32 - bits) : 0;
  const std::uint32_t g = nh + (carryOut != 0 ? 1 : 0);  // H's length after the bit shift
  std::uint64_t up = 0, cut = 0;                         // zero limbs put below H, limbs cut from the bottom of L
  if (limbs > 0) {
    const std::int64_t p = workingLimbs;
    if (static_cast<std::int64_t>(g) >= p) {
      cut = limbs;
    } else {
      const std::uint64_t room = static_cast<std::uint64_t>(p - g);
      up = room >= limbs ? limbs : room;
      cut = limbs - up;
    }
  }
  const std::int32_t e =
      expFromInt64(static_cast<std::int64_t>(h.exponent) - bits - 32 * static_cast<std::int64_t>(up));
  const std::uint32_t nx = g + static_cast<std::uint32_t>(up);
  const std::uint32_t ny = cut >= nl ? 0 : nl - static_cast<std::uint32_t>(cut);
  const Limb* y = l.mantissa.limbs + (ny == 0 ? 0 : cut);
  static BigInt sum;
  const std::uint32_t need = std::max(nx, ny) + 1;
  if (sum.limbs == nullptr || static_cast<std::uint32_t>(sum.alloc) < need) bigIntReserveLimbs(sum, need);
  Limb* x = sum.limbs;
  std::fill(x, x + up, Limb{0});
  if (bits == 0) {
    std::copy(hl, hl + nh, x + up);
  } else {
    // Upward into a separate buffer, which the compiler vectorises.
    Limb* xh = x + up;
    xh[0] = hl[0] << bits;
    for (std::uint32_t j = 1; j < nh; ++j) xh[j] = (hl[j] << bits) | (hl[j - 1] >> (32 - bits));
    if (carryOut != 0) xh[nh] = carryOut;
  }
  std::uint32_t n;
  bool negative = hNeg;
  if (ny == 0) {
    n = nx;
  } else if (hNeg == lNeg) {
    if (nx >= ny) {
      x[nx] = limbsAdd(x, x, nx, y, ny);
      n = nx + 1;
    } else {
      x[ny] = limbsAdd(x, y, ny, x, nx);
      n = ny + 1;
    }
  } else {
    const int c = nx != ny ? (nx > ny ? 1 : -1) : limbsCompare(x, y, nx);
    if (c == 0) return bigFloatSetZero(dest);
    if (c > 0) {
      limbsSub(x, x, nx, y, ny);
      n = nx;
    } else {
      limbsSub(x, y, ny, x, nx);
      n = ny;
      negative = lNeg;
    }
  }
  while (x[n - 1] == 0) --n;
  storeRounded(dest, x, n, e, negative);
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
  // The product is formed in a scratch number and rounded from there into dest, so a
  // destination of steady length is written without a new buffer.
  static BigFloat product;
  const std::int32_t e = expAdd(a.exponent, b.exponent);
  if (workingLimbs < 1) {
    bigIntMulToScratch(product.mantissa, a.mantissa, b.mantissa);
    product.exponent = e;
    bigFloatRoundToPrecision(product);
    return bigFloatAssign(dest, product);
  }
  // Only the columns that can reach the rounded limbs, when that is proven enough.
  bigIntMulRoundedToScratch(product.mantissa, a.mantissa, b.mantissa, static_cast<std::uint32_t>(workingLimbs));
  // Rounded straight into dest: the limbs and exponent that rounding the product in
  // place and assigning it give.
  storeRounded(dest, product.mantissa.limbs, bigIntLength(product.mantissa), e, product.mantissa.size < 0);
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
