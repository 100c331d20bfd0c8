#include "special/ln_factorial.h"

#include <cstdint>
#include <cstring>

#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/operators.h"
#include "bigint/allocator.h"
#include "bigfloat/integer_parts.h"
#include "special/bernoulli.h"
#include "special/euler_expint.h"
#include "special/gamma.h"
#include "bigfloat/exponent_range.h"

namespace {

// Entries B(2i) for i = 0 .. 500, as the table of the calculator holds them.
constexpr int kBernoulliEntries = 501;
// Terms of the correction sum at most; at z > 10^7 each term shrinks by at least
// z^-2 / (4 pi^2) times (2h)^2, so 500 terms reach far below any working precision.
constexpr std::int32_t kMaxCorrectionTerms = 500;

struct PrivateBernoulliTable {
  BigFloat numerators[kBernoulliEntries];
  BigFloat denominators[kBernoulliEntries];
  std::int32_t limbs = 0;  // the precision of the last fill; 0 before the first
};

// The private table, built on first use and filled at the precision then in force. It is
// filled again only when a later call runs at a higher precision, whose correction terms
// the shorter entries would not carry; a lower precision keeps the longer entries.
const PrivateBernoulliTable& privateTable() {
  static PrivateBernoulliTable table;
  if (table.limbs < workingLimbs) {
    fillBernoulliTable(table.numerators, table.denominators);
    table.limbs = workingLimbs;
  }
  return table;
}

// Distances to the zeros of ln Gamma(x + 1) (bits lost below the leading bit) up to
// which ln(Gamma(x + 1)) at the working precision keeps its two guard limbs' worth.
constexpr std::int64_t kLossKeptBits = 16;

// ln Gamma(x + 1) for 0 < x <= 10^7. Next to the zeros at x = 0 and x = 1 the value is
// about -gamma d and (1 - gamma) d, d the distance to the zero, and the logarithm of
// Gamma(x + 1) = 1 + O(d) loses the -log2 |d| leading bits of d: the work then runs with
// that many guard bits more, and once d lies below the working precision the first-order
// forms, whose relative error 1.5 |d| is below it, replace it.
void lnGammaOfXPlusOne(BigFloat& dest, const BigFloat& x) {
  const std::int32_t m = workingLimbs;
  const BigFloat one(1), half(0.5);
  BigFloat d;
  bool nearOne = false;
  {
    PrecisionGuard exact(m + 2);  // x carries at most m + 1 limbs: x - 1 is exact
    if (bigFloatCompareAbs(x, half) < 0) {
      d = x;
    } else {
      d = x - one;
      nearOne = bigFloatCompareAbs(d, half) < 0;
    }
  }
  const std::int64_t lost = (nearOne || x < half) ? -bigFloatFloorLog2Wide(d) : 0;
  if (lost <= kLossKeptBits) {
    dest = bigFloatLnValue(gammaFunctionValue(x + one));
    return;
  }
  if (lost > 32 * static_cast<std::int64_t>(m) + 32) {
    const BigFloat gamma = eulerGamma();
    dest = nearOne ? (one - gamma) * d : -(gamma * d);
    return;
  }
  BigFloat value;
  {
    PrecisionGuard guard(m + static_cast<std::int32_t>(lost / 32) + 2);
    value = bigFloatLnValue(gammaFunctionValue(x + one));
  }
  dest = static_cast<BigFloat&&>(value);
  bigFloatRoundToPrecision(dest);
}

char* copyText(const char* s) {
  const std::size_t n = std::strlen(s) + 1;
  char* out = static_cast<char*>(checkedMalloc(n));
  std::memcpy(out, s, n);
  return out;
}

}  // namespace

bool lnFactorial(BigFloat& dest, const BigFloat& x) {
  const BigFloat one(1);
  if (bigFloatIsZero(x) || x == one) {
    dest = 0.0;
    return true;
  }
  if (x < BigFloat(0)) {
    dest = 0.0;
    return false;
  }
  const BigFloat ten(10);
  if (x > BigFloat(9) * bigFloatPowDoubleValue(ten, 1e7)) {
    dest = 0.0;
    return false;
  }
  if (x <= 1e7) {
    lnGammaOfXPlusOne(dest, x);
    return true;
  }

  bool flag = true;
  BigFloat a;
  {
    PrecisionGuard guard(workingLimbs + 2);
    const BigFloat half(0.5);
    const BigFloat z = x + one;
    a = ((z - half) * bigFloatLnValue(z)) - z;
    a = a + half * bigFloatLnValue(BigFloat(2) * bigFloatPiValue());
    const PrivateBernoulliTable& table = privateTable();
    // Above 10^10000 the first correction term, 1/(12z), lies below the working precision
    // unless that precision carries more than 2 log2 z bits (beyond 16000 digits or so):
    // then the sum is taken as below it.
    const bool correctionVisible = 2 * bigFloatFloorLog2Wide(z) < 32 * static_cast<std::int64_t>(workingLimbs);
    if (z <= bigFloatPowDoubleValue(ten, 1e4) || correctionVisible) {
      BigFloat d = z;
      const BigFloat w = (one / z) * (one / z);
      BigFloat previous = a;
      flag = false;
      for (std::int32_t h = 1; h <= kMaxCorrectionTerms; ++h) {
        d = d * w;  // z^(1 - 2h)
        BigFloat c = d * table.numerators[h];
        c = c / table.denominators[h];
        c = c / static_cast<double>((2 * h - 1) * (2 * h));
        a = a + c;
        if (a == previous) {
          flag = true;
          break;
        }
        previous = a;
      }
    }
    bigFloatAssign(dest, a);  // with the two guard limbs
  }
  return flag;
}

BigFloat lnFactorialValue(const BigFloat& x) {
  BigFloat result;
  lnFactorial(result, x);
  return result;
}

char* factorialText(const BigFloat& x, bool& flag) {
  if (x < BigFloat(0)) return copyText("0");
  if (bigFloatIsZero(x) || x == BigFloat(1)) return copyText("1");
  BigFloat l;
  flag = lnFactorial(l, x);
  return bigFloatExpToDecimalString(l);
}
