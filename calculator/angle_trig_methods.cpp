// Angle mode, the trigonometric and hyperbolic methods and their inverses.
//
// The sine, cosine and tangent reduce their argument, read in the current angle unit, to
// an angle in radians whose sine is the wanted value, and take the library's sine of it.
// The inverse functions give radians, converted to degrees in degree mode.
#include <cstdint>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/hyperbolic.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/operators.h"
#include "bigfloat/trig.h"
#include "bigint/allocator.h"
#include "calculator/messages.h"
#include "calculator/discipline.h"
#include "calculator/methods.h"
#include "calculator/state.h"

namespace {

const BigFloat& c180() {
  static const BigFloat v(std::int32_t{180});
  return v;
}
const BigFloat& c360() {
  static const BigFloat v(std::int32_t{360});
  return v;
}

// 2^31 ln 2, cut to an integer: the largest |x| whose sinh, cosh and tanh are taken.
const BigFloat& hyperbolicArgumentBound() {
  static const BigFloat bound(std::int32_t{1488522235});
  return bound;
}

// Radians to degrees: times 180, then divided by pi.
BigFloat toCurrentUnit(const BigFloat& radians) {
  if (radianMode == 1) return radians;
  return (radians * c180()) / bigFloatPiValue();
}

// ---- argument reduction ---------------------------------------------------------------

// The precision of a reduction: the working precision plus the larger of itself and the
// whole 32-bit limbs of the integer part of x.
std::int32_t reductionLimbs(const BigFloat& x) {
  const std::int64_t saved = workingLimbs;
  const std::int64_t e = bigFloatFloorLog2(x) / 32;
  const std::int64_t limbs = saved + (e < saved ? saved : e);
  return limbs > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(limbs);
}

// x rounded to the output digits: written with them and read back at the precision in
// force.
void roundToOutputDigits(BigFloat& x) {
  char* text = bigFloatToDecimalString(x, outputPrec);
  bigFloatSetString(x, text);
  checkedFree(text);
}

// Whether x * x, rounded to the working precision, is greater than 3. Settled on the
// binary exponent where it decides (abs(x) >= 2 or < 1), so that no square of a huge or
// tiny x is formed.
bool squareAboveThree(const BigFloat& x) {
  if (bigFloatIsZero(x)) return false;
  const std::int32_t e = bigFloatFloorLog2(x);
  if (e >= 1) return true;
  if (e < 0) return false;
  return x * x > BigFloat(std::int32_t{3});
}

// r in radians with sin r = sin x, x read in the current angle unit. The reduction runs at
// the raised precision of reductionLimbs on x rounded to the output digits, except for a
// radian x with x * x <= 3, which is used unchanged; r is not rounded back. In degrees an
// exact multiple of 180 gives the exact angle 0.
BigFloat reduceSineArgument(const BigFloat& x) {
  if (radianMode == 1) {
    if (!squareAboveThree(x)) return x;
    PrecisionGuard raised(reductionLimbs(x));
    BigFloat v = x;
    roundToOutputDigits(v);
    const BigFloat pi = bigFloatPiValue();
    const BigFloat s = v / pi;
    BigFloat k = bigFloatFloorValue(s);
    BigFloat f = s - k;
    if (f > 0.5) {  // keep f in (-1/2, 1/2]
      k = k + 1.0;
      f = s - k;
    }
    BigFloat r = pi * f;
    if (!bigFloatIsEven(k)) r = -r;
    return r;
  }
  const bool negative = bigFloatCompare(x, BigFloat()) < 0;
  PrecisionGuard raised(reductionLimbs(x));
  BigFloat a = bigFloatAbs(x);
  roundToOutputDigits(a);
  const BigFloat k = bigFloatFloorValue(a / c360());
  a = a - c360() * k;  // in [0, 360) but for the rounding of the quotient
  BigFloat r;
  if (a != c180()) r = (a * bigFloatPiValue()) / c180();
  if (negative) r = -r;
  return r;
}

// r in radians with sin r = cos x, x read in the current angle unit: x = r' + (k + 1/2)
// half turns with k = floor(x / half turn), r = -r' for even k. At the raised precision of
// reductionLimbs on x rounded to the output digits; r is not rounded back. In degrees an
// odd multiple of 90 gives the exact angle 0.
BigFloat reduceCosineArgument(const BigFloat& x) {
  PrecisionGuard raised(reductionLimbs(x));
  BigFloat v = x;
  roundToOutputDigits(v);
  BigFloat k;
  BigFloat r;
  if (radianMode == 1) {
    const BigFloat pi = bigFloatPiValue();
    const BigFloat q = v / pi;
    k = bigFloatFloorValue(q);
    r = pi * (q - (k + 0.5));
  } else {
    const BigFloat q = v / c180();
    k = bigFloatFloorValue(q);
    const BigFloat t = c180() * (q - (k + 0.5));
    r = (t * bigFloatPiValue()) / c180();
  }
  if (bigFloatIsEven(k)) r = -r;
  return r;
}

}  // namespace

// ---- angle mode -----------------------------------------------------------------------

void TESSAN_HOST_CALL KxSetRadianMode() { radianMode = 1; }
void TESSAN_HOST_CALL KxSetDegreeMode() { radianMode = 0; }
HostBoolean TESSAN_HOST_CALL KxIsItRadianMode() { return radianMode; }

// ---- trigonometric --------------------------------------------------------------------

void TESSAN_HOST_CALL Kxsin() {
  runComputingMethod(0, [](const BigFloat& x, const StackOperands&, BigFloat& r) {
    r = bigFloatSinValue(reduceSineArgument(x));
    return Outcome{};
  });
}

void TESSAN_HOST_CALL Kxcos() {
  runComputingMethod(0, [](const BigFloat& x, const StackOperands&, BigFloat& r) {
    r = bigFloatSinValue(reduceCosineArgument(x));
    return Outcome{};
  });
}

void TESSAN_HOST_CALL Kxtan() {
  runComputingMethod(0, [](const BigFloat& x, const StackOperands&, BigFloat& r) {
    const BigFloat c = bigFloatSinValue(reduceCosineArgument(x));
    const BigFloat s = bigFloatSinValue(reduceSineArgument(x));
    if (bigFloatIsZero(c)) return refuse(kInfinity);
    r = s / c;
    return Outcome{};
  });
}

void TESSAN_HOST_CALL KxAsin() {
  runComputingMethod(0, [](const BigFloat& x, const StackOperands&, BigFloat& r) {
    // x may hold limbs beyond the working precision (a pending entry has one more): an x
    // that passes as abs(x) <= 1 but lies beyond 1 in them is taken as +-1 by the arcsine
    // and the arccosine, so the check and the computation agree.
    if (bigFloatCompareAbs(x, bigFloatConstantOne()) > 0) return refuse(kAbsSineCannotBeGreaterThanOne);
    r = toCurrentUnit(bigFloatAsinValue(x));
    return Outcome{};
  });
}

void TESSAN_HOST_CALL KxAcos() {
  runComputingMethod(0, [](const BigFloat& x, const StackOperands&, BigFloat& r) {
    if (bigFloatCompareAbs(x, bigFloatConstantOne()) > 0) return refuse(kAbsCosineCannotBeGreaterThanOne);
    r = toCurrentUnit(bigFloatAcosValue(x));
    return Outcome{};
  });
}

void TESSAN_HOST_CALL KxAtan() {
  runComputingMethod(0, [](const BigFloat& x, const StackOperands&, BigFloat& r) {
    BigFloat bound;
    bigFloatSetString(bound, "1e10000000");
    if (bigFloatCompareAbs(x, bound) > 0) return refuse(kWouldGiveOverflowOrUnderflow);
    r = toCurrentUnit(bigFloatAtanValue(x));
    return Outcome{};
  });
}

// ---- hyperbolic -----------------------------------------------------------------------

void TESSAN_HOST_CALL Kxsinh() {
  runComputingMethod(0, [](const BigFloat& x, const StackOperands&, BigFloat& r) {
    if (bigFloatCompareAbs(x, hyperbolicArgumentBound()) > 0) return refuse(kWouldGiveOverflowOrUnderflow);
    // Within the bound sinh may still leave the exponent range near its end.
    if (!bigFloatSinh(r, x)) return refuse(kWouldGiveOverflowOrUnderflow);
    return Outcome{};
  });
}

void TESSAN_HOST_CALL Kxcosh() {
  runComputingMethod(0, [](const BigFloat& x, const StackOperands&, BigFloat& r) {
    if (bigFloatCompareAbs(x, hyperbolicArgumentBound()) > 0) return refuse(kWouldGiveOverflowOrUnderflow);
    if (!bigFloatCosh(r, x)) return refuse(kWouldGiveOverflowOrUnderflow);
    return Outcome{};
  });
}

void TESSAN_HOST_CALL Kxtanh() {
  runComputingMethod(0, [](const BigFloat& x, const StackOperands&, BigFloat& r) {
    if (bigFloatCompareAbs(x, hyperbolicArgumentBound()) > 0) return refuse(kWouldGiveOverflowOrUnderflow);
    r = bigFloatTanhValue(x);
    return Outcome{};
  });
}

void TESSAN_HOST_CALL KxAsinh() {
  runComputingMethod(0, [](const BigFloat& x, const StackOperands&, BigFloat& r) {
    r = bigFloatAsinhValue(x);
    return Outcome{};
  });
}

void TESSAN_HOST_CALL KxAcosh() {
  runComputingMethod(0, [](const BigFloat& x, const StackOperands&, BigFloat& r) {
    // The inverse cosine compares x with 1 at the working precision, as this check does:
    // an x that passes is never left unwritten (0 by accident).
    if (bigFloatCompare(x, bigFloatConstantOne()) < 0) return refuse(kNumberMustBeAtLeast1);
    r = bigFloatAcoshValue(x);
    return Outcome{};
  });
}

void TESSAN_HOST_CALL KxAtanh() {
  runComputingMethod(0, [](const BigFloat& x, const StackOperands&, BigFloat& r) {
    // Rounding is monotone and 1 is exact, so every x of abs(x) >= 1 in all its limbs is
    // refused here too: the computation never sees one.
    if (bigFloatCompareAbs(x, bigFloatConstantOne()) >= 0) return refuse(kAbsNumberMustBeBelow1);
    r = bigFloatAtanhValue(x);
    return Outcome{};
  });
}
