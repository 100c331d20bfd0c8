// Special-function methods: factorial and ln(x!), pi and Euler's constant, Beta and
// incomplete Beta, the error functions, the Fresnel integrals, Kummer's and Gauss's
// hypergeometric series, the exponential integral and the Bernoulli numbers.
//
// Each method settles its checks on x and on the stack operands as they will stand after
// the conditional lift, before anything moves; a routine that did not reach full precision
// keeps its result, and the method shows its precision message before X (the incomplete
// Beta function and the exponential integral included).
#include <cstdint>

#include "bigfloat/bigfloat.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/operators.h"
#include "calculator/messages.h"
#include "calculator/discipline.h"
#include "calculator/methods.h"
#include "calculator/state.h"
#include "special/bernoulli.h"
#include "special/beta.h"
#include "special/erf.h"
#include "special/euler_expint.h"
#include "special/fresnel.h"
#include "special/gamma.h"
#include "special/hypergeometric.h"
#include "special/ln_factorial.h"

namespace {

bool isNegative(const BigFloat& v) { return bigFloatCompare(v, bigFloatConstantZero()) < 0; }
bool isPositive(const BigFloat& v) { return bigFloatCompare(v, bigFloatConstantZero()) > 0; }

// The Gamma-based methods refuse an argument whose size estimate passes 2.66e8.
bool gammaArgumentTooLarge(const BigFloat& v) {
  static const BigFloat bound(std::int32_t{266000000});
  return bigFloatCompare(gammaSizeEstimate(v), bound) > 0;
}

// 2^13 ln 2 with ln 2 cut to 0.6931: beyond it e^(-x^2) leaves the exponent range.
bool errorFunctionArgumentTooLarge(const BigFloat& x) {
  const double bound = 8192.0 * 0.6931;
  return bigFloatAbs(x) > bound;
}

// Refuses exactly the x with abs(x) >= 2^996: the integer floor(log2 |x|) times 0.6931
// against 690.
bool fresnelArgumentTooLarge(const BigFloat& x) {
  return static_cast<double>(bigFloatFloorLog2(bigFloatAbs(x))) * 0.6931 > 690.0;
}

// True when v is an integer of at most 2^31 - 1 in magnitude that is zero or negative.
bool isNonPositiveSmallInteger(const BigFloat& v) {
  std::int32_t n = 0;
  return isSmallInteger(v, n) && n <= 0;
}

// S(x), about pi x^3 / 6, leaves the exponent range below |x| of about 2^-(2^31 / 3): the
// sine integral refuses those arguments with the same range message.
template <class Fresnel>
void runFresnel(Fresnel fresnel, bool sine) {
  runComputingMethod(0, [&](const BigFloat& x, const StackOperands&, BigFloat& r) {
    if (bigFloatIsZero(x)) return Outcome{};  // exactly 0
    const char* rangeMessage = kNumberIsTooLargeInAbsoluteValue;
    if (fresnelArgumentTooLarge(x)) return refuse(rangeMessage);
    if (sine && !fresnelSineRepresentable(x)) return refuse(rangeMessage);
    Outcome outcome;
    if (!fresnel(r, x)) outcome.precisionLoss = kPrecisionMayBeLessThenRequested;
    return outcome;
  });
}

template <class ErrorFunction>
void runErrorFunction(ErrorFunction function) {
  runComputingMethod(0, [&](const BigFloat& x, const StackOperands&, BigFloat& r) {
    if (errorFunctionArgumentTooLarge(x)) return refuse(kWouldGiveUnderflow);
    Outcome outcome;
    if (!function(r, x)) outcome.precisionLoss = kPrecisionMayBeLessThenRequested;
    return outcome;
  });
}

}  // namespace

// x! = Gamma(x + 1) for real x that is not a negative integer, up to 86000000 in magnitude.
void TESSAN_HOST_CALL KxxFactorial() {
  runComputingMethod(0, [](const BigFloat& x, const StackOperands&, BigFloat& r) {
    if (bigFloatIsZero(x)) {
      r = bigFloatConstantOne();
      return Outcome{};
    }
    std::int32_t n = 0;
    if (isSmallInteger(x, n) && n < 0) return refuse(kNumberCannotBeANegativeInteger);
    static const BigFloat bound(std::int32_t{86000000});
    if (bigFloatCompareAbs(x, bound) > 0) return refuse(kNumberIsTooLarge);
    factorial(r, x);
    return Outcome{};
  });
}

// ln(x!) for 0 <= x <= 9 * 10^10000000.
void TESSAN_HOST_CALL KxLnxFactorial() {
  runComputingMethod(0, [](const BigFloat& x, const StackOperands&, BigFloat& r) {
    if (isNegative(x)) return refuse(kNumberCannotBeNegative);
    const BigFloat bound = bigFloatPowDoubleValue(BigFloat(std::int32_t{10}), 1e7) * BigFloat(std::int32_t{9});
    if (bigFloatCompare(x, bound) > 0) return refuse(kNumberIsTooLarge);
    Outcome outcome;
    if (bigFloatIsZero(x) || bigFloatCompare(x, bigFloatConstantOne()) == 0) return outcome;  // exactly 0
    BigFloat value;
    if (!lnFactorial(value, x)) outcome.precisionLoss = kPrecisionMayBeLessThanAskedFor;
    r = static_cast<BigFloat&&>(value);
    return outcome;
  });
}

void TESSAN_HOST_CALL Kxpi() { pushValue(bigFloatPiValue()); }

void TESSAN_HOST_CALL KxEuler() { pushValue(eulerGamma()); }

// B(a, b) with a = y, b = x.
void TESSAN_HOST_CALL KxBeta() {
  runComputingMethod(1, [](const BigFloat& x, const StackOperands& s, BigFloat& r) {
    const BigFloat& a = s.y();
    const BigFloat& b = x;
    if (!isPositive(b)) return refuse(kBNumberMustBeGreaterThanZero);
    if (!isPositive(a)) return refuse(kANumberMustBeGreaterThanZero);
    if (gammaArgumentTooLarge(b)) return refuse(kBNumberIsTooLarge);
    if (gammaArgumentTooLarge(a)) return refuse(kANumberIsTooLarge);
    betaFunction(r, a, b);
    return Outcome{};
  });
}

// B_x(a, b) with a = z, b = y and 0 <= x <= 1.
void TESSAN_HOST_CALL KxiBeta() {
  runComputingMethod(2, [](const BigFloat& x, const StackOperands& s, BigFloat& r) {
    const BigFloat& a = s.z();
    const BigFloat& b = s.y();
    if (!isPositive(a)) return refuse(kANumberMustBeGreaterThanZero);
    if (!isPositive(b)) return refuse(kBNumberMustBeGreaterThanZero);
    if (gammaArgumentTooLarge(a)) return refuse(kANumberIsTooLarge);
    if (gammaArgumentTooLarge(b)) return refuse(kBNumberIsTooLarge);
    if (isNegative(x)) return refuse(kXNumberCannotBeNegative);
    if (bigFloatCompare(x, bigFloatConstantOne()) > 0) return refuse(kXNumberCannotBeGreaterThanOne);
    Outcome outcome;
    if (!bigFloatIsZero(x) && !incompleteBeta(r, a, b, x)) outcome.precisionLoss = kPrecisionMayBeLessThenRequested;
    return outcome;
  });
}

void TESSAN_HOST_CALL Kxerf() {
  runErrorFunction([](BigFloat& r, const BigFloat& x) { return erf(r, x); });
}

void TESSAN_HOST_CALL Kxerfc() {
  runErrorFunction([](BigFloat& r, const BigFloat& x) { return erfc(r, x); });
}

void TESSAN_HOST_CALL KxFresnelS() {
  runFresnel([](BigFloat& r, const BigFloat& x) { return fresnelS(r, x); }, true);
}

void TESSAN_HOST_CALL KxFresnelC() {
  runFresnel([](BigFloat& r, const BigFloat& x) { return fresnelC(r, x); }, false);
}

// 1F1(a; b; x) with a = z, b = y.
void TESSAN_HOST_CALL KxKummer() {
  runComputingMethod(2, [](const BigFloat& x, const StackOperands& s, BigFloat& r) {
    if (isNonPositiveSmallInteger(s.y())) return refuse(kYBCannotBeAnIntegerAtMostZero);
    Outcome outcome;
    if (!kummerM(r, s.z(), s.y(), x)) outcome.precisionLoss = kPrecisionMayBeLessThenRequested;
    return outcome;
  });
}

// 2F1(a, b; c; x) with a = t, b = z, c = y and abs(x) < 1.
void TESSAN_HOST_CALL KxHypergeometric() {
  runComputingMethod(3, [](const BigFloat& x, const StackOperands& s, BigFloat& r) {
    if (isNonPositiveSmallInteger(s.y())) return refuse(kYCCannotBeAnIntegerAtMostZero);
    if (bigFloatCompareAbs(x, bigFloatConstantOne()) >= 0) return refuse(kAbsXMustBeBelow1);
    Outcome outcome;
    if (!hypergeometric2F1(r, s.t(), s.z(), s.y(), x)) outcome.precisionLoss = kNoConvergenceAfter10000Terms;
    return outcome;
  });
}

// E_n(x) with n = y (not necessarily an integer) and x >= 0, x = 0 or 2^-28 <= x < 2^27.
void TESSAN_HOST_CALL KxExpInt() {
  runComputingMethod(1, [](const BigFloat& x, const StackOperands& s, BigFloat& r) {
    const BigFloat& n = s.y();
    const std::int64_t bits = integerPartBits(x);
    if (!bigFloatIsZero(x) && (bits > 27 || bits < -27)) return refuse(kWouldGiveOverflowOrUnderflow);
    if (isNegative(x)) return refuse(kXCannotBeNegative);
    if (isNegative(n)) return refuse(kYNumberNCannotBeNegative);
    const bool xZero = bigFloatIsZero(x);
    if (bigFloatIsZero(n) && xZero) return refuse(kNAndXCannotBothBeZero);
    if (xZero && bigFloatCompare(n, bigFloatConstantOne()) <= 0) return refuse(kWhenXEquals0NMustBeAbove1);
    Outcome outcome;
    if (bigFloatIsZero(n)) {
      r = bigFloatExpValue(-x) / x;
    } else if (xZero) {
      r = bigFloatConstantOne() / (n - bigFloatConstantOne());
    } else if (!expIntegralE(r, n, x)) {
      outcome.precisionLoss = kPrecisionMayBeLessThenRequested;
    }
    return outcome;
  });
}

// B(n) for the integers 0 to 1000, from the table filled at start-up; at a working
// precision above the table's, the entry is read from its exact texts at that precision.
void TESSAN_HOST_CALL KxBernoulli() {
  runComputingMethod(0, [](const BigFloat& x, const StackOperands&, BigFloat& r) {
    std::int32_t n = 0;
    if (!isSmallInteger(x, n) || n < 0) return refuse(kNumberMustBeAnIntegerFrom0To1000);
    if (n > 1000) return refuse(kNumberMustBeAnIntegerFrom0To1000);
    if (n == 1) {
      r = BigFloat(-0.5);
    } else if (n % 2 == 1) {
      r = bigFloatConstantZero();
    } else if (n == 0) {
      r = bigFloatConstantOne();
    } else if (workingLimbs <= bernoulliTableLimbs) {
      const BigFloat numerator = bernoulliNumerators[n / 2];
      const BigFloat denominator = bernoulliDenominators[n / 2];
      r = numerator / denominator;
    } else {
      BigFloat numerator, denominator;
      readBernoulliEntry(numerator, denominator, n / 2);
      r = numerator / denominator;
    }
    return Outcome{};
  });
}
