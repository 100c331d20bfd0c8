// BigFloat: binary floating point, a BigInt mantissa times 2^exponent.
//
// Zero is a mantissa of size 0. There is no canonical form: a mantissa of at most
// `workingLimbs` limbs is kept as the computation left it, so one value may be held
// as (6, 0), (3, 1) or (12, -1); everything that compares or aligns works on values.
// An arithmetic result longer than `workingLimbs` limbs is rounded by
// bigFloatRoundToPrecision: half up on the magnitude by the first discarded bit alone.
//
// Exponents are 32-bit and add and subtract modulo 2^32 (expAdd, expSub): an
// intermediate that leaves the range wraps, and a later product that brings it back
// gives the exact result again.
#pragma once

#include <cstdint>

#include "bigint/bigint.h"

struct BigFloat {
  BigInt mantissa;
  std::int32_t exponent;

  BigFloat() noexcept : exponent(0) {}
  BigFloat(const BigFloat& src) : mantissa(src.mantissa), exponent(src.exponent) {}
  BigFloat(BigFloat&& src) noexcept : mantissa(static_cast<BigInt&&>(src.mantissa)), exponent(src.exponent) {
    src.exponent = 0;
  }
  BigFloat& operator=(const BigFloat& src);
  BigFloat& operator=(BigFloat&& src) noexcept;
  // From a decimal text, parsed at workingLimbs + 1 limbs and kept so (not rounded to
  // workingLimbs); a text that does not parse gives 0. A null text gives 0.
  BigFloat(const char* text);
  // From a double through its "%.14e" text, rounded to workingLimbs limbs.
  BigFloat(double d);
  // From an int, exactly (the same number the double constructor gives for it).
  BigFloat(std::int32_t n);
  // From a BigInt, exactly (mantissa n, exponent 0, not rounded).
  BigFloat(const BigInt& n);
  // Exact: mantissa n in exactly abs(size) limbs, exponent 0.
  BigFloat& operator=(const BigInt& n);
  // Through the double's "%.14e" text; 0.0 releases x's limbs.
  BigFloat& operator=(double d);
  ~BigFloat() = default;
};

// ---- small helpers ------------------------------------------------------------------

// x = 0 with its buffer released and exponent 0.
inline void bigFloatSetZero(BigFloat& x) {
  x.mantissa.size = 0;
  bigIntResize(x.mantissa);
  x.exponent = 0;
}

// x = the integer k exactly, as a double operand gives it (its decimal text is k for
// every k below 10^15): one or two limbs, exponent 0. The buffer only grows.
inline void bigFloatSetSmallInteger(BigFloat& x, std::uint64_t k) {
  const std::uint32_t high = static_cast<std::uint32_t>(k >> 32);
  x.mantissa.size = high != 0 ? 2 : 1;
  bigIntReserve(x.mantissa);
  x.mantissa.limbs[0] = static_cast<std::uint32_t>(k);
  if (high != 0) x.mantissa.limbs[1] = high;
  x.exponent = 0;
}

inline void bigFloatNegateInPlace(BigFloat& x) { x.mantissa.size = -x.mantissa.size; }

// The constant 1 as the double 1.0 gives it (one limb, exponent 0).
const BigFloat& bigFloatConstantOne();
// The number 0 (no limbs), for comparisons.
inline const BigFloat& bigFloatConstantZero() {
  static const BigFloat zero;
  return zero;
}

// ---- library-wide settings -------------------------------------------------------

// Working precision P in limbs: every arithmetic result longer than P limbs is
// rounded to P limbs.
extern std::int32_t workingLimbs;
// Significant decimal digits of the text written for display and streams.
extern std::int32_t outputDigits;

std::int32_t setWorkingLimbs(std::int32_t n);  // stored as given; returns n
std::int32_t getWorkingLimbs();
void setOutputDigits(std::int32_t n);  // 0 gives 16, otherwise abs(n)
std::int32_t getOutputDigits();

// Raises (or lowers) the working precision for a scope and restores it on every path.
class PrecisionGuard {
 public:
  explicit PrecisionGuard(std::int32_t limbs) : saved_(workingLimbs) { workingLimbs = limbs; }
  PrecisionGuard(const PrecisionGuard&) = delete;
  PrecisionGuard& operator=(const PrecisionGuard&) = delete;
  ~PrecisionGuard() { workingLimbs = saved_; }
  std::int32_t saved() const { return saved_; }

 private:
  std::int32_t saved_;
};

// ---- exponent arithmetic modulo 2^32 ----------------------------------------------

inline std::int32_t expAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int32_t expSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
inline std::int32_t expFromInt64(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

// ---- storage, rounding and conversions ----------------------------------------------

void bigFloatConstruct(BigFloat& x);                           // zero, no buffer
void bigFloatDestroy(BigFloat& x);                             // releases the mantissa's limbs
void bigFloatClear(BigFloat& x);                               // fields to zero, releases nothing
void bigFloatAssign(BigFloat& dest, const BigFloat& src);      // exact copy
void bigFloatAssignGrow(BigFloat& dest, const BigFloat& src);  // exact copy, grow-only buffer
void bigFloatRoundToPrecision(BigFloat& x);
BigFloat bigFloatAbs(const BigFloat& x);
void bigFloatFromBigInt(BigFloat& dest, const BigInt& n);
void bigFloatToBigInt(BigInt& dest, const BigFloat& x);  // truncated toward zero
int intBitLength(std::int32_t n);
int limbBitLength(std::uint32_t w);
std::int32_t bigFloatFloorLog2(const BigFloat& x);

inline bool bigFloatIsZero(const BigFloat& x) { return x.mantissa.size == 0; }

// ---- arithmetic and comparison ------------------------------------------------------

int bigFloatCompareAbs(const BigFloat& a, const BigFloat& b);  // at the working precision
int bigFloatCompare(const BigFloat& a, const BigFloat& b);
void bigFloatAdd(BigFloat& dest, const BigFloat& a, const BigFloat& b);
void bigFloatSub(BigFloat& dest, const BigFloat& a, const BigFloat& b);
void bigFloatMul(BigFloat& dest, const BigFloat& a, const BigFloat& b);
bool bigFloatDiv(BigFloat& dest, const BigFloat& a, const BigFloat& b);
bool bigFloatPowInt(BigFloat& dest, const BigFloat& x, std::int32_t n);

void bigFloatAddBigInt(BigFloat& dest, const BigFloat& a, const BigInt& b);
void bigIntAddBigFloat(BigFloat& dest, const BigInt& a, const BigFloat& b);
void bigFloatSubBigInt(BigFloat& dest, const BigFloat& a, const BigInt& b);
void bigIntSubBigFloat(BigFloat& dest, const BigInt& a, const BigFloat& b);
void bigFloatMulBigInt(BigFloat& dest, const BigFloat& a, const BigInt& b);
void bigIntMulBigFloat(BigFloat& dest, const BigInt& a, const BigFloat& b);
bool bigFloatDivBigInt(BigFloat& dest, const BigFloat& a, const BigInt& b);
bool bigIntDivBigFloat(BigFloat& dest, const BigInt& a, const BigFloat& b);
