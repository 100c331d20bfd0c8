// BigInt: arbitrary-precision signed integer in sign-magnitude form.
//
// Three fields: `alloc` limbs allocated (0: no buffer), signed `size` (its sign is
// the value's sign, its magnitude the limbs in use, 0 is zero) and `limbs`, least
// significant first. After every operation the top limb in use is non-zero, so each
// value has one representation and there is no negative zero.
//
// Core functions are destination first and the destination may be any operand.
// Results written into a caller's destination go through bigIntAssign: afterwards
// the destination holds exactly abs(size) limbs of its own (none for zero). Scratch
// numbers inside the library use the grow-only forms and keep their largest buffer.
#pragma once

#include <cstdint>

struct BigInt {
  std::int32_t alloc;
  std::int32_t size;
  std::uint32_t* limbs;

  BigInt() noexcept : alloc(0), size(0), limbs(nullptr) {}
  BigInt(const BigInt& src);
  // From a decimal text (bigIntConstructText); a text that does not read gives 0.
  // A null text reads as "". An exponent form is read through BigFloat, so this
  // constructor is defined with that reader in bigfloat/bigint_text.cpp.
  BigInt(const char* text);
  // From a double through its "%.14e" text, truncated toward zero
  // (bigIntConstructDouble); defined in bigfloat/bigint_double.cpp.
  BigInt(double d);
  // From an int, exactly: the value the double constructor gives for it.
  BigInt(std::int32_t n);
  BigInt(BigInt&& src) noexcept : alloc(src.alloc), size(src.size), limbs(src.limbs) {
    src.alloc = 0;
    src.size = 0;
    src.limbs = nullptr;
  }
  ~BigInt();
  BigInt& operator=(const BigInt& src);
  BigInt& operator=(BigInt&& src) noexcept;
  // From a double (bigIntAssignDouble); defined in bigfloat/bigint_double.cpp.
  BigInt& operator=(double d);
};

// Number of limbs in use (the magnitude of size), as an unsigned count.
inline std::uint32_t bigIntLength(const BigInt& x) {
  return x.size < 0 ? 0u - static_cast<std::uint32_t>(x.size) : static_cast<std::uint32_t>(x.size);
}

// ---- storage -------------------------------------------------------------------

void bigIntClear(BigInt& x);        // fields to 0, releases nothing
void bigIntFree(BigInt& x);         // releases the buffer, fields kept
void bigIntReserve(BigInt& x);      // grow-only sizing to abs(size)
void bigIntResize(BigInt& x);       // exact sizing to abs(size)
void bigIntSetZero(BigInt& x);      // zero, buffer released
const BigInt& bigIntConstantOne();  // the integer 1, built on first use
void bigIntAssignGrow(BigInt& dst, const BigInt& src);
void bigIntAssign(BigInt& dst, const BigInt& src);
void bigIntNormalize(BigInt& x);  // drops zero top limbs
void bigIntCopyConstruct(BigInt& dst, const BigInt& src);
bool bigIntFromInt(BigInt& x, std::int32_t n);  // x holds no buffer
BigInt bigIntAbs(const BigInt& x);
BigInt bigIntNegateValue(const BigInt& x);

// ---- arithmetic ----------------------------------------------------------------

int bigIntCompareAbs(const BigInt& a, const BigInt& b);
int bigIntCompare(const BigInt& a, const BigInt& b);
void bigIntAddAbs(BigInt& dest, const BigInt& a, const BigInt& b);
void bigIntSubAbs(BigInt& dest, const BigInt& a, const BigInt& b);  // abs(a) >= abs(b)
void bigIntAdd(BigInt& dest, const BigInt& a, const BigInt& b);
void bigIntSub(BigInt& dest, const BigInt& a, const BigInt& b);
void bigIntMul(BigInt& dest, const BigInt& a, const BigInt& b);
void bigIntSquare(BigInt& dest, const BigInt& x);
BigInt bigIntSquareValue(const BigInt& x);
void bigIntMulWord(BigInt& dest, const BigInt& a, std::uint32_t w);
// Shifts by abs(n) bits; the right shift truncates the magnitude toward zero.
void bigIntShiftLeft(BigInt& dest, const BigInt& a, std::int32_t n);
void bigIntShiftRight(BigInt& dest, const BigInt& a, std::int32_t n);
// The same with an unsigned bit count, for counts that came from wrapped exponents.
void bigIntShiftLeftBits(BigInt& dest, const BigInt& a, std::uint32_t bits);
void bigIntShiftRightBits(BigInt& dest, const BigInt& a, std::uint32_t bits);
int bigIntNormalizeShift(BigInt& x);
std::uint32_t bigIntDivLimb(BigInt& dest, const BigInt& a, const BigInt& d);
int bigIntDivSmall(BigInt& dest, const BigInt& a, std::int32_t v);
// Trial quotient digit from the remainder window (W2, W1, W0) and the divisor head
// (D1, D0), both given top limb first; never below the true digit.
std::uint32_t bigIntTrialDigit(const std::uint32_t window[3], const std::uint32_t head[2]);
bool bigIntDiv(BigInt& dest, const BigInt& a, const BigInt& b);
bool bigIntDivMod(BigInt& q, BigInt& r, const BigInt& a, const BigInt& b);
