// The Gamma function of a complex argument.
//
// On the real axis (imaginary part exactly 0) the real Gamma function answers, so
// the poles 0, -1, -2, ... give 0. A negative real part goes through the reflection
// Gamma(z) = pi / (Gamma(1 - z) sin(pi z)); every other point takes Spouge's
// approximation with the parameter a = trunc((D - log10 D) 659/526 - 0.5) + 1 for
// D = outputDigits, so the number of terms follows the digits shown, not the working
// precision; where the digits ask for more than the sum's precision can carry
// through its cancellation, a is cut to what the working precision carries and the
// sum is given the limbs its cancellation needs. Below abs(z) = 2^-16 the value is
// Gamma(1 + z) / z, since z - 1 and 1 - z would drop z's bits; where Re(1 - z) lies
// within 2^-32 of its size from an integer n, the reflection's sine is taken as
// (-1)^n sin(pi (1 - z - n)), the difference exact. Destination first;
// the destination may be the argument. False, with result unwritten, where a power
// or exponential inside lies above the exponent range (then so does the value or
// its reflection's divisor). None of these routines is re-entrant.
#pragma once

#include <cstdint>

#include "complex/complex.h"

// result = Gamma(z).
bool complexGamma(Complex& result, const Complex& z);
Complex complexGammaValue(const Complex& z);

// result = Gamma(z) = S(w) (w + a)^(w + 1/2) e^(-(w + a)) with w = z - 1, computed at
// one limb above the working precision; the result keeps that limb.
bool spougeGamma(Complex& result, const Complex& z);

// result = sqrt(2 pi) + sum over k = 1 .. a - 1 of c_k / (w + k),
// c_k = (-1)^(k-1) (a - k)^(k - 1/2) e^(a - k) / (k - 1)!, everything computed at
// floor(7P/5) limbs for the working precision P and left at that precision. A term
// whose divisor w + k is zero counts as 0.
void spougeSum(Complex& result, const Complex& w, std::int32_t a);
Complex spougeSumValue(const Complex& w, std::int32_t a);
