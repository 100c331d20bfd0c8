// The formatter against its reference method: the decimal exponent estimate always
// taken from the logarithms, floor(ln y / ln 10) at 3 limbs, then the scaling at
// P + 1 limbs, the half unit added to the integer and its digits laid out. The
// formatter reads the estimate off the top limbs where it can; the texts must be the
// same byte for byte, for random numbers over the whole exponent range and most of
// all next to powers of ten and next to rounding boundaries. TESSAN_SEED picks the
// seed, TESSAN_ITERS multiplies the cases.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "bigfloat/bigfloat.h"
#include "bigfloat/conversions.h"
#include "bigfloat/decimal_in.h"
#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/integer_parts.h"
#include "bigfloat/operators.h"
#include "bigfloat/powers.h"
#include "bigfloat/sqrt.h"
#include "bigint/allocator.h"
#include "bigint/decimal.h"
#include "bigint/integer_functions.h"
#include "tests/support/environment.h"

namespace {

using tessan_test::envNumber;

const std::uint64_t kSeed = envNumber("TESSAN_SEED", 0xf0f0u);
const std::uint64_t kCases = 300 * (envNumber("TESSAN_ITERS", 1) == 0 ? 1 : envNumber("TESSAN_ITERS", 1));

std::string take(char* text) {
  std::string s(text);
  checkedFree(text);
  return s;
}

// The formatter's method with the estimate from the logarithms.
std::string referenceFormat(const BigFloat& x, std::int32_t n) {
  const std::int32_t P = workingLimbs;
  BigFloat ten;
  bigFloatSetDouble(ten, 10.0);
  if (bigFloatIsZero(x) || n <= 0) return "0";
  BigFloat y = bigFloatAbs(x);
  const bool negative = x.mantissa.size < 0;
  std::int32_t e;
  {
    PrecisionGuard estimate(3);
    BigFloat lnY, lnTen, quotient, floored;
    bigFloatLn(lnY, y);
    bigFloatLn(lnTen, ten);
    bigFloatDiv(quotient, lnY, lnTen);
    bigFloatFloor(floored, quotient);
    e = bigFloatToInt(floored);
  }
  const std::int32_t k = e - n - 1;
  BigFloat z;
  {
    PrecisionGuard scale(P + 1);
    BigFloat power;
    if (!bigFloatPowIntChecked(power, ten, -k) && -k < 0) {
      BigFloat q;
      bigFloatPowIntChecked(q, ten, k);
      doubleDivBigFloat(power, 1.0, q);
    }
    bigFloatMul(z, y, power);
  }
  BigInt d;
  bigFloatToBigInt(d, z);
  std::string digits = take(bigIntToString(d));
  const std::int32_t len = static_cast<std::int32_t>(digits.size());
  if (len > n) {
    BigInt half, ten10(10), five(5);
    bigIntPow(half, ten10, len - n - 1);
    bigIntMul(half, half, five);
    bigIntAdd(d, d, half);
    digits = take(bigIntToString(d));
  }
  return take(formatDecimalText(digits.c_str(), k, negative, n));
}

struct Setting {
  std::int32_t limbs;
  std::int32_t digits;
};
// The calculator's pairs (trunc(d / 8 + 2) limbs for d digits), the conversion to a
// double at any precision, and mismatched ones.
constexpr Setting kSettings[] = {{4, 16},  {4, 1},    {4, 3},      {6, 30}, {14, 100}, {6, 16}, {10, 16},
                                 {40, 16}, {40, 300}, {127, 1000}, {4, 40}, {3, 16},   {1, 5}};

class Numbers {
 public:
  explicit Numbers(std::uint64_t seed) : rng_(seed) {}
  std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(rng_() % n); }

  // A random number of 1 to P + 2 limbs with an exponent from one of several ranges.
  BigFloat random() {
    BigFloat x;
    const std::int32_t n = 1 + static_cast<std::int32_t>(below(static_cast<std::uint32_t>(workingLimbs) + 2));
    x.mantissa.size = n;
    bigIntResize(x.mantissa);
    for (std::int32_t i = 0; i < n; ++i) {
      const std::uint32_t kind = below(4);
      x.mantissa.limbs[i] = kind == 0 ? 0 : kind == 1 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(rng_());
    }
    while (x.mantissa.limbs[n - 1] == 0) x.mantissa.limbs[n - 1] = static_cast<std::uint32_t>(rng_());
    switch (below(4)) {
      case 0: x.exponent = static_cast<std::int32_t>(below(400)) - 200 - 32 * n; break;
      case 1: x.exponent = static_cast<std::int32_t>(below(200000)) - 100000; break;
      case 2: x.exponent = INT32_MAX - 32 * n - static_cast<std::int32_t>(below(100000)); break;
      default: x.exponent = INT32_MIN + static_cast<std::int32_t>(below(100000)); break;
    }
    if (below(2) == 0) x.mantissa.size = -x.mantissa.size;
    return x;
  }

  // 10^j from its text (exact for j >= 0 within the precision, rounded otherwise),
  // moved by a few units of its last limb, or a number whose digits are 1, zeros and
  // a 5 (or 4, 6) at a position near the n-th digit: next to a power of ten and to a
  // rounding boundary at once.
  BigFloat nearPowerOfTen(std::int32_t n) {
    BigFloat x;
    const int j = static_cast<int>(below(80)) - 40;
    std::string text;
    if (below(2) == 0) {
      text = "1e" + std::to_string(j);
    } else {
      const int at = n + static_cast<int>(below(5)) - 2;
      text = "1." + std::string(at > 1 ? static_cast<std::size_t>(at - 1) : 0, '0') +
             static_cast<char>('4' + below(3)) + "e" + std::to_string(j);
      if (below(3) == 0) text = "9." + std::string(static_cast<std::size_t>(n + 3), '9') + "e" + std::to_string(j);
    }
    EXPECT_TRUE(bigFloatSetString(x, text.c_str())) << text;
    const std::uint32_t move = below(5);
    if (move != 0 && x.mantissa.size > 0) {
      BigInt step(1);
      if (move <= 2) {
        bigIntAdd(x.mantissa, x.mantissa, step);
      } else {
        bigIntSub(x.mantissa, x.mantissa, step);
      }
    }
    if (below(2) == 0) x.mantissa.size = -x.mantissa.size;
    return x;
  }

 private:
  std::mt19937_64 rng_;
};

TEST(DecimalOutReference, RandomNumbersGiveTheReferenceText) {
  Numbers src(kSeed);
  int failures = 0;
  for (const Setting& s : kSettings) {
    PrecisionGuard precision(s.limbs);
    for (std::uint64_t i = 0; i < kCases; ++i) {
      const BigFloat x = src.random();
      const std::string want = referenceFormat(x, s.digits);
      const std::string got = take(bigFloatToDecimalString(x, s.digits));
      if (got != want) {
        ADD_FAILURE() << "P " << s.limbs << ", n " << s.digits << ", exponent " << x.exponent << ": got " << got
                      << ", want " << want;
        if (++failures >= 5) return;
      }
    }
  }
}

TEST(DecimalOutReference, NumbersNextToPowersOfTen) {
  Numbers src(kSeed + 1);
  int failures = 0;
  for (const Setting& s : kSettings) {
    PrecisionGuard precision(s.limbs);
    for (std::uint64_t i = 0; i < kCases; ++i) {
      const BigFloat x = src.nearPowerOfTen(s.digits);
      const std::string want = referenceFormat(x, s.digits);
      const std::string got = take(bigFloatToDecimalString(x, s.digits));
      if (got != want) {
        ADD_FAILURE() << "P " << s.limbs << ", n " << s.digits << ": got " << got << ", want " << want;
        if (++failures >= 5) return;
      }
    }
  }
}

TEST(DecimalOutReference, ComputedValues) {
  // Quotients, roots and powers as the calculator makes them, at its precisions.
  int failures = 0;
  for (std::int32_t d : {16, 30, 100, 1000}) {
    PrecisionGuard precision(static_cast<std::int32_t>(d * 0.125 + 2));
    for (int a = 1; a <= 30; ++a) {
      for (int b : {3, 7, 9, 10, 100, 1000}) {
        BigFloat x, y, q, r;
        bigFloatFromInt(x, a);
        bigFloatFromInt(y, b);
        bigFloatDiv(q, x, y);
        bigFloatSqrt(r, q);
        for (const BigFloat* v : {&q, &r}) {
          const std::string want = referenceFormat(*v, d);
          const std::string got = take(bigFloatToDecimalString(*v, d));
          if (got != want) {
            ADD_FAILURE() << a << "/" << b << " at " << d << " digits: got " << got << ", want " << want;
            if (++failures >= 5) return;
          }
        }
      }
    }
  }
}

}  // namespace
