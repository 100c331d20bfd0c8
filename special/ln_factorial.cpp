#include "special/ln_factorial.h"

#include <cstdint>
#include <cstring>

#include "bigfloat/decimal_out.h"
#include "bigfloat/exp_log.h"
#include "bigfloat/operators.h"
#include "bigint/allocator.h"
#include "special/bernoulli.h"
#include "special/gamma.h"

namespace {

// Entries B(2i) for i = 0 .. 500, as the table of the calculator holds them.
constexpr int kBernoulliEntries = 501;
// Terms of the correction sum at most; at z > 10^7 each term shrinks by at least
// z^-2 / (4 pi^2) times (2h)^2, so 500 terms reach far below any working precision.
constexpr std::int32_t kMaxCorrectionTerms = 500;

struct PrivateBernoulliTable {
  BigFloat numerators[kBernoulliEntries];
  BigFloat denominators[kBernoulliEntries];
  bool filled = false;
};

// The private table, built on first use and filled once at the precision then in force.
const PrivateBernoulliTable& privateTable() {
  static PrivateBernoulliTable table;
  if (!table.filled) {
    fillBernoulliTable(table.numerators, table.denominators);
    table.filled = true;
  }
  return table;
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
    dest = bigFloatLnValue(gammaFunctionValue(x + one));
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
    if (z <= bigFloatPowDoubleValue(ten, 1e4)) {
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
