#include "complex/laguerre.h"

#include <cstdint>

#include "bigfloat/operators.h"
#include "complex/complex_functions.h"
#include "bigfloat/powers.h"

namespace {

bool isZero(const Complex& z) { return bigFloatIsZero(z.re) && bigFloatIsZero(z.im); }

// Both parts equal by the library's comparison at the working precision.
bool samePoint(const Complex& a, const Complex& b) {
  return bigFloatCompare(a.re, b.re) == 0 && bigFloatCompare(a.im, b.im) == 0;
}

// The stopping tolerance is at least 2^(kToleranceSlackBits - 32 (m - 1)) for m
// working limbs: a few bits above the rounding of a value that fills its top limb
// with a single bit, so that the iteration stops where the values stop improving.
constexpr std::int32_t kToleranceSlackBits = 4;

}  // namespace

// The carry s is the next quotient coefficient, and t saves a[k] before it is overwritten. For x^2
// - 3x + 2 and r = 1, s runs 1, -2, 0: the array becomes -2, 1, 0, which is x - 2, and the last s
// is the dropped remainder.
void polyDeflate(Complex* a, std::int32_t& n, const Complex& r) {
  if (n <= 0) return;
  const Complex root(r);  // r may be one of the coefficients
  Complex s(a[n]);
  Complex t;
  a[n] = Complex();
  for (std::int32_t k = n - 1; k >= 0; --k) {
    t = a[k];
    a[k] = s;
    complexMultiply(s, s, root);
    complexAdd(s, s, t);
  }
  n -= 1;
}

void polyEval(Complex& value, const Complex* a, std::int32_t n, const Complex& x) {
  if (n < 0) {
    value = Complex();
    return;
  }
  // The copy and the late write to value let value and x be the same object.
  const Complex point(x);
  Complex p(a[n]);
  for (std::int32_t k = n - 1; k >= 0; --k) {
    complexMultiply(p, p, point);
    complexAdd(p, p, a[k]);
  }
  value = static_cast<Complex&&>(p);
}

void polyEvalWithDerivatives(Complex& p, Complex& d, Complex& e, const Complex* a, std::int32_t n, const Complex& x) {
  const Complex point(x);
  Complex pv;
  Complex dv;
  Complex ev;
  if (n >= 0) pv = a[n];
  for (std::int32_t k = n - 1; k >= 0; --k) {
    complexMultiply(ev, ev, point);
    complexAdd(ev, ev, dv);
    complexMultiply(dv, dv, point);
    complexAdd(dv, dv, pv);
    complexMultiply(pv, pv, point);
    complexAdd(pv, pv, a[k]);
  }
  complexAdd(ev, ev, ev);
  p = static_cast<Complex&&>(pv);
  d = static_cast<Complex&&>(dv);
  e = static_cast<Complex&&>(ev);
}

std::int64_t laguerreIterationCap(std::int32_t n) {
  const std::int64_t m = n;
  return 5 * m + (m * m) / 2 + 400;
}

bool laguerreRoot(const Complex* a, std::int32_t n, Complex& x, const BigFloat& factor) {
  const std::int64_t maxit = laguerreIterationCap(n);

  // tol = 10^(-8m) / 100 for m working limbs (b = 32m bits, 10^(-b/4)), but not
  // below what the values carry: a number of m limbs may hold only 32(m - 1) + 1
  // bits, and P(x) is then known only to about 2^-(32(m - 1)) of the bound.
  const std::int32_t bits = 32 * workingLimbs;
  BigFloat tol;
  bigFloatPowIntChecked(tol, BigFloat(10), -(bits / 4));
  bigFloatDivDouble(tol, tol, 10.0);
  bigFloatDivDouble(tol, tol, 10.0);
  const BigFloat carried = bigFloatPowerOfTwoValue(kToleranceSlackBits - 32 * (workingLimbs - 1));
  if (tol < carried) tol = carried;

  if (n <= 0) return false;
  if (isZero(a[0])) {
    x = Complex();
    return true;
  }

  const BigFloat r(factor);
  const BigFloat degree(n);
  const BigFloat degreeLess1(n - 1);
  const Complex degreeC(degree, BigFloat());

  Complex b;
  Complex d;
  Complex f;
  Complex g;
  Complex g2;
  Complex h;
  Complex sq;
  Complex gp;
  Complex gm;
  Complex dx;
  Complex x1;
  Complex t;
  BigFloat err;
  BigFloat abx;
  BigFloat absB;
  for (std::int64_t iter = 1; iter <= maxit; ++iter) {
    // One Horner pass: b = P(x), d = P'(x), f = P''(x)/2, and the bound err on the
    // rounding error of b.
    b = a[n];
    err = complexAbs(b);
    d = Complex();
    f = Complex();
    abx = complexAbs(x);
    for (std::int32_t j = n - 1; j >= 0; --j) {
      complexMultiply(f, f, x);
      complexAdd(f, f, d);
      complexMultiply(d, d, x);
      complexAdd(d, d, b);
      complexMultiply(b, b, x);
      complexAdd(b, b, a[j]);
      bigFloatMul(err, abx, err);
      bigFloatAdd(err, err, complexAbs(b));
    }
    bigFloatMul(err, err, tol);
    absB = complexAbs(b);
    if (bigFloatCompare(absB, err) <= 0) return true;

    // |b| > err >= 0, so b is not zero here.
    complexDivide(g, d, b);
    complexMultiply(g2, g, g);
    complexDivide(t, f, b);
    complexMultiply(t, r, t);
    complexSub(h, g2, t);

    complexMultiply(t, h, degree);
    complexSub(t, t, g2);
    complexMultiply(t, t, degreeLess1);
    complexSqrt(sq, t);

    complexAdd(gp, g, sq);
    complexSub(gm, g, sq);
    if (bigFloatCompare(complexAbs(gp), complexAbs(gm)) < 0) gp = gm;

    // A zero gp (P' = P'' = 0 at a point that is no root) gives no step: refused,
    // so that the unchanged x is not taken for a root.
    if (isZero(gp)) return false;
    complexDivide(dx, degreeC, gp);
    complexSub(x1, x, dx);
    if (samePoint(x1, x)) return true;
    x = x1;
  }
  return false;
}
