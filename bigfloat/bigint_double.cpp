// BigInt conversions to and from doubles, the arithmetic core with int and double
// operands (bigfloat/bigint_double.h), the remainder by a double (bigint/modular.h) and
// the BigInt operators with a double operand (bigint/operators.h). They live in
// tessan_bigfloat because doubles pass through a BigFloat and its decimal text in
// both directions.
#include "bigfloat/bigint_double.h"

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigint/machine_int.h"
#include "bigint/modular.h"
#include "bigint/operators.h"
#include "bigfloat/conversions.h"

// ---- from a double ------------------------------------------------------------------

void bigIntSetDouble(BigInt& x, double d) {
  static BigFloat through;
  if (d == 0.0) {
    const BigInt zero;
    bigIntAssign(x, zero);
    return;
  }
  // A NaN or an infinity does not parse and leaves `through` zero.
  bigFloatSetDouble(through, d);
  bigFloatToBigInt(x, through);
}

BigInt& bigIntAssignDouble(BigInt& x, double d) {
  BigInt value;
  if (d != 0.0) bigIntSetDouble(value, d);
  bigIntAssign(x, value);
  return x;
}

BigInt bigIntConstructDouble(double d) {
  BigInt x;
  if (d != 0.0) {
    BigInt value;
    bigIntSetDouble(value, d);
    bigIntCopyConstruct(x, value);
  }
  return x;
}

BigInt::BigInt(double d) : alloc(0), size(0), limbs(nullptr) {
  if (d == 0.0) return;
  BigInt value;
  bigIntSetDouble(value, d);
  bigIntCopyConstruct(*this, value);
}

BigInt& BigInt::operator=(double d) { return bigIntAssignDouble(*this, d); }

// ---- to a double ----------------------------------------------------------------------

bool bigIntToDouble(double& out, const BigInt& x) {
  static BigFloat through;
  bigFloatFromBigInt(through, x);
  return bigFloatToDouble(out, through);
}

void bigIntLnToDouble(double& out, const BigInt& x) {
  if (x.size <= 0) return;
  BigFloat v, ln;
  bigFloatFromBigInt(v, x);
  bigFloatLn(ln, v);
  bigFloatToDouble(out, ln);
}

double bigIntLnToDoubleValue(const BigInt& x) {
  double out = 0.0;
  bigIntLnToDouble(out, x);
  return out;
}

// ---- the arithmetic core with an int or a double operand ------------------------------

namespace {

// The operand d as a BigInt in the scratch number s (grow-only).
const BigInt& load(BigInt& s, double d) {
  bigIntAssignGrow(s, bigIntConstructDouble(d));
  return s;
}

// A temporary for the quotient-with-remainder forms.
BigInt fromInt(std::int32_t v) {
  BigInt t;
  bigIntSetInt(t, v);
  return t;
}

BigInt fromDouble(double d) {
  BigInt t;
  bigIntSetDouble(t, d);
  return t;
}

}  // namespace

// An int becomes a double exactly, so every int form is the double form of the same
// value; each form keeps its own scratch number.
#define TESSAN_MIXED_FORMS(ret, name)                       \
  ret name(BigInt& dest, const BigInt& a, std::int32_t b) { \
    static BigInt s;                                        \
    return name(dest, a, load(s, static_cast<double>(b)));  \
  }                                                         \
  ret name(BigInt& dest, std::int32_t a, const BigInt& b) { \
    static BigInt s;                                        \
    return name(dest, load(s, static_cast<double>(a)), b);  \
  }                                                         \
  ret name(BigInt& dest, const BigInt& a, double b) {       \
    static BigInt s;                                        \
    return name(dest, a, load(s, b));                       \
  }                                                         \
  ret name(BigInt& dest, double a, const BigInt& b) {       \
    static BigInt s;                                        \
    return name(dest, load(s, a), b);                       \
  }

TESSAN_MIXED_FORMS(void, bigIntAdd)
TESSAN_MIXED_FORMS(void, bigIntSub)
TESSAN_MIXED_FORMS(void, bigIntMul)
TESSAN_MIXED_FORMS(bool, bigIntDiv)

#undef TESSAN_MIXED_FORMS

bool bigIntDivMod(BigInt& q, BigInt& r, const BigInt& a, std::int32_t b) { return bigIntDivMod(q, r, a, fromInt(b)); }
bool bigIntDivMod(BigInt& q, BigInt& r, std::int32_t a, const BigInt& b) { return bigIntDivMod(q, r, fromInt(a), b); }
bool bigIntDivMod(BigInt& q, BigInt& r, const BigInt& a, double b) { return bigIntDivMod(q, r, a, fromDouble(b)); }
bool bigIntDivMod(BigInt& q, BigInt& r, double a, const BigInt& b) { return bigIntDivMod(q, r, fromDouble(a), b); }

// ---- remainder by a double -------------------------------------------------------------

void bigIntModDouble(BigInt& dest, const BigInt& x, double d) {
  if (d <= 0 || x.size == 0) {
    const BigInt zero;
    bigIntAssign(dest, zero);
    return;
  }
  BigInt m;
  bigIntSetDouble(m, d);
  if (m.size != 0) bigIntMod(dest, x, m);  // 0 < d < 1 (or a NaN) leaves dest
}

// ---- operators with a double operand ------------------------------------------------------

BigInt operator+(const BigInt& a, double b) {
  BigInt r;
  bigIntAdd(r, a, b);
  return r;
}

BigInt operator-(const BigInt& a, double b) {
  BigInt r;
  bigIntSub(r, a, b);
  return r;
}

BigInt operator*(const BigInt& a, double b) {
  BigInt r;
  bigIntMul(r, a, b);
  return r;
}

BigInt operator/(const BigInt& a, double b) {
  BigInt r;
  bigIntDiv(r, a, b);
  return r;
}

BigInt operator%(const BigInt& a, double m) {
  BigInt r;
  bigIntModDouble(r, a, m);
  return r;
}

// The double on the left is converted into a local number, the first operand.
BigInt operator+(double a, const BigInt& b) {
  BigInt r, x;
  bigIntSetDouble(x, a);
  bigIntAdd(r, x, b);
  return r;
}

BigInt operator-(double a, const BigInt& b) {
  BigInt r, x;
  bigIntSetDouble(x, a);
  bigIntSub(r, x, b);
  return r;
}

BigInt operator*(double a, const BigInt& b) {
  BigInt r, x;
  bigIntSetDouble(x, a);
  bigIntMul(r, x, b);
  return r;
}

BigInt operator/(double a, const BigInt& b) {
  BigInt r, x;
  bigIntSetDouble(x, a);
  bigIntDiv(r, x, b);
  return r;
}

BigInt& bigIntAddAssignDouble(BigInt& x, double d) {
  bigIntAdd(x, x, d);
  return x;
}

BigInt& operator+=(BigInt& x, double d) { return bigIntAddAssignDouble(x, d); }

BigInt& operator-=(BigInt& x, double d) {
  bigIntSub(x, x, d);
  return x;
}

BigInt& operator*=(BigInt& x, double d) {
  bigIntMul(x, x, d);
  return x;
}

BigInt& operator/=(BigInt& x, double d) {
  bigIntDiv(x, x, d);
  return x;
}

