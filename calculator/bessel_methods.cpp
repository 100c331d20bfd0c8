// Bessel-function methods: J, Y, I and K of real order nu = y at x, the spherical j, y, i
// and k of integer order n = y, and the zeros of J and Y near a guess x.
//
// Each method settles its checks on x and on the order as it will stand after the
// conditional lift, before anything moves. The negative orders and arguments that the
// numeric routines do not take become positive ones here, and the sign of the result is
// fixed afterwards: J_-n = (-1)^n J_n, Y_-n = (-1)^n Y_n, I_-n = I_n, K_-nu = K_nu, and
// J_n, I_n at -x are (-1)^n times their values at x. A routine that did not reach full
// precision keeps its result and the method shows its precision message before X; a zero
// search that fails changes nothing. A value beyond the exponent range (I and K at
// arguments past about 1.48e9, or the powers of x at tiny arguments) is refused with the
// method's message for too large an argument.
#include <cstdint>

#include "bigfloat/bigfloat.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/operators.h"
#include "calculator/messages.h"
#include "calculator/discipline.h"
#include "calculator/methods.h"
#include "calculator/state.h"
#include "special/bessel_ik.h"
#include "special/bessel_j.h"
#include "special/bessel_y.h"
#include "special/bessel_zeros.h"
#include "bigfloat/sqrt.h"

namespace {

using BesselFunction = bool (*)(BigFloat&, const BigFloat&, const BigFloat&);

bool isNegative(const BigFloat& v) { return bigFloatCompare(v, bigFloatConstantZero()) < 0; }
bool isPositive(const BigFloat& v) { return bigFloatCompare(v, bigFloatConstantZero()) > 0; }

// An order whose Gamma size estimate passes 2.66e8.
bool orderTooLarge(const BigFloat& nu) {
  static const BigFloat bound(std::int32_t{266000000});
  return bigFloatCompare(gammaSizeEstimate(nu), bound) > 0;
}

// Refuses exactly the x with abs(x) >= 2^1002: the integer floor(log2 |x|) times 0.6931
// against 694.
bool argumentTooLarge(const BigFloat& x) {
  return static_cast<double>(bigFloatFloorLog2(bigFloatAbs(x))) * 0.6931 > 694.0;
}

Outcome computed(bool ok) {
  Outcome outcome;
  if (!ok) outcome.precisionLoss = kPrecisionMayBeLessThenRequested;
  return outcome;
}

// J and I: the order nu = y, x of any sign when nu is an integer.
template <class Evaluate>
void runFirstKind(BesselKind kind, Evaluate evaluate) {
  runComputingMethod(1, [&](const BigFloat& x, const StackOperands& s, BigFloat& r) {
    const BigFloat& nu = s.y();
    std::int32_t n = 0;
    const bool integerOrder = isSmallInteger(nu, n);
    if (bigFloatIsZero(x)) {
      if (bigFloatIsZero(nu)) {
        r = BigFloat(std::int32_t{1});
        return Outcome{};
      }
      if (isPositive(nu) || integerOrder) return Outcome{};  // exactly 0
      return refuse(kXCannotEqual0IfYIsNegativeAndNotAnInteger);
    }
    if (!integerOrder && isNegative(x)) return refuse(kXCannotBeNegativeWhenYIsNotAnInteger);
    if (!bigFloatIsZero(nu) && orderTooLarge(nu)) return refuse(kYIsTooLargeInAbsoluteValue);
    if (argumentTooLarge(x)) return refuse(kXIsTooLargeInAbsoluteValue);
    // A value beyond the exponent range cannot be shown.
    if (!besselResultRepresentable(kind, nu, x, false)) return refuse(kXIsTooLargeInAbsoluteValue);
    return computed(evaluate(r, nu, x, integerOrder, n));
  });
}

// Y and K: the order nu = y, x > 0.
template <class Evaluate>
void runSecondKind(BesselKind kind, Evaluate evaluate) {
  runComputingMethod(1, [&](const BigFloat& x, const StackOperands& s, BigFloat& r) {
    const BigFloat& nu = s.y();
    if (!isPositive(x)) return refuse(kXMustBePositive);
    if (!bigFloatIsZero(nu) && orderTooLarge(nu)) return refuse(kYIsTooLargeInAbsoluteValue);
    if (argumentTooLarge(x)) return refuse(kXIsTooLargeInAbsoluteValue);
    if (!besselResultRepresentable(kind, nu, x, false)) return refuse(kXIsTooLargeInAbsoluteValue);
    return computed(evaluate(r, nu, x));
  });
}

// sqrt(pi / (2x)) F_(n+1/2)(x), the order n + 0.5 formed exactly from n.
bool sphericalValue(BesselFunction bessel, BigFloat& r, std::int32_t n, const BigFloat& x) {
  BigFloat order;
  bigFloatAddDouble(order, BigFloat(static_cast<double>(n)), 0.5);
  BigFloat value;
  const bool ok = bessel(value, order, x);
  const BigFloat factor = bigFloatSqrtValue((bigFloatPiValue() / x) / BigFloat(std::int32_t{2}));
  r = value * factor;
  return ok;
}

// j and i: integer n = y >= 0, x >= 0.
void runSphericalFirstKind(BesselKind kind, BesselFunction bessel) {
  runComputingMethod(1, [&](const BigFloat& x, const StackOperands& s, BigFloat& r) {
    const BigFloat& nu = s.y();
    if (isNegative(x)) return refuse(kXMustBeAtLeast0);
    std::int32_t n = 0;
    if (!isSmallInteger(nu, n) || n < 0) return refuse(kYMustBeAPositiveInteger);
    if (n != 0 && orderTooLarge(nu)) return refuse(kYIsTooLarge);
    if (!bigFloatIsZero(x) && argumentTooLarge(x)) return refuse(kXIsTooLarge);
    if (bigFloatIsZero(x)) {
      if (n == 0) r = BigFloat(std::int32_t{1});  // else exactly 0
      return Outcome{};
    }
    if (!besselResultRepresentable(kind, BigFloat(n + 0.5), x, true)) return refuse(kXIsTooLarge);
    return computed(sphericalValue(bessel, r, n, x));
  });
}

// y and k: integer n = y >= 0, x > 0.
void runSphericalSecondKind(BesselKind kind, BesselFunction bessel) {
  runComputingMethod(1, [&](const BigFloat& x, const StackOperands& s, BigFloat& r) {
    const BigFloat& nu = s.y();
    if (!isPositive(x)) return refuse(kXMustBeAbove0);
    std::int32_t n = 0;
    if (!isSmallInteger(nu, n) || n < 0) return refuse(kYMustBeAPositiveInteger);
    if (n != 0 && orderTooLarge(nu)) return refuse(kYIsTooLargeInAbsoluteValue);
    if (argumentTooLarge(x)) return refuse(kXIsTooLargeInAbsoluteValue);
    if (!besselResultRepresentable(kind, BigFloat(n + 0.5), x, true)) return refuse(kXIsTooLargeInAbsoluteValue);
    return computed(sphericalValue(bessel, r, n, x));
  });
}

// A zero of F_nu, nu = y, reached by Newton's method from the guess x > 0. A search that
// fails is refused like a bad operand: nothing moves.
void runZero(BesselFunction finder) {
  runComputingMethod(1, [&](const BigFloat& x, const StackOperands& s, BigFloat& r) {
    const BigFloat& nu = s.y();
    if (!isPositive(x)) return refuse(kXGuessCannotBeAtMostZero);
    if (!bigFloatIsZero(nu) && orderTooLarge(nu)) return refuse(kYIsTooLargeInAbsoluteValue);
    if (argumentTooLarge(x)) return refuse(kXIsTooLargeInAbsoluteValue);
    if (!finder(r, nu, x)) return refuse(kNewtonsMethodDidNotConverge);
    return Outcome{};
  });
}

bool isOdd(std::int32_t n) { return n % 2 != 0; }

}  // namespace

void TESSAN_HOST_CALL KxBesselJ() {
  runFirstKind(BesselKind::J,
               [](BigFloat& r, const BigFloat& nu, const BigFloat& x, bool integerOrder, std::int32_t n) {
                 const bool negativeOrder = integerOrder && n < 0;
                 const bool ok = besselJ(r, negativeOrder ? bigFloatAbs(nu) : nu, bigFloatAbs(x));
                 if (negativeOrder && isOdd(n)) r = -r;
                 if (isNegative(x) && isOdd(n)) r = -r;
                 return ok;
               });
}

void TESSAN_HOST_CALL KxBesselY() {
  runSecondKind(BesselKind::Y, [](BigFloat& r, const BigFloat& nu, const BigFloat& x) {
    std::int32_t n = 0;
    const bool negativeOrder = isSmallInteger(nu, n) && n < 0;
    const bool ok = besselY(r, negativeOrder ? bigFloatAbs(nu) : nu, x);
    if (negativeOrder && isOdd(n)) r = -r;
    return ok;
  });
}

void TESSAN_HOST_CALL KxBesselI() {
  runFirstKind(BesselKind::I,
               [](BigFloat& r, const BigFloat& nu, const BigFloat& x, bool integerOrder, std::int32_t n) {
                 const bool negativeOrder = integerOrder && n < 0;
                 const bool ok = besselI(r, negativeOrder ? bigFloatAbs(nu) : nu, bigFloatAbs(x));
                 if (isNegative(x) && isOdd(n)) r = -r;
                 return ok;
               });
}

void TESSAN_HOST_CALL KxBesselK() {
  runSecondKind(BesselKind::K, [](BigFloat& r, const BigFloat& nu, const BigFloat& x) {
    return besselK(r, isNegative(nu) ? bigFloatAbs(nu) : nu, x);
  });
}

void TESSAN_HOST_CALL KxSphericalBesselj() { runSphericalFirstKind(BesselKind::J, besselJ); }

void TESSAN_HOST_CALL KxSphericalBessely() { runSphericalSecondKind(BesselKind::Y, besselY); }

void TESSAN_HOST_CALL KxSphericalBesseli() { runSphericalFirstKind(BesselKind::I, besselI); }

void TESSAN_HOST_CALL KxSphericalBesselk() { runSphericalSecondKind(BesselKind::K, besselK); }

void TESSAN_HOST_CALL KxZeroBesselJ() { runZero(besselJZero); }

void TESSAN_HOST_CALL KxZeroBesselY() { runZero(besselYZero); }
