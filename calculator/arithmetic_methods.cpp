// Arithmetic, power and logarithm methods.
#include <cmath>
#include <cstdint>

#include "bigfloat/exp_log.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/operators.h"
#include "calculator/messages.h"
#include "calculator/discipline.h"
#include "calculator/methods.h"
#include "calculator/state.h"
#include "bigfloat/powers.h"
#include "bigfloat/sqrt.h"
#include "bigfloat/exponent_range.h"

namespace {

// 2^31 ln 2, cut to an integer: the largest |x| whose e^x the methods accept.
const BigFloat& expArgumentBound() {
  static const BigFloat bound(std::int32_t{1488522235});
  return bound;
}

// Widened to 64 bits so that the sums, differences and products of exponents formed below do not
// overflow 32 bits.
std::int64_t fl2(const BigFloat& v) { return bigFloatFloorLog2(v); }

// The range is symmetric, so -2147483648 counts as beyond it too.
bool beyond32Bits(std::int64_t v) { return v > 2147483647 || v < -2147483647; }

// e^u into result, refused when |u| passes the bound or e^u cannot be stored.
Outcome exponential(const BigFloat& u, BigFloat& result) {
  // The bound is tested first, so bigFloatExp never gets a larger argument; it can still report
  // failure for a u within the bound.
  if (bigFloatCompareAbs(u, expArgumentBound()) > 0) return refuse(kWouldGiveOverflowOrUnderflow);
  if (!bigFloatExp(result, u)) return refuse(kWouldGiveOverflowOrUnderflow);
  return {};
}

// Where n log2|y| lies, from a double estimate of log2|y| (y not zero): y^n is refused
// when the result could not be stored.
bool integerPowerOutOfRange(const BigFloat& y, std::int32_t n) {
  double v = static_cast<double>(n) * bigFloatLog2Estimate(y);
  // Written as a negated comparison so that a NaN is refused too. The limit lies below 2^63, about
  // 9.22e18, which keeps the cast and the additions of 2 in range.
  if (!(std::fabs(v) < 9.0e18)) return true;
  auto at = static_cast<std::int64_t>(v);
  // The margin of 2 on each side absorbs the truncation and a small error of the estimate. For
  // 3^5, v is about 7.92 and at is 7, so 5 to 9 is tested; 243 has the binary exponent 7.
  return resultExponentOutOfRange(at - 2, at + 2);
}

// Computes y^x by cases whose order matters: powers of 0 and 1 that need no computation, then
// small integer exponents, then the general power. The exponent estimates for integer powers are
// reached only with a non-zero y.
Outcome power(const BigFloat& y, const BigFloat& x, BigFloat& result) {
  const bool yZero = bigFloatIsZero(y);
  // Result is not written here, so the caller must hand it in as 0.
  if (yZero && bigFloatCompare(x, BigFloat()) > 0) return {};  // 0
  static const BigFloat one(std::int32_t{1});
  if (bigFloatCompare(y, one) == 0) {
    result = one;
    return {};
  }
  std::int32_t n = 0;
  if (isSmallInteger(x, n)) {
    if (yZero && n <= 0) return refuse(kUndefined);
    // A coarse test on the floor of log2|y|. For y = 1.5 the floor is 0 and the product is 0
    // whatever n is; the finer estimate in the next test then sees about 0.585 n.
    if (beyond32Bits(static_cast<std::int64_t>(n) * fl2(y))) return refuse(kWouldGiveOverflowOrUnderflow);
    if (integerPowerOutOfRange(y, n)) return refuse(kWouldGiveOverflowOrUnderflow);
    bigFloatPowInt(result, y, n);
    return {};
  }
  if (bigFloatCompare(y, BigFloat()) < 0) return refuse(kYCannotBeNegativeIfXIsNotAnInteger);
  // A zero y gets this far only with x not positive, since a positive x has returned at the top.
  if (yZero) return refuse(kUndefined);
  static const BigFloat limit(std::int32_t{2147483647});
  // The floor test again, formed as a BigFloat because x may be fractional or too large for an
  // integer product. With y = 10 the floor is 3, so x = 1e10 gives 3e10 and is refused.
  BigFloat e = x * BigFloat(std::int32_t{static_cast<std::int32_t>(fl2(y))});
  if (bigFloatCompareAbs(e, limit) > 0) return refuse(kWouldGiveOverflowOrUnderflow);
  // The power refuses a result whose exponent leaves the range (y near 1 with a huge x
  // passes the floor test above).
  if (!bigFloatPow(result, y, x)) return refuse(kWouldGiveOverflowOrUnderflow);
  return {};
}

}  // namespace

// The value goes into r and an empty Outcome reports success. The first argument of
// runComputingMethod is 1 in the methods here that read s.y() and 0 in those that use x alone.
void TESSAN_HOST_CALL KxAdd() {
  runComputingMethod(1, [](const BigFloat& x, const StackOperands& s, BigFloat& r) {
    r = s.y() + x;
    return Outcome{};
  });
}

void TESSAN_HOST_CALL KxSubtract() {
  runComputingMethod(1, [](const BigFloat& x, const StackOperands& s, BigFloat& r) {
    r = s.y() - x;
    return Outcome{};
  });
}

void TESSAN_HOST_CALL KxMultiply() {
  runComputingMethod(1, [](const BigFloat& x, const StackOperands& s, BigFloat& r) {
    // The product's exponent is the sum of the two floors or one more: 4 times 4 is 16 with
    // exponent 4, while 5 times 7 is 35 with exponent 5, both from 2 + 2. Hence the range e to e +
    // 1.
    const std::int64_t e = fl2(x) + fl2(s.y());
    if (beyond32Bits(e)) return refuse(kWouldGiveOverflowOrUnderflow);
    if (!bigFloatIsZero(x) && !bigFloatIsZero(s.y()) && resultExponentOutOfRange(e, e + 1))
      return refuse(kWouldGiveOverflowOrUnderflow);
    r = s.y() * x;
    return Outcome{};
  });
}

void TESSAN_HOST_CALL KxDivide() {
  runComputingMethod(1, [](const BigFloat& x, const StackOperands& s, BigFloat& r) {
    if (bigFloatIsZero(x)) return refuse(kCannotDivideByZero);
    // This is the divisor's exponent minus the dividend's, so the quotient's exponent is -e or -e
    // - 1. With e = -1, 7 / 3 has exponent 1 and 4 / 3 has exponent 0.
    const std::int64_t e = fl2(x) - fl2(s.y());
    if (beyond32Bits(e)) return refuse(kWouldGiveOverflowOrUnderflow);
    if (!bigFloatIsZero(s.y()) && resultExponentOutOfRange(-e - 1, -e)) return refuse(kWouldGiveOverflowOrUnderflow);
    r = s.y() / x;
    return Outcome{};
  });
}

void TESSAN_HOST_CALL Kxsqrtx() {
  runComputingMethod(0, [](const BigFloat& x, const StackOperands&, BigFloat& r) {
    if (bigFloatCompare(x, BigFloat()) < 0) return refuse(kCannotTakeSquareRootOfANegativeNumber);
    // The root's exponent is about half that of x, so no range test is needed, unlike for the
    // square.
    r = bigFloatSqrtValue(x);
    return Outcome{};
  });
}

void TESSAN_HOST_CALL Kxsqrx() {
  runComputingMethod(0, [](const BigFloat& x, const StackOperands&, BigFloat& r) {
    const std::int64_t e = 2 * fl2(x);
    if (beyond32Bits(e)) return refuse(kWouldGiveOverflowOrUnderflow);
    if (!bigFloatIsZero(x) && resultExponentOutOfRange(e, e + 1)) return refuse(kWouldGiveOverflowOrUnderflow);
    r = bigFloatSquareValue(x);
    return Outcome{};
  });
}

// The stack operand y is the base and x the exponent.
void TESSAN_HOST_CALL KxyTox() {
  runComputingMethod(1, [](const BigFloat& x, const StackOperands& s, BigFloat& r) { return power(s.y(), x, r); });
}

void TESSAN_HOST_CALL KxoneOverx() {
  runComputingMethod(0, [](const BigFloat& x, const StackOperands&, BigFloat& r) {
    if (bigFloatIsZero(x)) return refuse(kCannotDivideByZero);
    std::int64_t e = fl2(x);
    // An exact power of two gives -e and other values -e - 1: 1/4 has exponent -2, 1/5 has -3,
    // both from e = 2.
    if (resultExponentOutOfRange(-e - 1, -e)) return refuse(kWouldGiveOverflowOrUnderflow);
    r = 1.0 / x;
    return Outcome{};
  });
}

void TESSAN_HOST_CALL KxeTox() {
  runComputingMethod(0, [](const BigFloat& x, const StackOperands&, BigFloat& r) { return exponential(x, r); });
}

void TESSAN_HOST_CALL KxTenTox() {
  runComputingMethod(0, [](const BigFloat& x, const StackOperands&, BigFloat& r) {
    // Uses 10^x = e^(x ln 10), so the bound in exponential limits |x| to about 6.46e8.
    BigFloat u = x * bigFloatLnValue(BigFloat(std::int32_t{10}));
    return exponential(u, r);
  });
}

void TESSAN_HOST_CALL KxLnx() {
  runComputingMethod(0, [](const BigFloat& x, const StackOperands&, BigFloat& r) {
    if (bigFloatCompare(x, BigFloat()) <= 0) return refuse(kTheNumberMustBeGreaterThanZero);
    // For x = 1 the logarithm is exactly 0, and r is left at the 0 it must arrive with.
    if (bigFloatCompare(x, BigFloat(std::int32_t{1})) != 0) r = bigFloatLnValue(x);
    return Outcome{};
  });
}

void TESSAN_HOST_CALL KxlogTenx() {
  runComputingMethod(0, [](const BigFloat& x, const StackOperands&, BigFloat& r) {
    if (bigFloatCompare(x, BigFloat()) <= 0) return refuse(kTheNumberMustBeGreaterThanZero);
    // Changes base by dividing by ln 10; x = 1 skips both logarithms and leaves r at 0.
    if (bigFloatCompare(x, BigFloat(std::int32_t{1})) != 0)
      r = bigFloatLnValue(x) / bigFloatLnValue(BigFloat(std::int32_t{10}));
    return Outcome{};
  });
}
