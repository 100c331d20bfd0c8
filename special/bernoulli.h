// The Bernoulli table: B0, B2, ..., B1000 as exact fractions, each part rounded to the
// working precision in force when the table is filled.
#ifndef TESSAN_SPECIAL_BERNOULLI_H
#define TESSAN_SPECIAL_BERNOULLI_H

#include "bigfloat/bigfloat.h"
#include "special/bernoulli_texts.h"

// Sets numerators[i] and denominators[i] (501 entries each) to the reduced numerator and
// denominator of B(2i), read from their decimal texts and rounded to the working precision.
void fillBernoulliTable(BigFloat* numerators, BigFloat* denominators);

// Sets numerator and denominator to entry i (B(2i)), 0 <= i < bernoulliTableEntries, read
// from its texts at the working precision in force: the value for a reader whose
// precision lies above that of a table filled earlier.
void readBernoulliEntry(BigFloat& numerator, BigFloat& denominator, std::int32_t i);

#endif
