#include "special/hypergeometric.h"

#include "bigfloat/decimal_in.h"
#include "bigfloat/conversions.h"

namespace {

void setZero(BigFloat& x) {
  x.mantissa.size = 0;
  bigIntResize(x.mantissa);
  x.exponent = 0;
}

// x = k exactly: one limb, exponent 0 (k > 0). The buffer only grows.
void setSmallInteger(BigFloat& x, std::int32_t k) {
  x.mantissa.size = 1;
  bigIntReserve(x.mantissa);
  x.mantissa.limbs[0] = static_cast<std::uint32_t>(k);
  x.exponent = 0;
}

const BigFloat& constantOne() {
  static BigFloat one;
  if (one.mantissa.size == 0) bigFloatFromInt(one, 1);
  return one;
}

// dest = (q + k) - 1, two roundings, with k and 1 exact.
void shiftedFactor(BigFloat& dest, const BigFloat& q, const BigFloat& k) {
  bigFloatAdd(dest, q, k);
  bigFloatSub(dest, dest, constantOne());
}

// term = term / d, or 0 when d is zero.
void divideOrZero(BigFloat& term, const BigFloat& d) {
  if (!bigFloatDiv(term, term, d)) setZero(term);
}

// Magnitude of a 32-bit int as unsigned (never abs of a signed minimum).
std::uint32_t magnitude(std::int32_t n) {
  return n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
}

}  // namespace

// Method: the power series, term by term; the term ratio for index k is
// ((a + k) - 1) z / (((b + k) - 1) k). No guard limbs: the sum is that of the
// precision in force. For a negative integer b the loop would divide by zero at
// k = 1 - b; it is accepted only when a zero numerator factor ends the sum first (or
// at the same index, where the 0/0 term counts as zero).
bool kummerM(BigFloat& result, const BigFloat& a, const BigFloat& b, const BigFloat& z) {
  static BigFloat A, B, Z, term, sum, previous, factor, k;
  bigFloatAssignGrow(A, a);
  bigFloatAssignGrow(B, b);
  bigFloatAssignGrow(Z, z);
  bigFloatAssign(result, constantOne());
  if (bigFloatIsZero(Z)) return true;
  if (bigFloatIsZero(A) && bigFloatIsZero(B)) return true;
  if (bigFloatIsZero(B)) return false;
  std::int32_t nb = 0;
  if (bigFloatToIntExact(nb, B) && nb < 0) {
    std::int32_t na = 0;
    if (!bigFloatToIntExact(na, A)) return false;
    if (na > 0) return false;
    if (magnitude(nb) < magnitude(na)) return false;
  }

  bigFloatAssignGrow(term, constantOne());
  bigFloatAssignGrow(sum, constantOne());
  bigFloatAssignGrow(previous, constantOne());
  bool settled = false;
  for (std::int32_t i = 1; i <= kummerTermCap; ++i) {
    setSmallInteger(k, i);
    shiftedFactor(factor, A, k);
    bigFloatMul(term, term, factor);
    shiftedFactor(factor, B, k);
    divideOrZero(term, factor);
    bigFloatMul(term, term, Z);
    divideOrZero(term, k);
    bigFloatAdd(sum, sum, term);
    if (bigFloatCompare(sum, previous) == 0) {
      settled = true;
      break;
    }
    bigFloatAssignGrow(previous, sum);
  }
  bigFloatAssign(result, sum);
  return settled;
}

// Method: the power series, term by term, with the term ratio
// ((a + k) - 1) ((b + k) - 1) z / (((c + k) - 1) k); at most 10001 terms are added.
bool hypergeometric2F1(BigFloat& result, const BigFloat& a, const BigFloat& b, const BigFloat& c, const BigFloat& z) {
  static BigFloat A, B, C, Z, term, sum, previous, factor, k;
  bigFloatAssignGrow(A, a);
  bigFloatAssignGrow(B, b);
  bigFloatAssignGrow(C, c);
  bigFloatAssignGrow(Z, z);
  bigFloatAssignGrow(sum, constantOne());
  bigFloatAssignGrow(previous, constantOne());
  bigFloatAssignGrow(term, constantOne());
  bool settled = false;
  for (std::int32_t i = 1;; ++i) {
    setSmallInteger(k, i);
    shiftedFactor(factor, A, k);
    bigFloatMul(term, term, factor);
    shiftedFactor(factor, B, k);
    bigFloatMul(term, term, factor);
    shiftedFactor(factor, C, k);
    divideOrZero(term, factor);
    bigFloatMul(term, term, Z);
    divideOrZero(term, k);
    bigFloatAdd(sum, sum, term);
    if (bigFloatCompare(sum, previous) == 0) {
      settled = true;
      break;
    }
    bigFloatAssignGrow(previous, sum);
    if (i > hypergeometric2F1TermCap) break;
  }
  bigFloatAssign(result, sum);
  return settled;
}
