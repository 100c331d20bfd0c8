// Comparison, addition and subtraction in sign-magnitude form.
#include <algorithm>

#include "bigint/internal.h"
#include "bigint/limbs.h"

// Expects a non-negative scratch and applies the sign after normalising; negating a zero size
// changes nothing, so no negative zero arises.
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
  // The operand with the larger magnitude decides by its sign: -7 against 3 gives -1, and 5
  // against -9 gives 1.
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
  // The extra limb takes the carry: 0xFFFFFFFF + 1 gives limbs 0 and 1. s must not be an operand,
  // as its storage is prepared before they are read.
  bigIntReserveLimbs(s, nx + 1);
  Limb carry = limbsAdd(s.limbs, x->limbs, nx, y->limbs, ny);
  s.limbs[nx] = carry;
  bigIntNormalize(s);
}

// s = abs(a) - abs(b) for abs(a) >= abs(b), non-negative, normalised.
void subMagnitudes(BigInt& s, const BigInt& a, const BigInt& b) {
  std::uint32_t na = bigIntEffectiveLength(a), nb = bigIntEffectiveLength(b);
  bigIntReserveLimbs(s, na);
  // No borrow is left over because abs(a) >= abs(b), but top limbs can cancel: 2^32 - 1 shrinks
  // from two limbs to one.
  limbsSub(s.limbs, a.limbs, na, b.limbs, nb);
  bigIntNormalize(s);
}
}  // namespace

void bigIntAddAbs(BigInt& dest, const BigInt& a, const BigInt& b) {
  static BigInt s;
  if (a.size == 0 && b.size == 0) {
    s.size = 0;
  } else if (a.size == 0) {
    bigIntAssignGrow(s, b);
    // A copied operand brings its sign along, which a sum of magnitudes has to lose.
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

// Signs are settled first, with b's flipped when negateB is set and b itself untouched; equal
// signs add magnitudes, opposite signs subtract the smaller from the larger and take the larger's
// sign. For 3 - 5 the magnitudes give 2 and b's flipped sign makes it -2.
void bigIntAddToScratch(BigInt& s, const BigInt& a, const BigInt& b, bool negateB) {
  const bool aNeg = a.size < 0;
  const bool bNeg = (b.size < 0) != negateB;
  if (a.size == 0 && b.size == 0) {
    s.size = 0;
  } else if (a.size == 0) {
    bigIntAssignGrow(s, b);
    if (negateB) s.size = -s.size;
  } else if (b.size == 0) {
    bigIntAssignGrow(s, a);
  } else if (aNeg == bNeg) {
    addMagnitudes(s, a, b);
    if (aNeg) s.size = -s.size;
  } else {
    int c = bigIntCompareAbs(a, b);
    if (c == 0) {
      s.size = 0;
    } else if (c > 0) {
      subMagnitudes(s, a, b);
      if (aNeg) s.size = -s.size;
    } else {
      subMagnitudes(s, b, a);
      if (bNeg) s.size = -s.size;
    }
  }
  if (s.size == 0) bigIntResize(s);  // a scratch number that becomes zero gives up its buffer
}

void bigIntAdd(BigInt& dest, const BigInt& a, const BigInt& b) {
  static BigInt s;
  bigIntAddToScratch(s, a, b, false);
  bigIntAssign(dest, s);
}

void bigIntSub(BigInt& dest, const BigInt& a, const BigInt& b) {
  static BigInt s;
  bigIntAddToScratch(s, a, b, true);
  // dest is written only once s is complete, so dest may be a or b.
  bigIntAssign(dest, s);
}
