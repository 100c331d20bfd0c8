// Comparison, addition and subtraction in sign-magnitude form.
#include <algorithm>

#include "bigint/internal.h"
#include "bigint/limbs.h"

void bigIntFinish(BigInt& dest, BigInt& scratch, bool negative) {
  if (scratch.size == 0)
    bigIntResize(scratch);  // a scratch number that becomes zero gives up its buffer
  else
    bigIntNormalize(scratch);
  if (negative) scratch.size = -scratch.size;
  bigIntAssign(dest, scratch);
}

int bigIntCompareAbs(const BigInt& a, const BigInt& b) {
  std::uint32_t na = bigIntEffectiveLength(a), nb = bigIntEffectiveLength(b);
  if (na != nb) return na > nb ? 1 : -1;
  return limbsCompare(a.limbs, b.limbs, na);
}

int bigIntCompare(const BigInt& a, const BigInt& b) {
  int c = bigIntCompareAbs(a, b);
  bool aNeg = a.size < 0, bNeg = b.size < 0;
  if (c == 0) {
    if (!aNeg && bNeg) return 1;
    if (aNeg && !bNeg) return -1;
    return 0;
  }
  if (c == 1) return aNeg ? -1 : 1;
  return bNeg ? 1 : -1;
}

namespace {
// s = abs(a) + abs(b), non-negative, normalised.
void addMagnitudes(BigInt& s, const BigInt& a, const BigInt& b) {
  const BigInt* x = &a;
  const BigInt* y = &b;
  if (bigIntLength(*x) < bigIntLength(*y)) std::swap(x, y);
  std::uint32_t nx = bigIntLength(*x), ny = bigIntLength(*y);
  bigIntReserveLimbs(s, nx + 1);
  Limb carry = limbsAdd(s.limbs, x->limbs, nx, y->limbs, ny);
  s.limbs[nx] = carry;
  bigIntNormalize(s);
}

// s = abs(a) - abs(b) for abs(a) >= abs(b), non-negative, normalised.
void subMagnitudes(BigInt& s, const BigInt& a, const BigInt& b) {
  std::uint32_t na = bigIntEffectiveLength(a), nb = bigIntEffectiveLength(b);
  bigIntReserveLimbs(s, na);
  limbsSub(s.limbs, a.limbs, na, b.limbs, nb);
  bigIntNormalize(s);
}

void assignWithSign(BigInt& dest, const BigInt& src, bool negate) {
  bigIntAssign(dest, src);
  if (negate) dest.size = -dest.size;
}
}  // namespace

void bigIntAddAbs(BigInt& dest, const BigInt& a, const BigInt& b) {
  static BigInt s;
  if (a.size == 0 && b.size == 0) {
    s.size = 0;
  } else if (a.size == 0) {
    bigIntAssignGrow(s, b);
    if (s.size < 0) s.size = -s.size;
  } else if (b.size == 0) {
    bigIntAssignGrow(s, a);
    if (s.size < 0) s.size = -s.size;
  } else {
    addMagnitudes(s, a, b);
  }
  bigIntFinish(dest, s, false);
}

void bigIntSubAbs(BigInt& dest, const BigInt& a, const BigInt& b) {
  static BigInt s;
  if (a.size == 0 && b.size == 0) {
    s.size = 0;
  } else if (b.size == 0) {
    bigIntAssignGrow(s, a);
    if (s.size < 0) s.size = -s.size;
  } else {
    subMagnitudes(s, a, b);
  }
  bigIntFinish(dest, s, false);
}

void bigIntAdd(BigInt& dest, const BigInt& a, const BigInt& b) {
  static BigInt s;
  if (a.size == 0 && b.size == 0) {
    s.size = 0;
    bigIntFinish(dest, s, false);
    return;
  }
  if (a.size == 0) return bigIntAssign(dest, b);
  if (b.size == 0) return bigIntAssign(dest, a);
  bool aNeg = a.size < 0, bNeg = b.size < 0;
  if (aNeg == bNeg) {
    addMagnitudes(s, a, b);
    return bigIntFinish(dest, s, aNeg);
  }
  int c = bigIntCompareAbs(a, b);
  if (c == 0) {
    s.size = 0;
    return bigIntFinish(dest, s, false);
  }
  if (c > 0) {
    subMagnitudes(s, a, b);
    return bigIntFinish(dest, s, aNeg);
  }
  subMagnitudes(s, b, a);
  bigIntFinish(dest, s, bNeg);
}

void bigIntSub(BigInt& dest, const BigInt& a, const BigInt& b) {
  static BigInt s;
  if (a.size == 0 && b.size == 0) {
    s.size = 0;
    bigIntFinish(dest, s, false);
    return;
  }
  if (a.size == 0) return assignWithSign(dest, b, true);
  if (b.size == 0) return bigIntAssign(dest, a);
  bool aNeg = a.size < 0, bNeg = b.size < 0;
  if (aNeg != bNeg) {
    addMagnitudes(s, a, b);
    return bigIntFinish(dest, s, aNeg);
  }
  int c = bigIntCompareAbs(a, b);
  if (c == 0) {
    s.size = 0;
    return bigIntFinish(dest, s, false);
  }
  if (c > 0) {
    subMagnitudes(s, a, b);
    return bigIntFinish(dest, s, aNeg);
  }
  subMagnitudes(s, b, a);
  bigIntFinish(dest, s, !bNeg);
}
