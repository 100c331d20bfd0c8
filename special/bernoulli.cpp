/*
 * Parses fraction texts into BigFloat pairs; the table fill loops over the single-entry read, so
 * both round alike at equal working precision.
 */
#include "special/bernoulli.h"

#include "bigfloat/decimal_in.h"

void fillBernoulliTable(BigFloat* numerators, BigFloat* denominators) {
  for (std::int32_t i = 0; i < bernoulliTableEntries; ++i) readBernoulliEntry(numerators[i], denominators[i], i);
}

void readBernoulliEntry(BigFloat& numerator, BigFloat& denominator, std::int32_t i) {
  bigFloatSetString(numerator, bernoulliNumeratorText(i));
  bigFloatSetString(denominator, bernoulliDenominatorText(i));
}
