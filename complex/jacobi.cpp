#include "complex/jacobi.h"

#include <cstdint>

#include "bigfloat/operators.h"
#include "bigfloat/sqrt.h"
#include "bigfloat/exponent_range.h"

namespace {

// Entries whose binary exponents lie beyond this bound are scaled by a power of two
// before they are squared, so that the squares stay inside the 32-bit exponent range.
constexpr std::int64_t kSquareSafeLog2 = std::int64_t{1} << 29;

// The rotations are bounded by kRotationsPerPairAndBit times n (n - 1) / 2 times the
// working precision in bits and a guard: each rotation removes at least 1/N of the
// off-diagonal mass (N pairs), and the convergence is quadratic at the end, so a
// sweep that reaches eps does so far within that bound.
constexpr std::int64_t kRotationsPerPairAndBit = 8;
constexpr std::int64_t kRotationGuardBits = 64;

// sqrt(1 - x^2) cancels when abs(x) is near 1: from this many lost bits on, the
// cosine of the double angle is taken as abs(o) / sqrt(u^2 + o^2) instead.
constexpr std::int64_t kLostBitsLimit = 16;

std::int64_t log2Of(const BigFloat& x) { return bigFloatFloorLog2Wide(x); }

bool extreme(const BigFloat& x) {
  if (bigFloatIsZero(x)) return false;
  const std::int64_t e = log2Of(x);
  return e > kSquareSafeLog2 || e < -kSquareSafeLog2;
}

// x * 2^n, exact.
BigFloat scaled(const BigFloat& x, std::int64_t n) {
  BigFloat r(x);
  if (!bigFloatIsZero(r)) bigFloatMulPow2(r, static_cast<std::int32_t>(n));
  return r;
}

// x * x, or 0 where the square lies so far below 1 (2^-(32P + 128)) that 1 - x^2
// rounds to 1 anyway: the square itself could leave the exponent range.
BigFloat squareBesideOne(const BigFloat& x) {
  if (bigFloatIsZero(x) || log2Of(x) < -(16 * static_cast<std::int64_t>(workingLimbs) + 64)) return BigFloat();
  return x * x;
}

// sqrt(u^2 + o^2); parts at the ends of the exponent range are scaled first, and a
// part far below the other (more than the working precision and a guard) is left out.
BigFloat hypotenuse(const BigFloat& u, const BigFloat& o) {
  if (!extreme(u) && !extreme(o)) return bigFloatSqrtValue(u * u + o * o);
  const std::int64_t eu = bigFloatIsZero(u) ? INT64_MIN / 4 : log2Of(u);
  const std::int64_t eo = bigFloatIsZero(o) ? INT64_MIN / 4 : log2Of(o);
  const std::int64_t top = eu > eo ? eu : eo;
  const std::int64_t reach = 32 * static_cast<std::int64_t>(workingLimbs) + 64;
  const BigFloat us = eu < top - reach ? BigFloat() : scaled(u, -top);
  const BigFloat os = eo < top - reach ? BigFloat() : scaled(o, -top);
  return scaled(bigFloatSqrtValue(us * us + os * os), top);
}

}  // namespace

bool jacobiEigen(BigFloat* const* a, BigFloat* const* v, std::int32_t n, const BigFloat& eps) {
  if (n < 2 || a == nullptr || v == nullptr || a == v) return false;
  for (std::int32_t i = 0; i < n; ++i) {
    if (a[i] == nullptr || v[i] == nullptr) return false;
  }
  // eps may be an entry of a or v: keep its value before anything is written.
  const BigFloat limit(eps);
  const BigFloat zero;
  if (!(limit > zero)) return false;

  const BigFloat one(1);
  const BigFloat two(2);
  const BigFloat minusOne(-1);

  for (std::int32_t i = 0; i < n; ++i) {
    for (std::int32_t j = 0; j < n; ++j) v[i][j] = i == j ? one : zero;
  }

  // Entries at the ends of the exponent range: the norm is taken of the matrix scaled
  // by 2^-s (exactly), s the largest binary exponent, and J = J' 2^s; an entry that
  // far below the largest is 0 beside the norm.
  bool scaleNorm = false;
  std::int64_t s = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    for (std::int32_t j = i; j < n; ++j) {
      if (bigFloatIsZero(a[i][j])) continue;
      if (extreme(a[i][j])) scaleNorm = true;
      if (s == 0 || log2Of(a[i][j]) > s) s = log2Of(a[i][j]);
    }
  }
  if (!scaleNorm) s = 0;
  const std::int64_t reach = 32 * static_cast<std::int64_t>(workingLimbs) + 64;
  const auto entry = [&](std::int32_t i, std::int32_t j) -> BigFloat {
    if (!scaleNorm) return a[i][j];
    if (bigFloatIsZero(a[i][j]) || log2Of(a[i][j]) < s - reach) return BigFloat();
    return scaled(a[i][j], -s);
  };

  // Frobenius norm from the upper triangle: the diagonal squares, then twice each
  // off-diagonal square, row by row.
  BigFloat j2;
  for (std::int32_t i = 0; i < n; ++i) {
    const BigFloat x = entry(i, i);
    j2 = j2 + x * x;
  }
  for (std::int32_t i = 0; i < n; ++i) {
    for (std::int32_t j = i + 1; j < n; ++j) {
      const BigFloat x = entry(i, j);
      j2 = j2 + (two * x) * x;
    }
  }
  if (bigFloatIsZero(j2)) return true;
  const BigFloat norm = bigFloatSqrtValue(j2);
  for (std::int32_t i = 0; i < n; ++i) {
    for (std::int32_t j = i; j < n; ++j) a[i][j] = entry(i, j) / norm;
  }

  const std::int64_t pairs = static_cast<std::int64_t>(n) * (n - 1) / 2;
  const std::int64_t cap =
      kRotationsPerPairAndBit * pairs * (32 * static_cast<std::int64_t>(workingLimbs) + kRotationGuardBits);
  bool converged = false;
  for (std::int64_t rotation = 0; rotation <= cap; ++rotation) {
    // Pivot: the first entry of largest magnitude in row order.
    std::int32_t k = 0;
    std::int32_t l = 1;
    BigFloat g = bigFloatAbs(a[0][1]);
    for (std::int32_t i = 0; i + 1 < n; ++i) {
      for (std::int32_t j = i + 1; j < n; ++j) {
        if (bigFloatCompareAbs(a[i][j], g) > 0) {
          k = i;
          l = j;
          g = bigFloatAbs(a[i][j]);
        }
      }
    }
    if (g < limit) {
      converged = true;
      break;
    }

    // The rotation's sine t and cosine h. A truncated square root may leave |s2|
    // a rounding above 1; the square root of the negative 1 - s2^2 is then 0.
    const BigFloat u = bigFloatAbs(a[k][l]);
    const BigFloat o = (a[k][k] - a[l][l]) / two;
    const BigFloat& d = o > zero ? one : minusOne;
    const BigFloat r = hypotenuse(u, o);
    const BigFloat s2 = (d * u) / r;
    // cos 2 theta: sqrt(1 - s2^2), or abs(o) / r where that cancels (o far below u).
    const BigFloat oneLessS2 = one - squareBesideOne(s2);
    const BigFloat c2 = bigFloatIsZero(oneLessS2) || log2Of(oneLessS2) < -kLostBitsLimit ? bigFloatAbs(o) / r
                                                                                         : bigFloatSqrtValue(oneLessS2);
    const BigFloat t = s2 / bigFloatSqrtValue(two * (one + c2));
    const BigFloat h = bigFloatSqrtValue(one - squareBesideOne(t));
    const BigFloat m = a[k][l] / g;
    const BigFloat mt = m * t;

    const BigFloat diagK = a[k][k];
    const BigFloat diagL = a[l][l];
    const BigFloat shift = ((diagL - diagK) * t) * t;
    const BigFloat f = ((two * g) * h) * t;
    a[k][k] = (diagK + shift) + f;
    a[l][l] = (diagL - shift) - f;
    a[k][l] = zero;

    for (std::int32_t i = 0; i < n; ++i) {
      if (i == k || i == l) continue;
      BigFloat& x = i < k ? a[i][k] : a[k][i];
      BigFloat& y = i < l ? a[i][l] : a[l][i];
      const BigFloat oldX = x;
      x = (h * oldX) + (mt * y);
      y = (h * y) - (mt * oldX);
    }
    for (std::int32_t i = 0; i < n; ++i) {
      const BigFloat oldX = v[i][k];
      v[i][k] = (h * oldX) + (mt * v[i][l]);
      v[i][l] = (h * v[i][l]) - (mt * oldX);
    }
  }

  for (std::int32_t i = 0; i < n; ++i) a[i][i] = scaled(a[i][i] * norm, s);
  return converged;
}
