// Every text the calculator shows in the host's message box, byte for byte as the user
// sees it (the spelling and spacing of each are part of the interface).
#pragma once

// Holds the fixed texts that calculator methods show through showError, either directly or by way
// of an Outcome. An Outcome carries only a pointer to its text, so the text must outlive the
// evaluation that chose it; these arrays have static storage and do. As inline constants they are
// one object each across the program, however many sources include them. A text used by several
// methods changes for all of them when it is edited here.
inline constexpr char kANumberIsTooLarge[] = "a number is too large!";
inline constexpr char kANumberMustBeGreaterThanZero[] = "a number must be greater than zero!";
inline constexpr char kAbsCosineCannotBeGreaterThanOne[] = "abs(cosine) cannot be greater than one!";
inline constexpr char kAbsNumberMustBeBelow1[] = "abs(number) must be < 1!";
inline constexpr char kAbsSineCannotBeGreaterThanOne[] = "abs(sine) cannot be greater than one!";
// Differs from the abs(number) text in its space before the exclamation mark as well as in its
// wording, so the two cannot share one constant.
inline constexpr char kAbsXMustBeBelow1[] = "abs(x) must be < 1 !";
inline constexpr char kBNumberIsTooLarge[] = "b number is too large!";
inline constexpr char kBNumberMustBeGreaterThanZero[] = "b number must be greater than zero!";
// KxInput shows this in two cases: the text does not fit the display buffer, or it fits but is not
// a valid number.
inline constexpr char kBadEntryNumber[] = "bad entry number!";
// Shared by both precision setters: internal precision uses it for values that are too small or
// too large, output precision only for values below 1.
inline constexpr char kBadPrecision[] = "bad precision!";
inline constexpr char kCannotDivideByZero[] = "cannot divide by zero!";
inline constexpr char kCannotTakeSquareRootOfANegativeNumber[] = "cannot take square root of a negative number!";
inline constexpr char kInfinity[] = "infinity!";
inline constexpr char kNAndXCannotBothBeZero[] = "n and x cannot both be zero!";
// Refusal of the integer-part methods when the integer part of x has more than 4 bits per digit of
// internal precision. At 10 digits, 40 bits pass and 41 are refused.
inline constexpr char kNeedsHigherPrecision[] = "needs higher precision!";
inline constexpr char kNewtonsMethodDidNotConverge[] = "Newton's method did not converge!";
inline constexpr char kNoConvergenceAfter10000Terms[] = "no convergence after 10,000 terms!";
inline constexpr char kNumberCannotBeANegativeInteger[] = "number cannot be a negative integer!";
inline constexpr char kNumberCannotBeNegative[] = "number cannot be negative!";
inline constexpr char kNumberIsTooLargeInAbsoluteValue[] = "number is too large in absolute value!";
inline constexpr char kNumberIsTooLarge[] = "number is too large!";
inline constexpr char kNumberMustBeAnIntegerFrom0To1000[] = "number must be an integer from 0 to 1000.";
inline constexpr char kNumberMustBeAtLeast1[] = "number must be >= 1!";
// The limit is written out in the text, so it has to change together with the comparison in
// KxSetOutputPrecision.
inline constexpr char kOutputPrecAtMost30000[] = "outputPrec<=30000";
// Not interchangeable with the next text, which differs in its capital letter and its wording.
inline constexpr char kPrecisionMayBeLessThanAskedFor[] = "Precision may be less than asked for!";
inline constexpr char kPrecisionMayBeLessThenRequested[] = "precision may be less then requested!";
inline constexpr char kTheNumberMustBeGreaterThanZero[] = "the number must be greater than zero!";
// Shown by typeCharacter for each character beyond typedCharsMax, not just for the first.
inline constexpr char kTooManyTypedCharacters[] = "too many typed characters!";
inline constexpr char kUndefined[] = "undefined!";
inline constexpr char kWhenXEquals0NMustBeAbove1[] = "when x=0 n must be > 1 !";
inline constexpr char kWouldGiveOverflowOrUnderflow[] = "would give overflow or underflow!";
inline constexpr char kWouldGiveUnderflow[] = "would give underflow!";
inline constexpr char kXCannotBeNegative[] = "x cannot be negative!";
// The two spaces after "be" are part of the displayed text. The roles of x and y are the reverse
// of those in kYCannotBeNegativeIfXIsNotAnInteger, so pick by which operand is the base.
inline constexpr char kXCannotBeNegativeWhenYIsNotAnInteger[] = "x cannot be  negative when y is not an integer!";
inline constexpr char kXCannotEqual0IfYIsNegativeAndNotAnInteger[] =
    "x cannot equal 0 if y is negative and not an integer!";
inline constexpr char kXGuessCannotBeAtMostZero[] = "x guess cannot be <= zero!";
inline constexpr char kXIsTooLarge[] = "x is too large!";
inline constexpr char kXIsTooLargeInAbsoluteValue[] = "x is too large in absolute value!";
inline constexpr char kXMustBeAbove0[] = "x must be > 0";
inline constexpr char kXMustBeAtLeast0[] = "x must be >= 0";
inline constexpr char kXMustBePositive[] = "x must be positive!";
inline constexpr char kXNumberCannotBeGreaterThanOne[] = "x number cannot be greater than one!";
inline constexpr char kXNumberCannotBeNegative[] = "x number cannot be negative!";
// The letter in brackets names the parameter that y stands for; it is all that separates this text
// from the next one.
inline constexpr char kYBCannotBeAnIntegerAtMostZero[] = "y (b) cannot be an integer <= zero!";
inline constexpr char kYCCannotBeAnIntegerAtMostZero[] = "y (c) cannot be an integer <= zero!";
inline constexpr char kYCannotBeNegativeIfXIsNotAnInteger[] = "y cannot be negative if x is not an integer!";
inline constexpr char kYIsTooLarge[] = "y is too large!";
inline constexpr char kYIsTooLargeInAbsoluteValue[] = "y is too large in absolute value!";
inline constexpr char kYMustBeAPositiveInteger[] = "y must be a positive integer!";
inline constexpr char kYNumberNCannotBeNegative[] = "y number (n) cannot be negative!";
