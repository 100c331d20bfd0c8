// The exponential, the natural logarithm and the real power.
#include "bigfloat/internal.h"
#include "bigfloat/exp_log.h"

#include <utility>

#include "bigfloat/decimal_in.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/powers.h"
#include "bigfloat/exponent_range.h"
#include "bigfloat/conversions.h"

namespace {

// The real power y^x = e^(x ln y) forms x ln y with one guard limb.
constexpr std::int32_t kPowGuardLimbs = 1;

// 0.69 (2^31 - 1) as a double: the largest binary exponent of an argument that the
// exponential takes.
constexpr double kExpArgumentLog2Bound = 1481763716.43;
// log2 e.
constexpr double kLog2E = 1.4426950408889634;

}  // namespace

// e^x = e^n e^f, n = floor(x), 0 <= f < 1. e^n is the cached e raised by binary
// powering with every product rounded (a reciprocal for n < 0), so its relative
// error grows with abs(n); e^f is the Taylor series, which converges factorially.
// No guard limbs. The series' sum starts from 1, which the addition widens only to
// P limbs, so it keeps at least 32 (P - 1) + 1 bits: the error is a few units of that
// place, plus abs(n) times the error of the cached e.
bool bigFloatExp(BigFloat& dest, const BigFloat& x) {
  static BigFloat n, f, e, a, sum, next, term, product, k, r;
  const BigFloat& one = bigFloatConstantOne();
  const std::int64_t log2x = bigFloatFloorLog2Wide(x);
  if (static_cast<double>(log2x < 0 ? -log2x : log2x) > kExpArgumentLog2Bound) {
    if (log2x > 0) return false;
    bigFloatAssign(dest, one);  // abs(x) < 2^-1481763716: e^x rounds to 1
    return true;
  }
  // floor(x) must be an int; abs(x) >= 2^31 gives a result far outside the range.
  if (x.mantissa.size != 0 && log2x >= 31) return false;

  bigFloatFloor(n, x);
  bigFloatSub(f, x, n);
  bigFloatE(e);
  const std::int32_t ni = bigFloatToInt(n);
  bigFloatPowInt(a, e, ni);

  bigFloatSetZero(sum);
  bigFloatAssignGrow(term, one);
  for (std::uint32_t i = 1;; ++i) {
    bigFloatAdd(next, sum, term);
    if (bigFloatCompare(next, sum) == 0) break;
    std::swap(sum, next);
    // Each scratch number is written by one operation only, so its buffer settles.
    bigFloatMul(product, term, f);
    bigFloatSetSmallInteger(k, i);
    bigFloatDiv(term, product, k);
  }
  bigFloatMul(r, a, sum);
  // The products above wrap their exponents modulo 2^32; the size of e^x tells the
  // true exponent. Below the range there is nothing to return.
  if (!bigFloatFitExponent(r, bigFloatUnwrappedExponent(r, static_cast<double>(ni) * kLog2E))) return false;
  bigFloatAssign(dest, r);
  return true;
}

BigFloat bigFloatExpValue(const BigFloat& x) {
  BigFloat r;
  bigFloatExp(r, x);
  return r;
}

// x = 2^i y with 0.75 <= y <= 1.5 (no scaling when x already lies in [0.75, 1.5)),
// u = 1 - y with -0.5 <= u <= 0.25, and -ln(1 - u) = u + u^2/2 + u^3/3 + ...: each
// term costs one full product (the power of u) and one division by a small integer,
// and at least one bit is gained per term. ln x = i ln 2 - sum. No guard limbs: the
// sum carries one rounding per term, at the grid of its first value u (widened to P
// limbs by the addition), and ln 2 carries its own error times abs(i).
void bigFloatLn(BigFloat& dest, const BigFloat& x) {
  static BigFloat half, threeQuarters, threeHalves;
  static BigFloat y, p2, u, sum, next, term, power, k, l;
  const BigFloat& one = bigFloatConstantOne();
  if (threeQuarters.mantissa.size == 0) {
    bigFloatAssign(half, one);
    half.exponent = -1;
    bigFloatFromDouble(threeQuarters, 0.75);
    bigFloatFromDouble(threeHalves, 1.5);
  }
  if (x.mantissa.size <= 0) return;

  // i is taken in 64 bits: the floor log2 of a stored number may lie just beyond the
  // 32-bit range, and 2^-i is formed modulo 2^32 like every exponent.
  std::int64_t i = 0;
  bigFloatAssignGrow(y, x);
  if (bigFloatCompare(x, threeQuarters) < 0 || bigFloatCompare(x, threeHalves) >= 0) {
    i = bigFloatFloorLog2Wide(x);
    bigFloatPowerOfTwo(p2, expFromInt64(-i));
    bigFloatMul(y, p2, x);
    while (bigFloatCompare(y, threeHalves) > 0) {
      bigFloatMul(y, y, half);
      ++i;
    }
  }
  {
    // 1 - y is exact at one limb more than y holds (the leading 1 is widened over all
    // of y); at P limbs the alignment would cut y's lowest limb for y < 1, an absolute
    // error that ruins ln x near 1.
    const std::int64_t len = bigIntLength(y.mantissa);
    PrecisionGuard exact(static_cast<std::int32_t>((len > workingLimbs ? len : workingLimbs) + 1));
    bigFloatSub(u, one, y);
  }

  bigFloatSetZero(sum);
  bigFloatAssignGrow(term, u);
  bigFloatAssignGrow(power, u);
  for (std::uint32_t j = 2;; ++j) {
    bigFloatAdd(next, sum, term);
    if (bigFloatCompare(next, sum) == 0) break;
    std::swap(sum, next);
    bigFloatMul(power, power, u);
    bigFloatSetSmallInteger(k, j);
    bigFloatDiv(term, power, k);
  }

  if (i == 0) {
    bigFloatSetZero(l);
  } else {
    const std::uint64_t absI = static_cast<std::uint64_t>(i < 0 ? -i : i);  // below 2^32
    bigFloatLn2(l);
    bigFloatSetSmallInteger(k, static_cast<std::uint32_t>(absI));
    bigFloatMul(l, l, k);
    if (i < 0) l.mantissa.size = -l.mantissa.size;
  }
  bigFloatSub(dest, l, sum);
}

BigFloat bigFloatLnValue(const BigFloat& x) {
  BigFloat r;
  bigFloatLn(r, x);
  return r;
}

bool bigFloatPow(BigFloat& dest, const BigFloat& x, const BigFloat& y) {
  static BigFloat ax, r, fy;
  const BigFloat& one = bigFloatConstantOne();
  if (y.mantissa.size == 0) {
    bigFloatAssign(dest, one);
    return true;
  }
  if (x.mantissa.size == 0) {
    bigFloatSetZero(dest);
    return true;
  }
  if (bigFloatCompare(x, one) == 0) {
    bigFloatAssign(dest, one);
    return true;
  }
  std::int32_t n = 0;
  if (bigFloatToIntExact(n, y)) return bigFloatPowIntChecked(dest, x, n);
  const bool negativeBase = x.mantissa.size < 0;
  if (negativeBase && !bigFloatIsInteger(y)) {
    bigFloatSetZero(dest);
    return false;
  }
  // Here x > 0, or x < 0 with an integral y beyond 32 bits: x^y = e^(y ln abs(x)),
  // negative for a negative x and an odd y.
  bool negate = false;
  if (negativeBase) {
    bigFloatFloor(fy, y);
    negate = !bigFloatIsEven(fy);
  }
  bool ok;
  {
    PrecisionGuard guard(workingLimbs + kPowGuardLimbs);
    bigFloatAssignGrow(ax, x);
    if (ax.mantissa.size < 0) ax.mantissa.size = -ax.mantissa.size;
    bigFloatLn(r, ax);
    bigFloatMul(r, r, y);
    ok = bigFloatExp(r, r);
  }
  if (!ok) return false;
  bigFloatAssign(dest, r);
  bigFloatRoundToPrecision(dest);
  if (negate) dest.mantissa.size = -dest.mantissa.size;
  return true;
}

bool bigFloatPowDouble(BigFloat& dest, const BigFloat& x, double d) {
  BigFloat y;
  bigFloatSetDouble(y, d);
  return bigFloatPow(dest, x, y);
}

bool doublePowBigFloat(BigFloat& dest, double d, const BigFloat& y) {
  BigFloat x;
  bigFloatSetDouble(x, d);
  return bigFloatPow(dest, x, y);
}

BigFloat bigFloatPowValue(const BigFloat& x, const BigFloat& y) {
  BigFloat r;
  bigFloatPow(r, x, y);
  return r;
}

BigFloat bigFloatPowDoubleValue(const BigFloat& x, double d) {
  BigFloat r;
  bigFloatPowDouble(r, x, d);
  return r;
}

BigFloat doublePowBigFloatValue(double d, const BigFloat& y) {
  BigFloat r;
  doublePowBigFloat(r, d, y);
  return r;
}

const BigFloat& bigFloatConstantOne() {
  static BigFloat one;
  if (one.mantissa.size == 0) bigFloatFromDouble(one, 1.0);
  return one;
}
