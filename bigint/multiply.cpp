// Schoolbook multiplication and multiplication by one limb.
#include <cstring>

#include "bigint/allocator.h"
#include "bigint/internal.h"
#include "bigint/thresholds.h"
#include "bigint/limbs.h"

void bigIntMulToScratch(BigInt& p, const BigInt& a, const BigInt& b) {
  if (a.size == 0 || b.size == 0) {
    p.size = 0;
    bigIntResize(p);  // a scratch number that becomes zero gives up its buffer
    return;
  }
  // The outer loop runs over the shorter operand (over b when the lengths agree).
  const BigInt* outer = &b;
  const BigInt* inner = &a;
  if (bigIntLength(a) < bigIntLength(b)) {
    outer = &a;
    inner = &b;
  }
  std::uint32_t no = bigIntLength(*outer), ni = bigIntLength(*inner);
  bigIntReserveLimbs(p, no + ni);
  const Limb* u = inner->limbs;
  const Limb* v = outer->limbs;
  if (no < mulColumnSumLimbs || no >= mulColumnSumMaxLimbs) {
    p.limbs[ni] = limbsMulLimb(p.limbs, u, ni, v[0]);
    for (std::uint32_t i = 1; i < no; ++i) p.limbs[i + ni] = limbsAddMulLimb(p.limbs + i, u, ni, v[i]);
  } else {
    // The same rows as 64-bit column sums of the low and high product halves.
    static BigInt columns;
    const std::size_t len = static_cast<std::size_t>(no) + ni;
    if (len > INT32_MAX / 4) outOfMemory();
    bigIntReserveLimbs(columns, static_cast<std::uint32_t>(4 * len));
    DoubleLimb* lo = reinterpret_cast<DoubleLimb*>(columns.limbs);
    DoubleLimb* hi = lo + len;
    std::memset(lo, 0, 2 * len * sizeof(DoubleLimb));
    for (std::uint32_t i = 0; i < no; ++i) limbsMulAccumulateSplit(lo + i, hi + i, u, ni, v[i]);
    limbsResolveColumns(p.limbs, lo, hi, len);
  }
  bigIntNormalize(p);
  if ((a.size < 0) != (b.size < 0)) p.size = -p.size;
}

void bigIntMul(BigInt& dest, const BigInt& a, const BigInt& b) {
  // p is a scratch number distinct from a, b and dest, so the operands may alias dest.
  static BigInt p;
  bigIntMulToScratch(p, a, b);
  bigIntAssign(dest, p);
}

void bigIntSquare(BigInt& dest, const BigInt& x) { bigIntMul(dest, x, x); }

BigInt bigIntSquareValue(const BigInt& x) {
  BigInt r;
  bigIntMul(r, x, x);
  return r;
}

void bigIntMulWord(BigInt& dest, const BigInt& a, std::uint32_t w) {
  static BigInt p;
  if (w == 0 || a.size == 0) {
    p.size = 0;
    return bigIntFinish(dest, p, false);
  }
  std::uint32_t n = bigIntLength(a);
  bigIntReserveLimbs(p, n + 1);
  p.limbs[n] = limbsMulLimb(p.limbs, a.limbs, n, w);
  bigIntFinish(dest, p, a.size < 0);
}
