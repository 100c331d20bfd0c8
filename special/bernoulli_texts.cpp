/*
 * Looks up texts by index in the included data; callers keep i in range, as NDEBUG removes the
 * asserts.
 */
#include "special/bernoulli_texts.h"

#include <cassert>

#include "special/bernoulli_data.inc"

const char* bernoulliNumeratorText(std::int32_t i) {
  assert(i >= 0 && i < bernoulliTableEntries);
  return bernoulliNumeratorTexts[i];
}

const char* bernoulliDenominatorText(std::int32_t i) {
  assert(i >= 0 && i < bernoulliTableEntries);
  return bernoulliDenominatorTexts[i];
}
