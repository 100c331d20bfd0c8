// Division: by one limb, and long division with a floating-point trial digit.
#include <cmath>
#include <cstring>

#include "bigint/internal.h"
#include "bigint/limbs.h"

std::uint32_t bigIntDivLimb(BigInt& dest, const BigInt& a, const BigInt& d) {
  static BigInt q;
  if (d.size == 0 || bigIntLength(d) > 1) return 0;
  Limb e = d.limbs[0];
  std::uint32_t n = bigIntLength(a);
  Limb r = 0;
  if (n == 0) {
    q.size = 0;
  } else {
    bigIntReserveLimbs(q, n);
    r = limbsDivLimb(q.limbs, a.limbs, n, e);
  }
  bigIntFinish(dest, q, (a.size < 0) != (d.size < 0));
  return r;
}

int bigIntDivSmall(BigInt& dest, const BigInt& a, std::int32_t v) {
  static BigInt divisor;
  if (divisor.alloc == 0) bigIntReserveLimbs(divisor, 1);
  divisor.size = 1;
  divisor.limbs[0] = static_cast<std::uint32_t>(v);
  return static_cast<int>(bigIntDivLimb(dest, a, divisor));
}

std::uint32_t bigIntTrialDigit(const std::uint32_t window[3], const std::uint32_t head[2]) {
  static const double two32 = std::pow(2.0, 32.0);
  // Each step is one rounded double operation, the same on every target.
  volatile double x = static_cast<double>(window[0]) * two32 + static_cast<double>(window[1]);
  x = x * two32 + static_cast<double>(window[2]);
  volatile double y = static_cast<double>(head[0]) * two32 + static_cast<double>(head[1]);
  volatile double t = x / y;
  t = t + 0.01;
  if (t >= 4294967296.0) return 0xFFFFFFFFu;
  return static_cast<std::uint32_t>(t);
}

bool bigIntDiv(BigInt& dest, const BigInt& a, const BigInt& b) {
  static BigInt aa, bb, quotient, rem;
  if (b.size == 0) return false;
  if (a.size == 0) {
    quotient.size = 0;
    bigIntFinish(dest, quotient, false);
    return true;
  }
  if (bigIntEffectiveLength(b) == 1) {
    bigIntDivLimb(dest, a, b);
    return true;
  }
  bool negative = (a.size < 0) != (b.size < 0);
  bigIntAssignGrow(aa, a);
  bigIntAssignGrow(bb, b);
  bigIntNormalize(aa);
  bigIntNormalize(bb);
  int c = bigIntCompareAbs(aa, bb);
  if (c <= 0) {
    if (c < 0) {
      quotient.size = 0;
    } else {
      bigIntReserveLimbs(quotient, 1);
      quotient.limbs[0] = 1;
    }
    bigIntFinish(dest, quotient, negative);
    return true;
  }
  if (aa.size < 0) aa.size = -aa.size;
  if (bb.size < 0) bb.size = -bb.size;

  // Scale both to a set top bit; when the divisor needed the larger shift, shift it
  // back so that both carry the same power of two and the quotient is exact.
  int s = bigIntNormalizeShift(aa) - bigIntNormalizeShift(bb);
  if (s < 0) {
    bigIntShiftRightInPlace(bb, static_cast<std::uint32_t>(-s));
    s = 0;
  }
  const std::uint32_t m = bigIntLength(aa), n = bigIntLength(bb);
  const Limb* bl = bb.limbs;
  const Limb head[2] = {bl[n - 1], bl[n - 2]};

  bigIntReserveLimbs(quotient, m - n + 1);
  std::memset(quotient.limbs, 0, static_cast<std::size_t>(m - n + 1) * sizeof(Limb));
  bigIntReserveLimbs(rem, m + 1);
  std::memcpy(rem.limbs, aa.limbs, static_cast<std::size_t>(m) * sizeof(Limb));
  rem.limbs[m] = 0;
  Limb* r = rem.limbs;

  Limb window[3] = {r[m], r[m - 1], r[m - 2]};
  Limb q = bigIntTrialDigit(window, head);
  for (std::uint32_t k = m - n + 1; k-- > 0;) {
    if (q != 0) {
      // Subtract q B from the window in one pass. The trial digit never falls short,
      // so a negative window means q was too large: add B back (and lower q) until the
      // addition carries out of the top limb, which is when the window is no longer
      // negative. This is the largest q with q B not above the window.
      const Limb borrow = limbsSubMulLimb(r + k, bl, n, q);
      const Limb top = r[k + n];
      r[k + n] = top - borrow;
      if (borrow > top) {
        do {
          --q;
        } while (limbsAdd(r + k, r + k, n + 1, bl, n) == 0);
      }
    }
    quotient.limbs[k] = q;
    if (k > 0) {
      window[0] = r[k + n - 1];
      window[1] = r[k + n - 2];
      window[2] = r[k + n - 3];
      q = bigIntTrialDigit(window, head);
    }
  }
  if (s > 0) {
    bigIntNormalize(quotient);
    bigIntShiftRightInPlace(quotient, static_cast<std::uint32_t>(s));
  }
  bigIntFinish(dest, quotient, negative);
  return true;
}

bool bigIntDivMod(BigInt& q, BigInt& r, const BigInt& a, const BigInt& b) {
  static BigInt ca, cb, prod;
  if (b.size == 0) return false;
  if (a.size == 0) {
    q.size = 0;
    r.size = 0;
    return true;
  }
  bigIntAssignGrow(ca, a);
  bigIntAssignGrow(cb, b);
  if (bigIntEffectiveLength(cb) == 1) {
    r.size = 1;
    bigIntResize(r);
    r.limbs[0] = bigIntDivLimb(q, ca, cb);
    if (r.limbs[0] == 0)
      r.size = 0;
    else if (ca.size < 0)
      r.size = -1;
    return true;
  }
  bigIntDiv(q, ca, cb);
  bigIntMul(prod, q, cb);
  bigIntSub(r, ca, prod);
  bigIntNormalize(r);
  return true;
}
