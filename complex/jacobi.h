// Eigenvalues and eigenvectors of a real symmetric matrix by the classical Jacobi
// method: plane rotations, each annihilating the off-diagonal entry of largest
// magnitude, at the working precision in force.
#pragma once

#include <cstdint>

#include "bigfloat/bigfloat.h"

// a and v are arrays of n row pointers, each row n BigFloats, owned by the caller.
// Only the upper triangle of a (diagonal included) is read and written; its strictly
// lower triangle is never touched. v is written in full.
//
// The matrix is first divided by its Frobenius norm J; rotations are made until the
// largest off-diagonal entry of the normalised matrix is below eps in magnitude.
// Then the diagonal is multiplied back by J: it holds the eigenvalues, in no
// particular order, and column j of v is the eigenvector of a[j][j]. The
// off-diagonal entries of the upper triangle stay divided by J.
//
// Each rotation sets the pivot to exactly 0 and rotates the other off-diagonal
// entries among themselves, with rounding relative to those entries, so the
// off-diagonal mass shrinks by about the pivot's square at every rotation (at least
// 1/N of it, N = n (n - 1) / 2) and reaches any eps inside the exponent range,
// quadratically at the end. The rotations are still bounded, by 8 N (32 P + 64) for
// P working limbs; reaching the bound gives false.
//
// A matrix with entries at the ends of the exponent range (beyond 2^(+-2^29)) has its
// norm taken after an exact scaling by a power of two, so that the squares do not
// leave the range; the same holds for the hypotenuse of each rotation.
//
// Accuracy: the cosine of the double angle is sqrt(1 - s2^2), and abs(o) / sqrt(u^2
// + o^2) where that would cancel more than 16 bits (a diagonal difference o far below
// the pivot u), so A v = lambda v holds to about the working precision. The rotations
// stay orthogonal (V^T V = I) and the trace is kept to the working precision.
//
// True when every off-diagonal entry of the normalised matrix is below eps, also for
// a zero matrix (left unchanged, v the identity). False, with nothing written, for
// n < 2, an eps that is not positive, a null array or row, or a and v the same array;
// false after the rotation bound, with the diagonal multiplied back. Not re-entrant.
bool jacobiEigen(BigFloat* const* a, BigFloat* const* v, std::int32_t n, const BigFloat& eps);
