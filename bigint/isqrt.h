// The two methods behind bigIntSqrt, for tests that hold one against the other.
#pragma once

#include "bigint/bigint.h"

// dest = floor(sqrt(n)) by Newton's iteration from n >> floor(bits / 2), capped at
// 10000 steps; n > 0. The method bigIntSqrt uses from 2^64 up to
// bigIntSqrtRecursiveLimbs limbs (and the reference for the others).
void bigIntSqrtNewton(BigInt& dest, const BigInt& n);

// s = floor(sqrt(n)) and r = n - s^2 by the recursive square root with remainder
// (the root of the top half gives the top half of the root, a division the next
// bits); n >= 0. The method bigIntSqrt uses from bigIntSqrtRecursiveLimbs on.
void bigIntSqrtRem(BigInt& s, BigInt& r, const BigInt& n);
