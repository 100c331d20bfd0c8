// ln(x!) = ln Gamma(x + 1) of a real BigFloat x >= 0, and the decimal text of x! made
// from it without forming x! itself.
//
// Up to x = 10^7 the logarithm of the Gamma function, with guard bits for the distance
// to the zeros at x = 0 and x = 1 and the first-order forms -gamma x and
// (1 - gamma)(x - 1) once that distance lies below the working precision. Above,
// Stirling's series at two guard limbs,
//   ln Gamma(z) = (z - 1/2) ln z - z + ln(2 pi)/2 + sum over h >= 1 of
//                 B(2h) / ((2h-1)(2h) z^(2h-1)),  z = x + 1,
// with the Bernoulli numbers from a private table filled on the first use at the
// precision then in force, and filled again only by a call at a higher precision. The
// correction sum stops when a term leaves the sum unchanged, after at most 500 terms;
// above z = 10^10000 it is skipped unless the working precision carries more than
// 2 log2 z bits. None of these routines is re-entrant.
#ifndef TESSAN_SPECIAL_LN_FACTORIAL_H
#define TESSAN_SPECIAL_LN_FACTORIAL_H

#include "bigfloat/bigfloat.h"

// dest = ln(x!). True with dest = 0 for x = 0 and x = 1. False with dest = 0 for x < 0
// and for x > 9 * 10^10000000. For x <= 10^7 ln(Gamma(x + 1)), true. Above, Stirling's
// series, stored with its two guard limbs (the next operation rounds it); false when
// 500 correction terms did not settle the sum (dest keeps that value).
bool lnFactorial(BigFloat& dest, const BigFloat& x);
// ln(x!) by value; the flag is dropped.
BigFloat lnFactorialValue(const BigFloat& x);

// A new text from checkedMalloc, released by the caller with checkedFree: "0" for
// x < 0 and "1" for x = 0 and x = 1 (flag not written); otherwise the form of
// bigFloatExpToDecimalString of ln(x!), with flag = the flag of lnFactorial.
char* factorialText(const BigFloat& x, bool& flag);

#endif
