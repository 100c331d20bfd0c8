#include "complex/jacobi.h"

#include <cstdint>

#include "bigfloat/operators.h"
#include "bigfloat/sqrt.h"

void jacobiEigen(BigFloat* const* a, BigFloat* const* v, std::int32_t n, const BigFloat& eps) {
  if (n < 2 || a == nullptr || v == nullptr || a == v) return;
  for (std::int32_t i = 0; i < n; ++i) {
    if (a[i] == nullptr || v[i] == nullptr) return;
  }
  // eps may be an entry of a or v: keep its value before anything is written.
  const BigFloat limit(eps);
  const BigFloat zero;
  if (!(limit > zero)) return;

  const BigFloat one(1);
  const BigFloat two(2);
  const BigFloat minusOne(-1);

  for (std::int32_t i = 0; i < n; ++i) {
    for (std::int32_t j = 0; j < n; ++j) v[i][j] = i == j ? one : zero;
  }

  // Frobenius norm from the upper triangle: the diagonal squares, then twice each
  // off-diagonal square, row by row.
  BigFloat j2;
  for (std::int32_t i = 0; i < n; ++i) j2 = j2 + a[i][i] * a[i][i];
  for (std::int32_t i = 0; i < n; ++i) {
    for (std::int32_t j = i + 1; j < n; ++j) j2 = j2 + (two * a[i][j]) * a[i][j];
  }
  if (bigFloatIsZero(j2)) return;
  const BigFloat norm = bigFloatSqrtValue(j2);
  for (std::int32_t i = 0; i < n; ++i) {
    for (std::int32_t j = i; j < n; ++j) a[i][j] = a[i][j] / norm;
  }

  for (;;) {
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
    if (g < limit) break;

    // The rotation's sine t and cosine h. A truncated square root may leave |s2|
    // a rounding above 1; the square root of the negative 1 - s2^2 is then 0.
    const BigFloat u = bigFloatAbs(a[k][l]);
    const BigFloat o = (a[k][k] - a[l][l]) / two;
    const BigFloat& d = o > zero ? one : minusOne;
    const BigFloat s2 = (d * u) / bigFloatSqrtValue(u * u + o * o);
    const BigFloat t = s2 / bigFloatSqrtValue(two * (one + bigFloatSqrtValue(one - s2 * s2)));
    const BigFloat h = bigFloatSqrtValue(one - t * t);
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

  for (std::int32_t i = 0; i < n; ++i) a[i][i] = a[i][i] * norm;
}
