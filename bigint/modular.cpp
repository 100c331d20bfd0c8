#include "bigint/modular.h"

#include <utility>

#include "bigint/bits.h"
#include "bigint/random.h"

namespace {

const BigInt& constantOne() {
  static BigInt one;
  if (one.size == 0) bigIntFromInt(one, 1);
  return one;
}

bool isOne(const BigInt& x) { return x.size == 1 && x.limbs[0] == 1; }

void setZero(BigInt& dest) {
  const BigInt zero;
  bigIntAssign(dest, zero);
}

// dest = a mod m by a truncating division (the remainder keeps a's sign).
void reduce(BigInt& dest, const BigInt& a, const BigInt& m) {
  static BigInt quotient;
  bigIntDivMod(quotient, dest, a, m);
}

}  // namespace

void bigIntMod(BigInt& dest, const BigInt& x, const BigInt& m) {
  static BigInt quotient, modulus, rem;
  if (m.size == 0) return;
  if (x.size == 0) {
    setZero(dest);
    return;
  }
  bigIntAssignGrow(modulus, m);
  if (modulus.size < 0) modulus.size = -modulus.size;
  const bool negative = x.size < 0;
  bigIntDivMod(quotient, rem, x, modulus);
  if (negative) {
    bigIntAdd(rem, rem, modulus);
    if (bigIntCompare(rem, modulus) == 0) rem.size = 0;
  }
  bigIntAssign(dest, rem);
}

void bigIntPowMod(BigInt& dest, const BigInt& base, const BigInt& e, std::int32_t a, const BigInt& m) {
  static BigInt modulus, p, E, q, product;
  if (e.size < 0) return;
  if (m.size <= 0 || (base.size == 0 && e.size == 0) || isOne(m)) {
    setZero(dest);
    return;
  }
  if (e.size == 0 || isOne(base)) {
    bigIntAssign(dest, constantOne());
    return;
  }
  if (base.size == 0) {
    setZero(dest);
    return;
  }
  bigIntAssignGrow(modulus, m);
  reduce(p, base, modulus);
  if (a >= 0) {
    bigIntAssignGrow(E, e);
    for (std::int32_t i = 0; i < a; ++i) {
      bigIntSquare(product, p);
      reduce(p, product, modulus);
    }
  } else {
    bigIntShiftRightBits(E, e, 0u - static_cast<std::uint32_t>(a));
    if (E.size == 0) {
      bigIntAssign(dest, constantOne());
      return;
    }
  }
  bigIntAssignGrow(q, constantOne());
  // Every bit of every limb of E, the leading zeros of the top limb included.
  for (std::uint32_t i = 0, n = bigIntLength(E); i < n; ++i) {
    const std::uint32_t limb = E.limbs[i];
    for (int bit = 0; bit < 32; ++bit) {
      if ((limb >> bit & 1u) != 0) {
        bigIntMul(product, q, p);
        reduce(q, product, modulus);
      }
      bigIntSquare(product, p);
      reduce(p, product, modulus);
    }
  }
  bigIntAssign(dest, q);
}

const BigInt& bigIntPowModRef(const BigInt& base, const BigInt& e, std::int32_t a, const BigInt& m) {
  static BigInt result;
  // Cleared first, so that a refused exponent leaves 0 rather than the last result.
  if (e.size < 0) setZero(result);
  bigIntPowMod(result, base, e, a, m);
  return result;
}

bool bigIntInvMod(BigInt& dest, const BigInt& a, const BigInt& m) {
  static BigInt r0, r1, modulus, q, r, t0, t1, t, product;
  bigIntAssignGrow(r0, m);
  if (r0.size < 0) r0.size = -r0.size;
  bigIntAssignGrow(r1, a);
  if (r1.size < 0) r1.size = -r1.size;
  bigIntAssignGrow(modulus, r0);
  if (m.size == 0) {
    bigIntAssign(dest, r1);
    return false;
  }
  t0.size = 0;
  bigIntAssignGrow(t1, constantOne());
  while (r1.size != 0) {
    bigIntDivMod(q, r, r0, r1);
    std::swap(r0, r1);  // r0 = r1
    std::swap(r1, r);   // r1 = the remainder
    bigIntMul(product, t1, q);
    bigIntSub(t, t0, product);
    bigIntMod(t, t, modulus);
    std::swap(t0, t1);  // t0 = t1
    std::swap(t1, t);   // t1 = (t0 - t1 q) mod M
  }
  if (!isOne(r0)) return false;
  // t0 lies in 0 .. M - 1 except for abs(a) = 1, where the loop ends at once with
  // t0 = 1; modulo M = 1 that is 0.
  if (isOne(modulus)) t0.size = 0;
  bigIntAssign(dest, t0);
  return true;
}

void bigIntExtGcd(BigInt& x, BigInt& y, BigInt& g, const BigInt& a, const BigInt& b) {
  static BigInt r, s, quot, rem, divisor, cx, lastX, cy, lastY, product, t;
  bigIntAssignGrow(r, a);
  bigIntAssignGrow(s, b);
  cx.size = 0;
  bigIntAssignGrow(lastX, constantOne());
  bigIntAssignGrow(cy, constantOne());
  lastY.size = 0;
  // Invariants: r = a lastX + b lastY and s = a cx + b cy.
  while (s.size != 0) {
    // Euclidean division r = quot s + rem with 0 <= rem < abs(s), so that the
    // quotient and the non-negative remainder belong to the same division for
    // operands of either sign.
    bigIntDivMod(quot, rem, r, s);
    if (rem.size < 0) {
      bigIntAssignGrow(divisor, s);
      if (divisor.size < 0) divisor.size = -divisor.size;
      bigIntAdd(rem, rem, divisor);
      if (s.size > 0)
        bigIntSub(quot, quot, constantOne());
      else
        bigIntAdd(quot, quot, constantOne());
    }
    std::swap(r, s);    // r = s
    std::swap(s, rem);  // s = the remainder
    bigIntMul(product, quot, cx);
    bigIntSub(t, lastX, product);
    std::swap(lastX, cx);
    std::swap(cx, t);
    bigIntMul(product, quot, cy);
    bigIntSub(t, lastY, product);
    std::swap(lastY, cy);
    std::swap(cy, t);
  }
  // Only a negative operand left as the last divisor makes r negative.
  if (r.size < 0) {
    r.size = -r.size;
    lastX.size = -lastX.size;
    lastY.size = -lastY.size;
  }
  bigIntAssign(x, lastX);
  bigIntAssign(y, lastY);
  bigIntAssign(g, r);
}

int bigIntMillerRabinRound(const BigInt& n) {
  static BigInt s, b, d, y, square;
  if (n.size <= 0 || (n.size == 1 && n.limbs[0] < 2)) return 1;
  bigIntSub(s, n, constantOne());
  bigIntRandomBelow(b, s);
  bigIntAdd(b, b, constantOne());
  bigIntAssignGrow(d, s);
  std::int64_t i = 0;
  while (bigIntIsEven(d)) {
    bigIntShiftRightBits(d, d, 1);
    ++i;
  }
  bigIntPowMod(y, b, d, 0, n);
  if (isOne(y)) return 0;
  for (std::int64_t j = 0;; ++j) {
    if (j >= i) return 1;
    if (bigIntCompare(y, s) == 0) return 0;
    bigIntSquare(square, y);
    bigIntMod(y, square, n);
  }
}

bool bigIntIsProbablePrime(const BigInt& n, std::int32_t rounds) {
  if (n.size <= 0 || (n.size == 1 && n.limbs[0] == 1)) return false;
  for (std::int32_t k = 0; k < rounds; ++k)
    if (bigIntMillerRabinRound(n) == 1) return false;
  return true;
}
