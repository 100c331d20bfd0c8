// The decimal texts from which the Bernoulli table is filled: B0, B2, ..., B1000 as
// reduced fractions. Each text is an optional "-" followed by decimal digits.
#ifndef TESSAN_SPECIAL_BERNOULLI_TEXTS_H
#define TESSAN_SPECIAL_BERNOULLI_TEXTS_H

#include <cstdint>

// Entries of the table: entry i holds B(2i), 0 <= i <= 500.
inline constexpr std::int32_t bernoulliTableEntries = 501;

// The numerator of B(2i) in lowest terms, with its sign; 0 <= i < bernoulliTableEntries.
const char* bernoulliNumeratorText(std::int32_t i);

// The denominator of B(2i) in lowest terms, positive; 0 <= i < bernoulliTableEntries.
const char* bernoulliDenominatorText(std::int32_t i);

#endif
