// Zeros of the Bessel functions J_nu and Y_nu of real order near a starting guess, by
// Newton's method.
//
// The search runs at one limb more than the working precision m (the Bessel routines
// add their own guard on top) and stops when |F_nu(x)| < 10^-d, d being the output
// digits: the tolerance follows the digits shown, not the working precision. The
// derivative comes from F'_nu(x) = (nu / x) F_nu(x) - F_(nu+1)(x), valid for J and Y
// alike, so each correction costs two evaluations of F. The value is tested at the
// guess and after each of the first 100 corrections; the 101st correction ends the
// search with false. A result is stored at m + 1 limbs, unrounded.
//
// Neither routine is re-entrant.
#pragma once

#include "bigfloat/bigfloat.h"

// result = the zero of J_nu that Newton's method reaches from guess (> 0).
//  - true: |J_nu(x)| fell below the tolerance at x; result = x.
//  - false, result not written: the derivative at some x was exactly 0, or the guess
//    is not positive.
//  - false, result written: the 101st correction was needed (result = that 101st x),
//    or a correction gave x <= 0 (result = that x).
// nu and guess are read only; result is written last, so it may be either.
bool besselJZero(BigFloat& result, const BigFloat& nu, const BigFloat& guess);

// The same for Y_nu.
bool besselYZero(BigFloat& result, const BigFloat& nu, const BigFloat& guess);
