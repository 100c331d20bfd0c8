// Zeros of the Bessel functions J_nu and Y_nu of real order near a starting guess, by
// Newton's method.
//
// The search runs at one limb more than the working precision m (the Bessel routines
// add their own guard on top) and stops when a correction is below 2^-(b + 4) of the
// corrected x, b = besselShownBits(m) (the digits shown, in bits), and both values of F
// that made it came with a true flag. The derivative comes from
// F'_nu(x) = (nu / x) F_nu(x) - F_(nu+1)(x), valid for J and Y alike, so each correction
// costs two evaluations of F. When the 101st correction is not small enough the search
// ends with false. A result is stored at m + 1 limbs, unrounded.
//
// Neither routine is re-entrant.
#pragma once

#include "bigfloat/bigfloat.h"

// result = the zero of J_nu that Newton's method reaches from guess (> 0).
//  - true: the last correction was small and F's flags true; result = the corrected x.
//  - false, result not written: the derivative at some x was exactly 0, or the guess
//    is not positive.
//  - false, result written: the 101st correction was not small (result = that x),
//    or a correction gave x <= 0 (result = that x).
// nu and guess are read only; result is written last, so it may be either.
bool besselJZero(BigFloat& result, const BigFloat& nu, const BigFloat& guess);

// The same for Y_nu.
bool besselYZero(BigFloat& result, const BigFloat& nu, const BigFloat& guess);
