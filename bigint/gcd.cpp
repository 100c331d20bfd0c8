// Greatest common divisor.
#include <utility>

#include "bigint/integer_functions.h"

// Euclid's algorithm on the magnitudes: (p, q) -> (q, p mod q) until q is 0.
void bigIntGcd(BigInt& dest, const BigInt& a, const BigInt& b) {
  static BigInt p, q, r, quotient;
  bigIntAssignGrow(p, a);
  if (p.size < 0) p.size = -p.size;
  bigIntAssignGrow(q, b);
  if (q.size < 0) q.size = -q.size;
  while (q.size != 0) {
    bigIntDivMod(quotient, r, p, q);
    std::swap(p, q);  // p = q
    std::swap(q, r);  // q = r
  }
  bigIntAssign(dest, p);
}

BigInt bigIntGcdValue(const BigInt& a, const BigInt& b) {
  BigInt r;
  bigIntGcd(r, a, b);
  return r;
}
