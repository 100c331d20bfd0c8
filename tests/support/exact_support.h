// Helpers shared by the exact-arithmetic tests.
#pragma once

#include <string>

#include "bigint/allocator.h"
#include "exact/rational.h"

namespace tessan_test {

// The text of x, through the writer.
inline std::string text(const Rational& x) {
  char* t = nullptr;
  rationalToString(t, x);
  std::string s = t;
  checkedFree(t);
  return s;
}

}  // namespace tessan_test
