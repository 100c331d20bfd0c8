#include "special/bessel_j.h"

#include <cmath>

#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/operators.h"
#include "bigfloat/trig.h"
#include "bigint/machine_int.h"
#include "special/gamma.h"
#include "bigfloat/sqrt.h"
#include "bigfloat/conversions.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/exponent_range.h"

namespace {

// x = v exactly (an integer of up to 63 bits), exponent 0.
void setInt64(BigFloat& x, std::int64_t v) {
  static BigInt n;
  bigIntSetInt64(n, v);
  bigFloatFromBigInt(x, n);
}

// mu - s^2 for the odd integer s, the square formed exactly in 64 bits (s stays far
// below 2^31 for every x whose series can settle at a representable precision).
void muMinusOddSquare(BigFloat& dest, const BigFloat& mu, std::int64_t s) {
  static BigFloat square;
  setInt64(square, s * s);
  bigFloatSub(dest, mu, square);
}

// The rule that turns one term of an asymptotic series into the next; `index` is e
// (1, 3, 5, ...) for P and Q, k (1, 2, 3, ...) for the series of I and K.
enum class Series { P, Q, I, K };

// The loop shared by the four asymptotic series (x > 0), at the precision in force.
bool asymptoticSum(BigFloat& result, const BigFloat& nu, const BigFloat& x, Series kind) {
  static BigFloat mu, ratio, term, previous, sum, next, f1, f2, divisor;
  // mu = (4 nu) nu
  bigFloatMulDouble(mu, nu, 4.0);
  bigFloatMul(mu, mu, nu);
  // ratio = -1/((64 x) x) for P and Q, -1/(8 x) for I, 1/(8 x) for K
  if (kind == Series::P || kind == Series::Q) {
    bigFloatMulDouble(ratio, x, 64.0);
    bigFloatMul(ratio, ratio, x);
    doubleDivBigFloat(ratio, -1.0, ratio);
  } else {
    bigFloatMulDouble(ratio, x, 8.0);
    doubleDivBigFloat(ratio, kind == Series::I ? -1.0 : 1.0, ratio);
  }
  if (kind == Series::Q) {
    // (mu - 1) / (8 x)
    bigFloatSubDouble(term, mu, 1.0);
    bigFloatMulDouble(f1, x, 8.0);
    bigFloatDiv(term, term, f1);
  } else {
    setInt64(term, 1);
  }
  bigFloatAssignGrow(previous, term);
  setInt64(sum, 0);
  const bool stepTwo = kind == Series::P || kind == Series::Q;
  for (std::int64_t index = 1;; index += stepTwo ? 2 : 1) {
    bigFloatAdd(next, sum, term);
    if (bigFloatCompare(next, sum) == 0) {
      bigFloatAssign(result, sum);
      return true;
    }
    bigFloatAssignGrow(sum, next);
    bigFloatMul(term, term, ratio);
    switch (kind) {
      case Series::P:  // / ((e + 1) e) * ((mu - (2e - 1)^2)(mu - (2e + 1)^2))
        setInt64(divisor, (index + 1) * index);
        muMinusOddSquare(f1, mu, 2 * index - 1);
        muMinusOddSquare(f2, mu, 2 * index + 1);
        break;
      case Series::Q:  // / ((e + 1)(e + 2)) * ((mu - (2e + 1)^2)(mu - (2e + 3)^2))
        setInt64(divisor, (index + 1) * (index + 2));
        muMinusOddSquare(f1, mu, 2 * index + 1);
        muMinusOddSquare(f2, mu, 2 * index + 3);
        break;
      case Series::I:
      case Series::K:  // / k * (mu - (2k - 1)^2)
        setInt64(divisor, index);
        muMinusOddSquare(f1, mu, 2 * index - 1);
        break;
    }
    bigFloatDiv(term, term, divisor);
    if (stepTwo) bigFloatMul(f1, f1, f2);
    bigFloatMul(term, term, f1);
    if (bigFloatCompareAbs(term, previous) > 0) {
      bigFloatAssign(result, sum);
      return false;
    }
    bigFloatAssignGrow(previous, term);
  }
}

// The integer part of |v| as an int; the caller keeps it below 2^31.
std::int32_t integerPartOfMagnitude(const BigFloat& v) {
  BigInt t;
  bigFloatToBigInt(t, bigFloatAbs(v));
  std::int32_t n = 0;
  bigIntToInt(n, t);
  return n;
}

// m + floor(floor(sqrt(k)) / 32), the square root taken in double and truncated.
std::int32_t recurrenceLimbs(std::int32_t m, std::int64_t k) {
  const std::int64_t root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(k)));
  return static_cast<std::int32_t>(m + root / 32);
}

// The power series of J (minus = true) or I; loss = log2 of the largest term over the
// sum.
void ascendingSeries(BigFloat& result, const BigFloat& nu, const BigFloat& x, bool minus, std::int64_t& loss) {
  static BigFloat NU, X, z, sum, term, next, divisor, p, G;
  bigFloatAssignGrow(NU, nu);
  bigFloatAssignGrow(X, x);
  const std::int32_t m = workingLimbs;
  PrecisionGuard guard(besselGuardLimbs(m));
  std::int64_t largest = 0;  // floor(log2) of the first term, 1
  if (!bigFloatIsZero(X) && bigFloatFloorLog2Wide(X) < -(std::int64_t{1} << 29)) {
    // x*x would leave the exponent range; the second term is below 2^-2^30.
    setInt64(sum, 1);
  } else {
    // z = -+((x * x) / 4)
    bigFloatMul(z, X, X);
    bigFloatDivDouble(z, z, 4.0);
    if (minus) z.mantissa.size = -z.mantissa.size;
    setInt64(sum, 0);
    setInt64(term, 1);
    for (std::int32_t k = 1;; ++k) {
      bigFloatAdd(next, sum, term);
      if (bigFloatCompare(next, sum) == 0) break;
      bigFloatAssignGrow(sum, next);
      bigFloatMul(term, term, z);
      // k * (nu + k)
      bigFloatAddDouble(divisor, NU, static_cast<double>(k));
      doubleMulBigFloat(divisor, static_cast<double>(k), divisor);
      bigFloatDiv(term, term, divisor);
      if (!bigFloatIsZero(term)) {
        const std::int64_t e = bigFloatFloorLog2Wide(term);
        if (e > largest) largest = e;
      }
    }
  }
  loss = bigFloatIsZero(sum) ? largest + 32 * static_cast<std::int64_t>(workingLimbs)
                             : largest - bigFloatFloorLog2Wide(sum);
  if (bigFloatIsZero(NU)) {
    setInt64(p, 1);
  } else {
    bigFloatDivDouble(p, X, 2.0);
    // A power beyond the exponent range leaves p unwritten; 0 then stands for it
    // rather than x/2.
    if (!bigFloatPow(p, p, NU)) setInt64(p, 0);
  }
  bigFloatMul(result, p, sum);
  bigFloatAddDouble(G, NU, 1.0);
  gammaFunction(G, G);
  workingLimbs = m;
  bigFloatDiv(result, result, G);
}

// log2 |J| sqrt(pi x / 2): how far a large-argument value lies below its envelope.
double belowEnvelope(const BigFloat& value, const BigFloat& x) {
  if (bigFloatIsZero(value)) return -1e18;
  return bigFloatLog2Estimate(value) + 0.5 * (bigFloatLog2Estimate(x) + 0.6514961294723187);  // log2(pi/2)
}

}  // namespace

std::int32_t besselGuardLimbs(std::int32_t m) {
  const std::int64_t bits = 32 * static_cast<std::int64_t>(m);
  std::int32_t b = 0;
  for (std::int64_t v = bits; v > 0; v >>= 1) ++b;
  return static_cast<std::int32_t>(m + 1 + b / 32);
}

bool hankelP(BigFloat& result, const BigFloat& nu, const BigFloat& x) {
  return asymptoticSum(result, nu, x, Series::P);
}

bool hankelQ(BigFloat& result, const BigFloat& nu, const BigFloat& x) {
  return asymptoticSum(result, nu, x, Series::Q);
}

bool besselIAsymptoticSeries(BigFloat& result, const BigFloat& nu, const BigFloat& x) {
  return asymptoticSum(result, nu, x, Series::I);
}

bool besselKAsymptoticSeries(BigFloat& result, const BigFloat& nu, const BigFloat& x) {
  return asymptoticSum(result, nu, x, Series::K);
}

// Method: Hankel's expansion J = sqrt(2/(pi x)) (P cos chi - Q sin chi); the error of
// the truncated sums is below their smallest term, about e^(-2x) of the first.
bool besselJLargeArgument(BigFloat& result, const BigFloat& nu, const BigFloat& x) {
  const BigFloat pi = bigFloatPiValue();
  BigFloat c, s;
  besselHankelPhase(c, s, nu, x);
  BigFloat P, Q;
  bool flag = hankelP(P, nu, x);
  const bool flagQ = hankelQ(Q, nu, x);
  flag = flag && flagQ;
  const BigFloat value = bigFloatSqrtValue(2.0 / (x * pi)) * ((P * c) - (Q * s));
  bigFloatAssign(result, value);
  return flag;
}

bool besselResultRepresentable(BesselKind kind, const BigFloat& nu, const BigFloat& x, bool spherical) {
  if (bigFloatIsZero(x)) return true;
  constexpr double kLimit = 2147483648.0 - 16777216.0;  // 2^31 - 2^24
  constexpr double kLog2E = 1.4426950408889634;
  const double lx = bigFloatLog2Estimate(x);
  double v = 0;
  if (!bigFloatIsZero(nu)) {
    if (bigFloatLog2Estimate(nu) > 40.0) return false;
    bigFloatToDouble(v, nu);
  }
  if (v < 0.0 && v == std::floor(v)) v = -v;  // F_-n = +-F_n
  const double a = std::fabs(v);
  // the leading power of the series, (x/2)^a
  const double power = a * (lx - 1.0);
  if (lx < 6.0 && std::fabs(power) > kLimit) return false;
  double size = 0;  // log2 |F|
  const bool first = kind == BesselKind::J || kind == BesselKind::I;
  const double xd = lx < 40.0 ? std::exp2(lx) : 1e12;
  if (kind == BesselKind::I || kind == BesselKind::K) {
    if (xd > a * a + 1.0 && xd > 1.0) {
      const double e = (kind == BesselKind::I ? xd : -xd) * kLog2E;
      size = e - 0.5 * (lx + 2.651496129472319);  // log2(2 pi)
      if (std::fabs(size) > kLimit || std::fabs(e) > kLimit) return false;
    }
  }
  if (lx < 0.0 || xd * xd < a + 1.0) {
    if (first) {
      // (x/2)^nu / Gamma(nu + 1); a negative non-integer order grows like (x/2)^-|nu|
      size = v * (lx - 1.0) - std::lgamma(v + 1.0) * kLog2E;
    } else if (a == 0.0) {
      size = std::log2(std::fabs(lx) + 2.0);
    } else {
      size = a * (1.0 - lx) + std::lgamma(a) * kLog2E;
    }
    if (std::fabs(size) > kLimit) return false;
  }
  if (spherical && std::fabs(size - 0.5 * lx) > kLimit) return false;
  return true;
}

BesselRecurrence::BesselRecurrence(const BigFloat& b, const BigFloat& c) {
  bigFloatAssign(value_[0], b);
  bigFloatAssign(value_[1], c);
}

const BigFloat& besselDoubleConstant(double d) {
  // the same value that the operators with a double operand form on every call
  static const BigFloat one(1.0), two(2.0);
  if (d == 1.0) return one;
  return two;
}

void BesselRecurrence::step(const BigFloat& a, const BigFloat& x, bool plus) {
  BigFloat& next = value_[(first_ + 2) % 3];
  bigFloatMul(scratch_, besselDoubleConstant(2.0), a);
  bigFloatMul(scratch_, scratch_, b());
  bigFloatDiv(scratch_, scratch_, x);
  if (plus) {
    bigFloatAdd(next, scratch_, c());
  } else {
    bigFloatSub(next, scratch_, c());
  }
  // the new value becomes b, the old b becomes c
  first_ = (first_ + 2) % 3;
}

bool besselUpwardFromOrdersZeroAndOne(BigFloat& result, std::int32_t n, const BigFloat& x,
                                      bool (*start)(BigFloat&, const BigFloat&, const BigFloat&), bool plus) {
  BigFloat a, b;
  bool flag = start(a, BigFloat(0), x);
  if (n == 0) {
    bigFloatAssign(result, a);
    return flag;
  }
  const bool flagB = start(b, BigFloat(1), x);
  flag = flag && flagB;
  BesselRecurrence r(b, a);
  BigFloat order(std::int32_t{1});
  for (std::int32_t k = 1; k < n; ++k) {
    r.step(order, x, plus);
    bigFloatAdd(order, order, besselDoubleConstant(1.0));
  }
  bigFloatAssign(result, r.b());
  return flag;
}

namespace {
bool absoluteAccuracy = false;
}  // namespace

BesselAbsoluteAccuracy::BesselAbsoluteAccuracy() : saved_(absoluteAccuracy) { absoluteAccuracy = true; }
BesselAbsoluteAccuracy::~BesselAbsoluteAccuracy() { absoluteAccuracy = saved_; }
bool BesselAbsoluteAccuracy::active() { return absoluteAccuracy; }

std::int64_t besselShownBits(std::int32_t m) {
  // 32 m bits hold 32 m log10(2) digits; 3.3219... bits a digit.
  double digits = outputDigits;
  const double held = 32.0 * m * 0.30102999566398120;
  if (digits > held) digits = held;
  return static_cast<std::int64_t>(std::ceil(digits * 3.3219280948873623)) + 12;
}

std::int64_t besselSpareBits(std::int32_t limbs, std::int32_t m) {
  return 32 * static_cast<std::int64_t>(limbs) - besselShownBits(m) - 16;
}

std::int32_t besselLossLimbs(std::int64_t loss, std::int32_t limbs, std::int32_t m) {
  const std::int64_t spare = besselSpareBits(limbs, m);
  if (loss <= spare) return 0;
  const std::int64_t more = (loss - spare + 31) / 32 + 1;
  return more > (std::int64_t{1} << 24) ? (1 << 24) : static_cast<std::int32_t>(more);
}

// Method: the phase formed at the precision in force has an absolute error near
// |chi| 2^-32L, and the reduction of the sine and cosine, made with pi at that
// precision, adds as much; so that form is kept while log2|chi| fits the spare bits.
// Beyond, chi and its reduction r = chi - 2 pi round(chi / 2 pi) are formed with
// log2|chi| + 40 more bits, so r is right to the full precision before it is rounded.
void besselHankelPhase(BigFloat& cosChi, BigFloat& sinChi, const BigFloat& nu, const BigFloat& x) {
  const std::int32_t L = workingLimbs;
  std::int64_t size = bigFloatFloorLog2Wide(x);
  if (!bigFloatIsZero(nu)) {
    const std::int64_t sizeNu = bigFloatFloorLog2Wide(nu) + 1;
    if (sizeNu > size) size = sizeNu;
  }
  if (size < 0) size = 0;
  if (size + 2 <= besselSpareBits(L, L)) {
    const BigFloat chi = x - ((nu / 2.0 + 0.25) * bigFloatPiValue());
    cosChi = bigFloatCosValue(chi);
    sinChi = bigFloatSinValue(chi);
    return;
  }
  BigFloat r;
  {
    PrecisionGuard wide(static_cast<std::int32_t>(L + (size + 40) / 32 + 1));
    const BigFloat pi = bigFloatPiValue();
    const BigFloat chi = x - ((nu / 2.0 + 0.25) * pi);
    const BigFloat twoPi = pi * 2.0;
    const BigFloat k = bigFloatFloorValue((chi / twoPi) + 0.5);
    r = chi - (k * twoPi);
  }
  bigFloatRoundToPrecision(r);
  cosChi = bigFloatCosValue(r);
  sinChi = bigFloatSinValue(r);
}

void besselJSeries(BigFloat& result, const BigFloat& nu, const BigFloat& x) {
  std::int64_t loss = 0;
  ascendingSeries(result, nu, x, true, loss);
}

void besselJSeries(BigFloat& result, const BigFloat& nu, const BigFloat& x, std::int64_t& loss) {
  ascendingSeries(result, nu, x, true, loss);
}

void besselISeries(BigFloat& result, const BigFloat& nu, const BigFloat& x) {
  std::int64_t loss = 0;
  ascendingSeries(result, nu, x, false, loss);
}

void besselISeries(BigFloat& result, const BigFloat& nu, const BigFloat& x, std::int64_t& loss) {
  ascendingSeries(result, nu, x, false, loss);
}

namespace {

// One large-argument branch of besselJ for v, X >= 40 (v >= 0 or a negative
// non-integer), at its precision plus `more` limbs.
bool largeArgumentBranch(BigFloat& e, const BigFloat& v, const BigFloat& X, std::int32_t m, std::int32_t more,
                         BigFloat* below = nullptr) {
  bool flag = true;
  std::int32_t n = integerPartOfMagnitude(v);
  if (v < 0.0) {
    BigFloat a = 1.0 - (bigFloatAbs(v) - BigFloat(n));
    const std::int64_t steps = static_cast<std::int64_t>(n) + 1;
    workingLimbs = recurrenceLimbs(m, steps) + more;
    BigFloat c, b;
    flag = besselJLargeArgument(c, a, X);
    const bool flagB = besselJLargeArgument(b, a + 1.0, X);
    flag = flag && flagB;
    BesselRecurrence r(c, b);  // r.b() = J_a, r.c() = J_(a+1)
    for (std::int64_t i = 0; i < steps; ++i) {
      r.step(a, X, false);
      bigFloatSub(a, a, besselDoubleConstant(1.0));
    }
    e = r.b();
    return flag;
  }
  BigFloat a = v - BigFloat(n);
  workingLimbs = recurrenceLimbs(m, n) + more;
  if (below == nullptr && (n == 0 || n == 1)) return besselJLargeArgument(e, v, X);
  BigFloat c, b;
  flag = besselJLargeArgument(c, a, X);
  const bool flagB = besselJLargeArgument(b, a + 1.0, X);
  flag = flag && flagB;
  BesselRecurrence r(b, c);
  for (std::int32_t i = 0; i < n - 1; ++i) {
    bigFloatAdd(a, a, besselDoubleConstant(1.0));
    r.step(a, X, false);
  }
  e = r.b();
  if (below != nullptr) *below = r.c();
  return flag;
}

// Debye's leading form of ln J_nu(x) for nu > x > 0, the factor (1 - z^2)^(-1/4) that
// grows without bound at the turning point held to nu^(1/6).
double debyeLnJ(double nu, double x) {
  const double z = x / nu, w = std::sqrt(std::fmax(0.0, 1.0 - z * z));
  double lead = nu * (w + std::log(z / (1.0 + w))) - 0.5 * std::log(2.0 * 3.141592653589793 * nu);
  return lead + std::fmin(-0.25 * std::log(std::fmax(w * w, 1e-300)), std::log(nu) / 6.0);
}

// The same of ln I_nu(x).
double debyeLnI(double nu, double x) {
  const double z = x / nu, w = std::sqrt(1.0 + z * z);
  return nu * (w + std::log(z / (1.0 + w))) - 0.5 * std::log(2.0 * 3.141592653589793 * nu) - 0.25 * std::log(w * w);
}

// Bits that the power series of J_v(x), v > x, loses: log2 (I_v(x) / J_v(x)).
std::int64_t seriesLossEstimate(double v, double x) {
  const double bits = (debyeLnI(v, x) - debyeLnJ(v, x)) * 1.4426950408889634;
  return bits > 0 ? static_cast<std::int64_t>(bits) + 8 : 0;
}

// Method: J_v(x) for v > x >= 40 by Miller's downward recurrence, stable above the
// turning point where J is the minimal solution: from f_(N+1) = 0, f_N = 1, N - v
// chosen by Debye's form so that J_N / J_v lies 32L + 40 bits down, to the orders
// v0 - 1 and v0 = the largest order below x of v's fractional part, then scaled by
// J at whichever of those two is larger (their zeros interlace), from the large-argument
// branch. At m + 2 limbs plus the growth of the upward recurrence there.
bool millerBranch(BigFloat& e, const BigFloat& v, const BigFloat& X, std::int32_t m) {
  double vd = 0, xd = 0;
  bigFloatToDouble(vd, v);
  bigFloatToDouble(xd, X);
  const std::int32_t n = integerPartOfMagnitude(v);
  const BigFloat frac = v - BigFloat(n);
  double fd = 0;
  bigFloatToDouble(fd, frac);
  const std::int32_t j0 = static_cast<std::int32_t>(std::floor(xd - fd));  // a + j0 <= x
  BigFloat J0, J1;                                                         // J_(a+j0), J_(a+j0-1)
  bool flag = largeArgumentBranch(J0, frac + BigFloat(j0), X, m, 1, &J1);
  const std::int32_t L = workingLimbs + 1;
  const double target = -(32.0 * L + 40.0) * 0.6931471805599453;
  const double lnJv = debyeLnJ(vd, xd);
  std::int64_t tail = 16;
  while (tail < (std::int64_t{1} << 26) && debyeLnJ(vd + static_cast<double>(tail), xd) - lnJv > target) tail *= 2;
  workingLimbs = L;
  const std::int64_t top = static_cast<std::int64_t>(n) + tail;
  BigFloat f1;                             // f at order k + 1
  BigFloat f = BigFloat(std::int32_t{1});  // f at order k
  BigFloat atV, atJ0, atJ1;
  BigFloat order = frac + BigFloat(static_cast<double>(top));
  for (std::int64_t k = top; k >= j0; --k) {
    if (k == n) atV = f;
    if (k == j0) atJ0 = f;
    // f_(k-1) = (2 (a + k) / x) f_k - f_(k+1)
    BigFloat d = (((2.0 * order) * f) / X) - f1;
    f1 = f;
    f = d;
    order = order - 1.0;
  }
  atJ1 = f;
  if (bigFloatCompareAbs(J0, J1) >= 0) {
    e = (atV / atJ0) * J0;
  } else {
    e = (atV / atJ1) * J1;
  }
  return flag;
}

// The power series at `limbs`, run again with the limbs that its cancellation asks
// for; false when they pass the budget (the last value kept). A sum that cancelled to
// its rounding noise understates the loss, so each rerun at least doubles the limbs.
bool guardedSeries(BigFloat& e, const BigFloat& v, const BigFloat& X, std::int32_t limbs, std::int32_t m) {
  std::int64_t loss = 0;
  std::int32_t L = limbs;
  workingLimbs = L;
  besselJSeries(e, v, X, loss);
  for (;;) {
    std::int32_t more = besselLossLimbs(loss, L, m);
    if (more == 0) return true;
    if (loss >= 32 * static_cast<std::int64_t>(L) - 64 && more < L) more = L;
    if (L + more - limbs > besselGuardBudget) return false;
    L += more;
    workingLimbs = L;
    besselJSeries(e, v, X, loss);
  }
}

// Whether P and Q at x >= 40, whose smallest terms lie near e^-2x, fall short of the
// digits shown at m.
bool hankelFallsShort(const BigFloat& X, std::int32_t m) {
  if (bigFloatLog2Estimate(X) > 20.0) return false;
  double xd = 0;
  bigFloatToDouble(xd, X);
  return 2.0 * 1.4426950408889634 * xd < static_cast<double>(besselShownBits(m) + 16);
}

}  // namespace

// Method: the Part's branches at their own precision (but the power series from x = 40
// on where P and Q cannot reach the digits shown); the result is then checked for the
// bits that the branch lost (the cancellation of the power series, or the depth of a
// large-argument value below its envelope near a zero) and recomputed with that many
// more limbs when the digits shown would not survive it.
bool besselJ(BigFloat& result, const BigFloat& nu, const BigFloat& x) {
  BigFloat v = nu;
  const std::int32_t m = workingLimbs;
  PrecisionGuard guard(besselGuardLimbs(m));
  const std::int32_t g = workingLimbs;
  bool flag = true;

  std::int32_t n = 0;
  const bool integerOrder = bigFloatToIntExact(n, v);
  if (x.mantissa.size < 0 && !integerOrder) return false;
  // J_n(-x) = (-1)^n J_n(x) for an integer n.
  const bool negateForX = x.mantissa.size < 0 && (n % 2 != 0);
  const BigFloat X = bigFloatAbs(x);

  if (bigFloatIsZero(X)) {
    setInt64(result, bigFloatIsZero(v) ? 1 : 0);
    return true;
  }
  bool signFix = false;
  if (integerOrder && n <= 0) {
    v = -v;
    signFix = true;
  }

  BigFloat e;
  if (X < static_cast<double>(besselJSeriesLimit)) {
    flag = guardedSeries(e, v, X, g, m);
  } else if (v >= 0.0 && integerPartOfMagnitude(v) >= 2 && v > X) {
    double vd = 0, xd = 0;
    bigFloatToDouble(vd, v);
    bigFloatToDouble(xd, X);
    const std::int64_t loss = seriesLossEstimate(vd, xd);
    if (besselLossLimbs(loss, m + 3, m) == 0) {
      flag = guardedSeries(e, v, X, m + 3, m);
    } else if (loss <= 32 * static_cast<std::int64_t>(m + 3)) {
      flag = guardedSeries(e, v, X, m + 3 + besselLossLimbs(loss, m + 3, m), m);
    } else {
      flag = millerBranch(e, v, X, m);
    }
  } else if (hankelFallsShort(X, m)) {
    // P and Q hold about 2 log2(e) x bits, short of the digits shown: the power series
    // with its loss, about log2(e) x bits, made up.
    double xd = 0;
    bigFloatToDouble(xd, X);
    const std::int64_t loss = static_cast<std::int64_t>(xd * 1.4426950408889634) + 8;
    flag = guardedSeries(e, v, X, g + besselLossLimbs(loss, g, m), m);
  } else {
    flag = largeArgumentBranch(e, v, X, m, 0);
    const std::int32_t L = workingLimbs;
    double below = BesselAbsoluteAccuracy::active() ? 0.0 : -belowEnvelope(e, X);
    if (below < 0) below = 0;
    const std::int32_t more = besselLossLimbs(static_cast<std::int64_t>(below) + 2, L, m);
    if (more > besselGuardBudget) {
      flag = false;
    } else if (more > 0) {
      flag = largeArgumentBranch(e, v, X, m, more);
    }
  }
  n = integerPartOfMagnitude(v);
  if (signFix && n % 2 != 0) e.mantissa.size = -e.mantissa.size;
  if (negateForX) e.mantissa.size = -e.mantissa.size;
  bigFloatAssign(result, e);
  return flag;
}

bool sphericalBesselJ(BigFloat& result, const BigFloat& n, const BigFloat& x) {
  if (x.mantissa.size < 0) return false;
  if (bigFloatIsZero(x)) {
    setInt64(result, bigFloatIsZero(n) ? 1 : 0);
    return true;
  }
  BigFloat t;
  const bool flag = besselJ(t, n + 0.5, x);
  const BigFloat value = t * bigFloatSqrtValue(bigFloatPiValue() / (2.0 * x));
  bigFloatAssign(result, value);
  return flag;
}
