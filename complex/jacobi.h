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
// The sweep has no cap: each rotation sets the pivot to exactly 0 and rotates the
// other off-diagonal entries among themselves, and the rounding is relative to
// those entries, so the off-diagonal mass shrinks by about the pivot's square at
// every rotation (at least 1/N of it, N = n (n - 1) / 2) and reaches any eps far
// enough inside the exponent range, converging quadratically at the end. (Near the
// bottom of the range, products wrap as they do everywhere in the library.)
//
// Accuracy: the cosine of the double angle is taken as sqrt(1 - s2^2), so when the
// diagonal difference of a pivot's rows is far below the pivot, the rotation's angle
// keeps only the bits that their ratio leaves, down to half the working precision,
// and A v = lambda v holds to that. The rotations stay orthogonal (V^T V = I) and
// the trace is kept to the working precision.
//
// Nothing is written for n = 1, for an eps that is not positive, for n < 1, a null
// array or row, or a and v the same array. A zero matrix is left unchanged with v
// the identity. Not re-entrant.
void jacobiEigen(BigFloat* const* a, BigFloat* const* v, std::int32_t n, const BigFloat& eps);
