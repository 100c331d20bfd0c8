// Kernels of the complex polynomial root solver: division by (x - r), evaluation by
// Horner's scheme with and without the first two derivatives, and Laguerre's
// iteration for one root from a given start point.
//
// A polynomial of degree n is an array a of n + 1 Complex coefficients, a[k] for x^k.
// Every step is a Complex operation at the working precision in force; nothing here
// changes the working precision. Out arguments come first and may not alias the
// coefficient array. None of these routines is re-entrant.
#pragma once

#include <cstdint>

#include "bigfloat/bigfloat.h"
#include "complex/complex.h"

// For n > 0: a[0 .. n-1] become the quotient P(x) / (x - r) by synthetic division
// from the top, a[n] becomes 0 and n is lowered by 1; the remainder P(r) is dropped.
// n <= 0 leaves everything as it is.
void polyDeflate(Complex* a, std::int32_t& n, const Complex& r);

// value = P(x) by Horner's scheme from a[n] down.
void polyEval(Complex& value, const Complex* a, std::int32_t n, const Complex& x);

// p = P(x), d = P'(x), e = P''(x) from one Horner pass (e accumulated as P''/2 and
// doubled at the end). The three outputs must be distinct objects.
void polyEvalWithDerivatives(Complex& p, Complex& d, Complex& e, const Complex* a, std::int32_t n, const Complex& x);

// The iteration cap of laguerreRoot for degree n: 5n + floor(n^2 / 2) + 400, formed
// in 64 bits so that no degree overflows it.
std::int64_t laguerreIterationCap(std::int32_t n);

// Laguerre's iteration from the start point x with the factor R in
// H = G^2 - R P''/(2P) (R = 2 is the classical method):
//   x <- x - n / (G +- sqrt((n - 1)(n H - G^2))), the sign giving the larger modulus.
// It stops with true when |P(x)| is at most the rounding-error bound of the Horner
// pass (the running bound sum |x|^k |b_k| times 10^-(8m+2) for m working limbs, or
// times 2^(4 - 32(m - 1)) where that is larger: the bits an m-limb value is sure to
// carry), when a step leaves x unchanged, or at once with x = 0 when a[0] is zero.
// A point where the step's divisor G +- sqrt(...) is zero (P' = P'' = 0, as for
// x^3 + 1 at 0) gives false: no step is taken, and the point is no root. After
// laguerreIterationCap(n) steps without either test met it gives false, x holding the
// last iterate. n <= 0 gives false.
bool laguerreRoot(const Complex* a, std::int32_t n, Complex& x, const BigFloat& factor);
