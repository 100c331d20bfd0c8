// Factorial and binomial coefficients.
#include "bigint/integer_functions.h"
#include "bigint/machine_int.h"

// n! as the product n (n - 1) ... 1, a counter counting down from n.
void bigIntFactorial(BigInt& dest, const BigInt& n) {
  static BigInt f, c;
  const BigInt& one = bigIntConstantOne();
  if (n.size < 0) return;
  bigIntAssignGrow(f, one);
  bigIntAssignGrow(c, n);
  while (bigIntCompare(c, one) >= 0) {
    bigIntMul(f, f, c);
    bigIntSub(c, c, one);
  }
  bigIntAssign(dest, f);
}

BigInt bigIntFactorialValue(const BigInt& n) {
  BigInt r;
  bigIntFactorial(r, n);
  return r;
}

// With q = min(k, n - k): c runs through C(n - q + i, i) for i = 1 .. q, each step
// c = c (n - q + i) / i, so every division is exact and only q small factors occur.
bool bigIntBinomial(BigInt& dest, const BigInt& n, const BigInt& k) {
  static BigInt q, s, c, i;
  const BigInt& one = bigIntConstantOne();
  if (n.size < 0 || k.size < 0 || bigIntCompare(n, k) < 0) {
    static const BigInt zero;
    bigIntAssign(dest, zero);
    return false;
  }
  if (k.size == 0 || bigIntCompare(k, n) == 0) {
    bigIntAssign(dest, one);
    return true;
  }
  bigIntSub(q, n, k);
  if (bigIntCompare(k, q) < 0) bigIntAssignGrow(q, k);
  bigIntSub(s, n, q);
  bigIntAssignGrow(c, one);
  bigIntAssignGrow(i, one);
  while (bigIntCompare(i, q) <= 0) {
    bigIntAdd(s, s, one);
    bigIntMul(c, c, s);
    bigIntDiv(c, c, i);
    bigIntAdd(i, i, one);
  }
  bigIntAssign(dest, c);
  return true;
}

bool bigIntBinomialInt(BigInt& dest, const BigInt& n, std::int32_t k) {
  static BigInt bk;
  bigIntSetInt(bk, k);
  return bigIntBinomial(dest, n, bk);
}

bool intBinomialBigInt(BigInt& dest, std::int32_t n, const BigInt& k) {
  static BigInt bn;
  bigIntSetInt(bn, n);
  return bigIntBinomial(dest, bn, k);
}

bool intBinomialInt(BigInt& dest, std::int32_t n, std::int32_t k) {
  static BigInt bn, bk;
  bigIntSetInt(bn, n);
  bigIntSetInt(bk, k);
  return bigIntBinomial(dest, bn, bk);
}

BigInt bigIntBinomialValue(const BigInt& n, const BigInt& k) {
  BigInt r;
  bigIntBinomial(r, n, k);
  return r;
}

BigInt bigIntBinomialIntValue(const BigInt& n, std::int32_t k) {
  BigInt r;
  bigIntBinomialInt(r, n, k);
  return r;
}

BigInt intBinomialBigIntValue(std::int32_t n, const BigInt& k) {
  BigInt r;
  intBinomialBigInt(r, n, k);
  return r;
}

BigInt intBinomialIntValue(std::int32_t n, std::int32_t k) {
  BigInt r;
  intBinomialInt(r, n, k);
  return r;
}
