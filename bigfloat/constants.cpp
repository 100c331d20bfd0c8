// The cached constants e, pi, ln 2 and ln 10 and the series that compute them.
//
// Each series runs at the working precision in force and stops at the first term
// that leaves the rounded sum unchanged. The sums carry the rounding of every
// addition and of every term (one rounded division, or a division and a product),
// no guard limbs; a value asked for below the precision it was cached at is the
// cached value rounded, so it is at least as good as a fresh computation.
#include <utility>

#include "bigfloat/decimal_in.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/conversions.h"

namespace {

// The fixed operands of the series, made once: 1, 47, 15 and 10 from doubles, 1/2
// and 1/16 as the number 1 with exponent -1 and -4.
struct FixedOperands {
  BigFloat one, half, sixteenth, fortySeven, fifteen, ten;
  FixedOperands() {
    bigFloatFromDouble(one, 1.0);
    bigFloatFromDouble(fortySeven, 47.0);
    bigFloatFromDouble(fifteen, 15.0);
    bigFloatFromDouble(ten, 10.0);
    bigFloatAssign(half, one);
    half.exponent = -1;
    bigFloatAssign(sixteenth, one);
    sixteenth.exponent = -4;
  }
};

const FixedOperands& fixedOperands() {
  static FixedOperands f;
  return f;
}

struct ConstantCache {
  BigFloat value;
  std::int32_t stamp = 0;  // working precision of value; 0 before the first computation
};

// dest = the constant at the working precision P: computed by `series` and cached
// when P is above the stamp, else the cached value rounded to P.
void fromCache(BigFloat& dest, ConstantCache& cache, void (*series)(BigFloat&)) {
  const std::int32_t p = workingLimbs;
  if (p > cache.stamp) {
    cache.stamp = p;
    series(cache.value);
    bigFloatAssign(dest, cache.value);
    return;
  }
  bigFloatAssign(dest, cache.value);
  bigFloatRoundToPrecision(dest);
}

}  // namespace

// 1 + 1 + 1/2! + 1/3! + ...: the term is divided by k each step.
void bigFloatESeries(BigFloat& dest) {
  static BigFloat sum, next, term, k;
  const FixedOperands& f = fixedOperands();
  bigFloatAssignGrow(sum, f.one);
  bigFloatAssignGrow(term, f.one);
  for (std::uint32_t i = 2;; ++i) {
    bigFloatAdd(next, sum, term);
    if (bigFloatCompare(next, sum) == 0) break;
    std::swap(sum, next);
    bigFloatSetSmallInteger(k, i);
    bigFloatDiv(term, term, k);
  }
  bigFloatAssign(dest, sum);
}

// Bailey-Borwein-Plouffe: pi = sum 16^-k (4/(8k+1) - 2/(8k+4) - 1/(8k+5) - 1/(8k+6)),
// the k = 0 term being 47/15. Each quotient is rounded, the differences are taken
// left to right, then the bracket is multiplied by the exact power 16^-k.
void bigFloatPiSeries(BigFloat& dest) {
  // Each scratch number is written by one operation only, so its buffer settles.
  static BigFloat sum, next, power, q1, q4, q5, q6, d1, d2, d3, t, k, four, two;
  const FixedOperands& f = fixedOperands();
  if (four.mantissa.size == 0) {
    bigFloatSetSmallInteger(four, 4);  // 1 times 4, exactly
    bigFloatSetSmallInteger(two, 2);
  }
  bigFloatDiv(sum, f.fortySeven, f.fifteen);
  bigFloatAssignGrow(power, f.one);
  for (std::uint32_t i = 1;; ++i) {
    bigFloatMul(power, power, f.sixteenth);
    bigFloatSetSmallInteger(k, 8 * i + 1);
    bigFloatDiv(q1, four, k);
    bigFloatSetSmallInteger(k, 8 * i + 4);
    bigFloatDiv(q4, two, k);
    bigFloatSetSmallInteger(k, 8 * i + 5);
    bigFloatDiv(q5, f.one, k);
    bigFloatSetSmallInteger(k, 8 * i + 6);
    bigFloatDiv(q6, f.one, k);
    bigFloatSub(d1, q1, q4);
    bigFloatSub(d2, d1, q5);
    bigFloatSub(d3, d2, q6);
    bigFloatMul(t, d3, power);
    bigFloatAdd(next, sum, t);
    if (bigFloatCompare(next, sum) == 0) break;
    std::swap(sum, next);
  }
  bigFloatAssign(dest, sum);
}

// ln 2 = sum over k >= 1 of 2^-k / k; the power 2^-k is exact.
void bigFloatLn2Series(BigFloat& dest) {
  static BigFloat sum, next, term, power, k;
  const FixedOperands& f = fixedOperands();
  bigFloatSetZero(sum);
  bigFloatAssignGrow(term, f.half);
  bigFloatAssignGrow(power, f.half);
  for (std::uint32_t i = 2;; ++i) {
    bigFloatAdd(next, sum, term);
    if (bigFloatCompare(next, sum) == 0) break;
    std::swap(sum, next);
    bigFloatMul(power, power, f.half);
    bigFloatSetSmallInteger(k, i);
    bigFloatDiv(term, power, k);
  }
  bigFloatAssign(dest, sum);
}

void bigFloatE(BigFloat& dest) {
  static ConstantCache cache;
  fromCache(dest, cache, bigFloatESeries);
}

void bigFloatPi(BigFloat& dest) {
  static ConstantCache cache;
  fromCache(dest, cache, bigFloatPiSeries);
}

BigFloat bigFloatPiValue() {
  BigFloat r;
  bigFloatPi(r);
  return r;
}

void bigFloatLn2(BigFloat& dest) {
  static ConstantCache cache;
  fromCache(dest, cache, bigFloatLn2Series);
}

namespace {
void ln10Series(BigFloat& dest) { bigFloatLn(dest, fixedOperands().ten); }
}  // namespace

void bigFloatLn10(BigFloat& dest) {
  static ConstantCache cache;
  fromCache(dest, cache, ln10Series);
}
