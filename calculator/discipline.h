// The stack discipline of a computing method, written once.
//
// A method supplies how many operands it takes from the stack and an evaluation that
// settles the outcome from x and those operands before anything moves: either a refusal
// (its message is shown and nothing changes) or a result, with an optional message for a
// result that did not reach full precision.
#ifndef TESSAN_CALCULATOR_DISCIPLINE_H
#define TESSAN_CALCULATOR_DISCIPLINE_H

#include <cstdint>

#include "bigfloat/bigfloat.h"

struct Outcome {
  const char* refusal = nullptr;        // shown; the method ends with nothing changed
  const char* precisionLoss = nullptr;  // shown after the result is stored in X
};

inline Outcome refuse(const char* message) { return Outcome{message, nullptr}; }

// The operands as they will stand after the conditional lift: y, z and t.
struct StackOperands {
  const BigFloat* level[3];
  const BigFloat& y() const { return *level[0]; }
  const BigFloat& z() const { return *level[1]; }
  const BigFloat& t() const { return *level[2]; }
};

// Step 1 to 3 of every computing method: commit typing, fetch x, name the operands.
StackOperands beginComputingMethod(BigFloat& x);
// Steps after a successful evaluation: lift if due, X := result, drop once per operand
// taken from the stack, show the precision message if any, show X.
void finishComputingMethod(BigFloat& result, int stackOperands, const Outcome& outcome);

// Runs a method of x and `stackOperands` (0 to 3) further operands:
// evaluate(x, operands, result) -> Outcome.
template <class Evaluate>
void runComputingMethod(int stackOperands, Evaluate evaluate) {
  BigFloat x;
  StackOperands ops = beginComputingMethod(x);
  BigFloat result;
  Outcome outcome = evaluate(static_cast<const BigFloat&>(x), static_cast<const StackOperands&>(ops), result);
  finishComputingMethod(result, stackOperands, outcome);
}

// A value pushed onto the stack (the recall methods, pi, Euler's constant).
void pushValue(const BigFloat& value);

// True when a result whose floor(log2 |r|) may lie anywhere in [lo, hi] could not be
// stored: its binary exponent, or floor(log2) itself, would leave the 32-bit range.
bool resultExponentOutOfRange(std::int64_t lo, std::int64_t hi);

#endif
