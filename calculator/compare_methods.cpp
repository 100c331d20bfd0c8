// Comparison and integer-part methods.
//
// The comparisons read the stored numbers only: they commit no typed characters, look at
// no pending entry and change nothing. The integer parts follow the stack discipline with
// the one operand x; their results are exact integers (a BigInt mantissa, exponent 0).
#include <cstdint>

#include "bigfloat/bigfloat.h"
#include "bigfloat/operators.h"
#include "calculator/messages.h"
#include "calculator/discipline.h"
#include "calculator/methods.h"
#include "calculator/state.h"

namespace {

// 1 when a > b, 0 when a = b, -1 otherwise, compared at the working precision.
HostInteger compareStored(const BigFloat& a, const BigFloat& b) {
  if (bigFloatCompare(a, b) > 0) return 1;
  if (bigFloatCompare(a, b) == 0) return 0;
  return -1;
}

// The integer part of x may take at most four bits per digit of the internal precision.
bool integerPartTooWide(const BigFloat& x) { return integerPartBits(x) > 4 * static_cast<std::int64_t>(internalPrec); }

BigFloat exactInteger(const BigInt& n) {
  BigFloat r;
  bigFloatFromBigInt(r, n);
  return r;
}

// Runs an integer-part method: the width check, then result := integer(x).
template <class Integer>
void runIntegerPart(Integer integer) {
  runComputingMethod(0, [&](const BigFloat& x, const StackOperands&, BigFloat& r) {
    if (integerPartTooWide(x)) return refuse(kNeedsHigherPrecision);
    r = exactInteger(integer(x));
    return Outcome{};
  });
}

}  // namespace

HostInteger TESSAN_HOST_CALL KxCmpxToZero() { return compareStored(regX(), BigFloat()); }
HostInteger TESSAN_HOST_CALL KxCmpxToy() { return compareStored(regX(), regY()); }
HostInteger TESSAN_HOST_CALL KxCmpxToA() { return compareStored(regX(), storeRegisters[0]); }
HostInteger TESSAN_HOST_CALL KxCmpxToB() { return compareStored(regX(), storeRegisters[1]); }
HostInteger TESSAN_HOST_CALL KxCmpxToC() { return compareStored(regX(), storeRegisters[2]); }
HostInteger TESSAN_HOST_CALL KxCmpxToD() { return compareStored(regX(), storeRegisters[3]); }

// The integer part toward zero: -2.5 gives -2.
void TESSAN_HOST_CALL KxFloor() {
  runIntegerPart([](const BigFloat& x) {
    BigInt n;
    bigFloatToBigInt(n, x);
    return n;
  });
}

// The nearest integer, halves away from zero: |x| + 0.5 rounded to the working precision,
// truncated, and given the sign of x.
void TESSAN_HOST_CALL KxRound() {
  runIntegerPart([](const BigFloat& x) {
    const bool negative = bigFloatCompare(x, BigFloat()) < 0;
    BigFloat a = (negative ? -x : x) + 0.5;
    BigInt n;
    bigFloatToBigInt(n, a);
    return negative ? bigIntNegateValue(n) : n;
  });
}

// The least integer not below x: the integer part toward zero, and one more when x is
// positive and differs from it (compared at the working precision). The step up is made
// on the integer itself: x + 1 rounded to the working precision would carry into the
// next integer for an x just below a power of 2^32 (4294967295.99...9 would give
// 4294967297). For a negative x the integer part toward zero is already the ceiling.
void TESSAN_HOST_CALL KxCeil() {
  runIntegerPart([](const BigFloat& x) {
    BigInt n;
    bigFloatToBigInt(n, x);
    if (exactInteger(n) != x && bigFloatCompare(x, BigFloat()) > 0) {
      BigInt one;
      bigIntFromInt(one, 1);
      bigIntAdd(n, n, one);
    }
    return n;
  });
}
