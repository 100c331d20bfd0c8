/*
 * Parses the paired fraction texts into two parallel arrays that the caller owns.
 */
#include "special/bernoulli.h"

#include "bigfloat/decimal_in.h"

void fillBernoulliTable(BigFloat* numerators, BigFloat* denominators) {
  for (std::int32_t i = 0; i < bernoulliTableEntries; ++i) {
    // For i = 1, B2 = 1/6 gives numerator 1 and denominator 6.
    bigFloatSetString(numerators[i], bernoulliNumeratorText(i));
    bigFloatSetString(denominators[i], bernoulliDenominatorText(i));
  }
}
