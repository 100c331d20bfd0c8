// The calculator state, and the steps that every method is built from: committing typed
// characters, taking the operand x, lifting and dropping the stack, showing X.
#ifndef TESSAN_CALCULATOR_STATE_H
#define TESSAN_CALCULATOR_STATE_H

#include <cstddef>
#include <cstdint>

#include "bigfloat/bigfloat.h"

// Size of the display text, its terminating zero included.
inline constexpr std::size_t displayTextBytes = 32000;
inline constexpr std::int32_t typedCharsMax = 255;
inline constexpr std::int32_t bernoulliEntries = 501;
// The largest working precision the calculator sets, in limbs. Exponents are 32-bit, and
// routines raise the precision while they run (to 2P for the square root and the
// reductions of the angle methods): a number near 1 with 2P limbs has its exponent near
// -64P. At 2^24 limbs that is -2^30, half the range, which leaves room for the numbers
// themselves. The internal precision in digits is therefore at most 134217719.
inline constexpr std::int64_t maxWorkingLimbs = std::int64_t{1} << 24;

// The display and entry text, zero-terminated. It exists from load and holds "0" then, so
// no method ever writes through a missing buffer, even before start-up.
extern char theNumber[displayTextBytes];

// X, Y, Z, T, S5, S6, S7: X at the bottom.
extern BigFloat stackRegisters[7];
// A, B, C, D.
extern BigFloat storeRegisters[4];
// Entry i holds B(2i) as numerator and denominator.
extern BigFloat bernoulliNumerators[bernoulliEntries];
extern BigFloat bernoulliDenominators[bernoulliEntries];
// The working precision (limbs) at which the table was last filled; 0 before.
extern std::int32_t bernoulliTableLimbs;

extern std::int32_t internalPrec;       // internal precision as last set, decimal digits
extern std::int32_t outputPrec;         // output precision as last set, significant digits
extern std::uint8_t radianMode;         // 1: angles in radians, 0: degrees
extern std::uint8_t stackLiftDisabled;  // 1: a pending entry overwrites X
extern std::uint8_t entryPending;       // 1: the display text holds an entry not yet in X
extern std::uint8_t typingActive;       // 1: typed characters not yet committed
extern char typedChars[typedCharsMax + 1];
extern std::int32_t typedCount;  // typing calls since the typing buffer was started

inline BigFloat& regX() { return stackRegisters[0]; }
inline BigFloat& regY() { return stackRegisters[1]; }

// Sets the stack levels X, Y, Z, T, S5, S6, S7 and then the registers A, B, C, D to 0.
void zeroCalculatorNumbers();

// Fills the calculator's Bernoulli table from its texts at the working precision in force.
void fillMainBernoulliTable();

// ---- the steps of every method ----------------------------------------------------

// Moves typed characters into the display text and marks them pending when they read as
// a number; otherwise shows "bad entry number!" and leaves "0".
void commitTyping();
// Replaces the display text with `text`, which must fit; marks it pending when it reads
// as a number, otherwise shows "bad entry number!" and leaves "0".
void enterDisplayText(const char* text);
bool isValidNumberString(const char* text);
// The pending entry parsed at one limb more than the working precision, else X. An entry
// that no longer reads (the working precision changed since it was committed) is a bad
// entry: "bad entry number!" is shown and the entry becomes 0.
BigFloat fetchXOperand();
// A lift is due when lift is enabled and an entry is pending.
bool liftDue();
void liftStack();
void dropStack();
// Formats X with the output precision into the display text; enables lift, clears the
// pending entry.
void showX();
// x as a 32-bit int when it is an integer of magnitude at most 2^31 - 1.
bool isSmallInteger(const BigFloat& x, std::int32_t& n);
// floor(log2 |x|) + 1 for x other than 0, from the mantissa's bit length and exponent.
std::int64_t integerPartBits(const BigFloat& x);
// abs(v fl2(|v|) - 1.443 |v|), the size test of the Gamma-based methods.
BigFloat gammaSizeEstimate(const BigFloat& v);

#endif
