// RationalPolynomial arithmetic: sums, products, long division, the forms with a
// Rational operand, derivative, primitive part, gcd, reduction modulo an integer,
// the highest-multiplicity factor by Yun's method, and powers.
//
// Every result is built in a local polynomial and moved into the destination at the
// end, so a destination may be any operand.
#include <cstdint>

#include "bigint/allocator.h"
#include "bigint/bigint.h"
#include "bigint/integer_functions.h"
#include "bigint/modular.h"
#include "exact/rational.h"
#include "exact/rational_polynomial.h"

namespace {

// The default constructor yields the zero polynomial, so its array is released to reach degree -1.
// The arithmetic functions return or assign this value when an operand is no polynomial.
RationalPolynomial noPolynomial() {
  RationalPolynomial p;
  ratPolyRelease(p);
  return p;
}

// Every coefficient up to the degree is zero (the zero polynomial once stripped).
bool isZeroPolynomial(const RationalPolynomial& p) {
  // Looks at every entry, so it also works on a polynomial that was not stripped. For degree -1
  // the loop does not run and the result is false: no polynomial is not zero.
  for (std::int32_t i = 0; i <= p.degree; ++i) {
    if (p.coeffs[i].num.size != 0) return false;
  }
  return p.degree >= 0;
}

// The size is tested first, so the limb is read only when there is one; -1 has size -1 and does
// not count as one.
bool isOne(const BigInt& x) { return x.size == 1 && x.limbs[0] == 1; }

// a + b or a - b.
void addOrSub(RationalPolynomial& dest, const RationalPolynomial& a, const RationalPolynomial& b, bool subtract) {
  if (a.degree < 0 || b.degree < 0) {
    dest = noPolynomial();
    return;
  }
  const std::int32_t low = a.degree < b.degree ? a.degree : b.degree;
  const std::int32_t high = a.degree < b.degree ? b.degree : a.degree;
  RationalPolynomial r;
  ratPolyAllocate(r, high);
  for (std::int32_t i = 0; i <= low; ++i) {
    if (subtract) {
      rationalSub(r.coeffs[i], a.coeffs[i], b.coeffs[i]);
    } else {
      rationalAdd(r.coeffs[i], a.coeffs[i], b.coeffs[i]);
    }
  }
  // Above the shorter operand's degree only the longer one has entries, so they are copied, and
  // negated when they come from b in a subtraction. For (1 + x) - x^2, low is 1 and high is 2, and
  // entry 2 becomes -1.
  for (std::int32_t i = low + 1; i <= high; ++i) {
    if (a.degree > low) {
      r.coeffs[i] = a.coeffs[i];
    } else {
      r.coeffs[i] = b.coeffs[i];
      if (subtract) r.coeffs[i].num.size = -r.coeffs[i].num.size;
    }
  }
  // Leading terms can cancel: (1 + x) - (2 + x) is built with degree 1 and drops to the constant
  // -1.
  ratPolyNormalize(r);
  dest = static_cast<RationalPolynomial&&>(r);
}

// Every coefficient multiplied (or divided) by q, then stripped.
void scale(RationalPolynomial& dest, const RationalPolynomial& p, const Rational& q, bool divide) {
  if (p.degree < 0) {
    dest = noPolynomial();
    return;
  }
  // The work is done on a copy, so q may even refer to one of p's own coefficients: it keeps its
  // value until the final move.
  RationalPolynomial r(p);
  for (std::int32_t i = 0; i <= r.degree; ++i) {
    if (divide) {
      rationalDiv(r.coeffs[i], r.coeffs[i], q);
    } else {
      rationalMul(r.coeffs[i], r.coeffs[i], q);
    }
  }
  // Needed when multiplying by 0, which zeroes every entry and must bring the degree down to 0.
  ratPolyNormalize(r);
  dest = static_cast<RationalPolynomial&&>(r);
}

}  // namespace

// ---- sums, products, division ----------------------------------------------------------------

void ratPolyAdd(RationalPolynomial& dest, const RationalPolynomial& a, const RationalPolynomial& b) {
  addOrSub(dest, a, b, false);
}

void ratPolySub(RationalPolynomial& dest, const RationalPolynomial& a, const RationalPolynomial& b) {
  addOrSub(dest, a, b, true);
}

void ratPolyMul(RationalPolynomial& dest, const RationalPolynomial& a, const RationalPolynomial& b) {
  if (a.degree < 0 || b.degree < 0) {
    dest = noPolynomial();
    return;
  }
  // Added in 64 bits, since two 32-bit degrees can sum past INT32_MAX; such a product is refused
  // before the allocation.
  const std::int64_t degree = static_cast<std::int64_t>(a.degree) + b.degree;
  if (degree > INT32_MAX) outOfMemory();
  RationalPolynomial r;
  ratPolyAllocate(r, static_cast<std::int32_t>(degree));
  Rational term;
  for (std::int32_t i = 0; i <= a.degree; ++i) {
    for (std::int32_t j = 0; j <= b.degree; ++j) {
      rationalMul(term, a.coeffs[i], b.coeffs[j]);
      // The sums can build up in place because ratPolyAllocate starts every entry at 0/1. For (1 +
      // x)(1 - x), entry 1 receives -1 and then 1 and ends at 0.
      rationalAdd(r.coeffs[i + j], r.coeffs[i + j], term);
    }
  }
  // Multiplying the zero polynomial by 1 + x allocates degree 1 with two zeros; stripping restores
  // degree 0.
  ratPolyNormalize(r);
  dest = static_cast<RationalPolynomial&&>(r);
}

void ratPolyDivMod(RationalPolynomial& q, RationalPolynomial& r, const RationalPolynomial& a,
                   const RationalPolynomial& b) {
  if (a.degree < 0 || b.degree < 0) {
    q = noPolynomial();
    r = noPolynomial();
    return;
  }
  // Working on copies lets q or r be the same object as a or b, which ratPolyGcd relies on. The
  // copies are stripped because the inputs may have a zero leading coefficient, for example after
  // ratPolyReduceMod, and the division below needs a true leading one.
  RationalPolynomial num(a);
  RationalPolynomial div(b);
  ratPolyNormalize(num);
  ratPolyNormalize(div);
  const std::int32_t dA = num.degree;
  const std::int32_t dB = div.degree;
  RationalPolynomial quo;
  RationalPolynomial rem;
  // The quotient keeps its initial zero and the whole dividend becomes the remainder.
  if (dA < dB) {
    rem = static_cast<RationalPolynomial&&>(num);
  } else if (dB == 0) {
    // A constant divisor has its own branch because the loop below ends when the remainder's
    // degree falls under dB, and stripping stops at degree 0, so with dB = 0 it would not end.
    // Here the remainder stays zero, and a zero constant leaves the quotient zero too.
    const Rational& c = div.coeffs[0];
    if (!!c) {
      ratPolyAllocate(quo, dA);
      for (std::int32_t i = 0; i <= dA; ++i) rationalDiv(quo.coeffs[i], num.coeffs[i], c);
    }
  } else {
    ratPolyAllocate(quo, dA - dB);
    rem = static_cast<RationalPolynomial&&>(num);
    const Rational& lead = div.coeffs[dB];
    Rational s;
    Rational t;
    // Each pass cancels the top term of rem. For x^2 - 1 by x - 1: top is 2, s is 1 and k is 1, so
    // quo gains x and rem becomes x - 1; then s is 1 and k is 0, quo becomes x + 1 and rem is 0.
    // Its degree, 0, is below dB and the loop ends.
    while (rem.degree >= dB) {
      const std::int32_t top = rem.degree;
      rationalDiv(s, rem.coeffs[top], lead);
      const std::int32_t k = top - dB;
      rationalAdd(quo.coeffs[k], quo.coeffs[k], s);
      for (std::int32_t j = top; j >= k; --j) {
        rationalMul(t, s, div.coeffs[j - k]);
        rationalSub(rem.coeffs[j], rem.coeffs[j], t);
      }
      // The top coefficient is now exactly zero for valid coefficients; setting it
      // so keeps the loop finite for coefficients with a zero denominator too.
      rem.coeffs[top] = Rational();
      // The degree may fall by more than one when lower terms cancel as well; the quotient entries
      // passed over keep their initial 0.
      ratPolyNormalize(rem);
    }
  }
  // Both results are finished before either destination is written, so q and r may overlap the
  // operands; they must be two different objects, or the second move would replace the quotient.
  q = static_cast<RationalPolynomial&&>(quo);
  r = static_cast<RationalPolynomial&&>(rem);
}

void ratPolyQuotient(RationalPolynomial& dest, const RationalPolynomial& a, const RationalPolynomial& b) {
  RationalPolynomial rem;
  ratPolyDivMod(dest, rem, a, b);
}

// ---- forms with a Rational operand ---------------------------------------------------------

void ratPolyAddRational(RationalPolynomial& dest, const RationalPolynomial& p, const Rational& q) {
  RationalPolynomial r(p);
  // Changing the constant term cannot lower the degree, so no stripping is needed. No polynomial
  // passes through as the copy of itself.
  if (r.degree >= 0) rationalAdd(r.coeffs[0], r.coeffs[0], q);
  dest = static_cast<RationalPolynomial&&>(r);
}

void ratPolySubRational(RationalPolynomial& dest, const RationalPolynomial& p, const Rational& q) {
  RationalPolynomial r(p);
  if (r.degree >= 0) rationalSub(r.coeffs[0], r.coeffs[0], q);
  dest = static_cast<RationalPolynomial&&>(r);
}

void ratPolyMulRational(RationalPolynomial& dest, const RationalPolynomial& p, const Rational& q) {
  scale(dest, p, q, false);
}

void ratPolyDivRational(RationalPolynomial& dest, const RationalPolynomial& p, const Rational& q) {
  // The degree is tested so that no polynomial divided by zero still goes to scale and comes out
  // as no polynomial, not as zero.
  if (p.degree >= 0 && !q) {
    dest = RationalPolynomial();
    return;
  }
  scale(dest, p, q, true);
}

void rationalAddRatPoly(RationalPolynomial& dest, const Rational& q, const RationalPolynomial& p) {
  ratPolyAddRational(dest, p, q);
}

void rationalSubRatPoly(RationalPolynomial& dest, const Rational& q, const RationalPolynomial& p) {
  // Computed as -(p - q): for 3 - (1 + x) the difference is -2 + x and the negation gives 2 - x.
  // No polynomial passes through both steps unchanged.
  RationalPolynomial r;
  ratPolySubRational(r, p, q);
  dest = -r;
}

void rationalMulRatPoly(RationalPolynomial& dest, const Rational& q, const RationalPolynomial& p) {
  ratPolyMulRational(dest, p, q);
}

void rationalDivRatPoly(RationalPolynomial& dest, const Rational& q, const RationalPolynomial& p) {
  if (p.degree < 0) {
    dest = noPolynomial();
    return;
  }
  RationalPolynomial r;
  // r starts as zero, so a zero constant or a p of higher degree leaves the zero polynomial.
  if (p.degree == 0 && !!p.coeffs[0]) rationalDiv(r.coeffs[0], q, p.coeffs[0]);
  dest = static_cast<RationalPolynomial&&>(r);
}

// ---- derivative, primitive part, gcd ------------------------------------------------------------

RationalPolynomial ratPolyDerivative(const RationalPolynomial& p) {
  if (p.degree < 0) return noPolynomial();
  RationalPolynomial r;
  // A constant returns early because the allocation below would otherwise ask for degree -1.
  if (p.degree == 0) return r;
  ratPolyAllocate(r, p.degree - 1);
  // The term of x^i moves down one place, multiplied by i: 1 + 3x^2 gives entry 0 = 1 * 0 and
  // entry 1 = 2 * 3 = 6.
  for (std::int32_t i = 1; i <= p.degree; ++i) rationalMul(r.coeffs[i - 1], i, p.coeffs[i]);
  ratPolyNormalize(r);
  return r;
}

void ratPolyPrimitivePart(RationalPolynomial& dest, const RationalPolynomial& p) {
  if (p.degree < 0) {
    dest = noPolynomial();
    return;
  }
  RationalPolynomial r(p);
  ratPolyNormalize(r);
  // Clear the denominators with their product.
  BigInt d(1);
  // The product may be larger than the least common multiple, but the excess is a common factor
  // that the content division removes. For 1/2 + 3/4 x, d is 8, the coefficients become 4 and 6,
  // their gcd is 2, and the result is 2 + 3x.
  for (std::int32_t i = 0; i <= r.degree; ++i) bigIntMul(d, d, r.coeffs[i].den);
  // Every denominator divides d, so each coefficient is now an integer over 1. The steps below
  // depend on this: they change the numerators alone.
  for (std::int32_t i = 0; i <= r.degree; ++i) rationalMul(r.coeffs[i], r.coeffs[i], d);
  if (r.degree == 0) {
    if (!!r.coeffs[0]) r.coeffs[0] = Rational(1);
  } else {
    // The content: the gcd of the numerators, stopping once it is 1.
    BigInt g;
    // Entry 1 exists because the degree is at least 1 in this branch. Zero numerators in between
    // do not disturb the gcd.
    bigIntGcd(g, r.coeffs[0].num, r.coeffs[1].num);
    for (std::int32_t i = 2; i <= r.degree && !isOne(g); ++i) bigIntGcd(g, g, r.coeffs[i].num);
    if (g.size > 0 && !isOne(g)) {
      for (std::int32_t i = 0; i <= r.degree; ++i) bigIntDiv(r.coeffs[i].num, r.coeffs[i].num, g);
    }
    // The sign is fixed last, by the leading coefficient: 4 - 2x becomes 2 - x after the division
    // and then -2 + x.
    if (r.coeffs[r.degree].num.size < 0) {
      for (std::int32_t i = 0; i <= r.degree; ++i) r.coeffs[i].num.size = -r.coeffs[i].num.size;
    }
  }
  dest = static_cast<RationalPolynomial&&>(r);
}

RationalPolynomial ratPolyPrimitivePartValue(const RationalPolynomial& p) {
  RationalPolynomial r;
  ratPolyPrimitivePart(r, p);
  return r;
}

RationalPolynomial ratPolyGcd(const RationalPolynomial& a, const RationalPolynomial& b) {
  if (a.degree < 0 || b.degree < 0) return noPolynomial();
  // Euclid's algorithm: every remainder has a lower degree than its divisor.
  RationalPolynomial p(a.degree >= b.degree ? a : b);
  // r gets the operand of lower degree, so the first division already makes progress; with equal
  // degrees it is b.
  RationalPolynomial r(a.degree >= b.degree ? b : a);
  RationalPolynomial q;
  while (!isZeroPolynomial(r)) {
    // p is both the dividend and the destination of the remainder, so after this call it holds p
    // mod r. The three moves then swap p and r, making the old divisor the next dividend. For x^2
    // - 1 and x - 1 the remainder is 0, p becomes x - 1 and the loop ends.
    ratPolyDivMod(q, p, p, r);
    RationalPolynomial t(static_cast<RationalPolynomial&&>(p));
    p = static_cast<RationalPolynomial&&>(r);
    r = static_cast<RationalPolynomial&&>(t);
  }
  // The content and sign are cleared once, at the end; the last non-zero remainder is fixed only
  // up to a constant factor. A non-zero constant here becomes 1, meaning no common factor.
  return ratPolyPrimitivePartValue(p);
}

RationalPolynomial ratPolyPrimitiveRemainder(const RationalPolynomial& a, const RationalPolynomial& b) {
  RationalPolynomial q;
  RationalPolynomial r;
  ratPolyDivMod(q, r, a, b);
  // The result is therefore a constant multiple of the true remainder, with integer coefficients.
  // A remainder by a non-zero constant or by the zero polynomial is zero.
  return ratPolyPrimitivePartValue(r);
}

RationalPolynomial ratPolyReduceMod(const RationalPolynomial& p, const BigInt& m) {
  // The primitive part has denominators of 1, so reducing the numerators alone is enough.
  RationalPolynomial r = ratPolyPrimitivePartValue(p);
  for (std::int32_t i = 0; i <= r.degree; ++i) {
    if (m.size == 0) {
      r.coeffs[i].num = BigInt();
    } else {
      bigIntMod(r.coeffs[i].num, r.coeffs[i].num, m);
    }
  }
  // Not stripped: reducing 1 + 2x modulo 2 returns the coefficients 1, 0 with degree 1. Code that
  // reads the leading coefficient must call ratPolyNormalize first.
  return r;
}

// ---- highest-multiplicity factor -----------------------------------------------------------

void ratPolyHighestMultiplicityFactor(RationalPolynomial& dest, const RationalPolynomial& p) {
  if (p.degree <= 1) return;
  // Yun's method: with p = a1 a2^2 ... ak^k, the i-th pass divides out a_i; the
  // last non-trivial gcd is a_k. There are at most deg p passes, since k <= deg p;
  // the cap only guards operands whose coefficients have a zero denominator.
  RationalPolynomial dp = ratPolyDerivative(p);
  RationalPolynomial a = ratPolyGcd(p, dp);
  RationalPolynomial b;
  RationalPolynomial c;
  RationalPolynomial d;
  // Dividing by gcd(p, p') leaves each distinct factor once in b. For p = x^3 + x^2 = x^2 (x + 1):
  // p' = 3x^2 + 2x, a = x, b = x^2 + x, c = 3x + 2 and d = c - b' = x + 1.
  ratPolyQuotient(b, p, a);
  ratPolyQuotient(c, dp, a);
  ratPolySub(d, c, ratPolyDerivative(b));
  for (std::int32_t pass = 0; b.degree > 0 && pass < p.degree; ++pass) {
    // Continuing that example, the first pass gives a = x + 1, b = x and d = 0; the second gives a
    // = gcd(x, 0) = x and b = 1. The loop stops with a = x, the factor of multiplicity 2. When a
    // multiplicity has no factor, a is 1 and b stays as it was.
    a = ratPolyGcd(b, d);
    // The order matters: the new b is needed for its derivative in the last step, while c is made
    // from the old d before d is replaced.
    ratPolyQuotient(b, b, a);
    ratPolyQuotient(c, d, a);
    ratPolySub(d, c, ratPolyDerivative(b));
  }
  ratPolyPrimitivePart(dest, a);
}

RationalPolynomial ratPolyHighestMultiplicityFactorValue(const RationalPolynomial& p) {
  // r starts as the zero polynomial, which is what remains when the call returns without writing.
  RationalPolynomial r;
  ratPolyHighestMultiplicityFactor(r, p);
  return r;
}

// ---- powers -----------------------------------------------------------------------------------

namespace {

// s = reduce(x) for the power routines: the primitive remainder modulo m, or x itself.
void reduceStep(RationalPolynomial& s, const RationalPolynomial* m) {
  if (m != nullptr) s = ratPolyPrimitiveRemainder(s, *m);
}

void power(RationalPolynomial& dest, const RationalPolynomial& p, std::int32_t n, const RationalPolynomial* m) {
  if (p.degree < 0 || (m != nullptr && m->degree < 0)) {
    dest = noPolynomial();
    return;
  }
  RationalPolynomial s;
  if (n < 0) {
    // s is still the zero polynomial from its constructor; it becomes 1 just below.
    dest = s;
    return;
  }
  s.coeffs[0] = Rational(1);
  if (n == 0) {
    // Even 1 is reduced: modulo a constant m the remainder is zero, so the result is then zero and
    // not 1.
    reduceStep(s, m);
    dest = static_cast<RationalPolynomial&&>(s);
    return;
  }
  RationalPolynomial q(p);
  // Stripping first lets a p with zero leading entries but a constant value take the exact
  // constant branch.
  ratPolyNormalize(q);
  if (q.degree == 0) {
    // A constant is raised exactly (c^n; for an integer c that is its numerator's power).
    rationalPow(s.coeffs[0], q.coeffs[0], n);
    // With a modulus the exact power does not survive: the primitive remainder of a non-zero
    // constant by an m of degree 1 or more is 1.
    reduceStep(s, m);
    dest = static_cast<RationalPolynomial&&>(s);
    return;
  }
  const RationalPolynomial r = ratPolyPrimitivePartValue(q);
  // Bit 30 is the highest value bit of a positive int32_t. n is at least 1 here, so the search for
  // the top set bit stops at bit 0 at the latest.
  std::int32_t bit = 30;
  while (((n >> bit) & 1) == 0) --bit;
  for (; bit >= 0; --bit) {
    // For n = 5, binary 101, s starts at 1 and goes 1, r at bit 2, then r^2 at bit 1, then r^4 and
    // r^5 at bit 0. Passing s three times works because ratPolyMul builds its result in a local.
    ratPolyMul(s, s, s);
    reduceStep(s, m);
    if (((n >> bit) & 1) != 0) {
      ratPolyMul(s, s, r);
      // Reducing after each product keeps the degree of s below that of a non-constant m, so the
      // next squaring stays small.
      reduceStep(s, m);
    }
  }
  // dest is written last, so it may be the same object as p or as the modulus.
  dest = static_cast<RationalPolynomial&&>(s);
}

}  // namespace

void ratPolyPow(RationalPolynomial& dest, const RationalPolynomial& p, std::int32_t n) { power(dest, p, n, nullptr); }

RationalPolynomial ratPolyPowValue(const RationalPolynomial& p, std::int32_t n) {
  RationalPolynomial r;
  ratPolyPow(r, p, n);
  return r;
}

void ratPolyPowMod(RationalPolynomial& dest, const RationalPolynomial& p, std::int32_t n, const RationalPolynomial& m) {
  power(dest, p, n, &m);
}

RationalPolynomial ratPolyPowModValue(const RationalPolynomial& p, std::int32_t n, const RationalPolynomial& m) {
  RationalPolynomial r;
  ratPolyPowMod(r, p, n, m);
  return r;
}

// ---- operators ------------------------------------------------------------------------------------

#define TESSAN_RATPOLY_BINARY(OP, FN, LEFT, RIGHT)  \
  RationalPolynomial operator OP(LEFT a, RIGHT b) { \
    RationalPolynomial r;                           \
    FN(r, a, b);                                    \
    return r;                                       \
  }

// Each line defines one operator from the macro, passing the operands to the core function in
// written order. The mixed forms need a line for each order, since q - p and q / p differ from p -
// q and p / q.
TESSAN_RATPOLY_BINARY(+, ratPolyAdd, const RationalPolynomial&, const RationalPolynomial&)
TESSAN_RATPOLY_BINARY(-, ratPolySub, const RationalPolynomial&, const RationalPolynomial&)
TESSAN_RATPOLY_BINARY(*, ratPolyMul, const RationalPolynomial&, const RationalPolynomial&)
TESSAN_RATPOLY_BINARY(/, ratPolyQuotient, const RationalPolynomial&, const RationalPolynomial&)
TESSAN_RATPOLY_BINARY(+, ratPolyAddRational, const RationalPolynomial&, const Rational&)
TESSAN_RATPOLY_BINARY(-, ratPolySubRational, const RationalPolynomial&, const Rational&)
TESSAN_RATPOLY_BINARY(*, ratPolyMulRational, const RationalPolynomial&, const Rational&)
TESSAN_RATPOLY_BINARY(/, ratPolyDivRational, const RationalPolynomial&, const Rational&)
TESSAN_RATPOLY_BINARY(+, rationalAddRatPoly, const Rational&, const RationalPolynomial&)
TESSAN_RATPOLY_BINARY(-, rationalSubRatPoly, const Rational&, const RationalPolynomial&)
TESSAN_RATPOLY_BINARY(*, rationalMulRatPoly, const Rational&, const RationalPolynomial&)
TESSAN_RATPOLY_BINARY(/, rationalDivRatPoly, const Rational&, const RationalPolynomial&)

#undef TESSAN_RATPOLY_BINARY
