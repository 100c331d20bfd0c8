// The decimal formatter against MPFR's correctly rounded decimal output.
//
// Random values (mantissas biased toward runs of 0 and 1 bits, exponents from small
// to the edge of the 32-bit range, and decimal texts with a run of 9s, 0s or a 5
// right after the last written digit) are written at random digit counts n and
// working precisions P, and compared with mpfr_get_str as a whole text (the layout
// is rebuilt from MPFR's digits).
//
// Stated bound: the formatter rounds half up the value z = |x| 10^m (m = n + 1 - e,
// e its estimate of floor log10 |x|) computed as the binary-powered 10^m and a
// product, each rounded to P + 1 limbs. With delta = 2^(-32(P + 1)) the relative
// error of z is at most (4 |m| + 8) delta: the powering doubles the error of each
// squaring (2^bits <= 2 |m| steps of 2 delta), the reciprocal for m < 0 adds 2 delta
// and the product delta. So the written digits are the correctly rounded ones
// whenever the distance of |x| 10^(n - E) (E = floor log10 |x| + 1) from the
// nearest midpoint exceeds (4 (|E - n - 2| + 1) + 8) delta times that value; within
// that distance (ties included: MPFR rounds them to even, the formatter away from
// zero) the text must be one of the two neighbours.
//
// TESSAN_SEED sets the seed, TESSAN_ITERS multiplies the iteration count.
#include <gmp.h>
#include <mpfr.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "bigfloat/bigfloat.h"
#include "bigfloat/decimal_out.h"
#include "tests/support/bigfloat_support.h"
#include "bigint/allocator.h"
#include "tests/support/environment.h"
#include "tests/support/gmp_support.h"
#include "tests/support/mpfr_support.h"

namespace {

using namespace tessan_test;

const std::uint64_t kSeed = envNumber("TESSAN_SEED", 20240611);
const std::uint64_t kIters = envNumber("TESSAN_ITERS", 1);

// The written form, built independently from significant digits (no leading or
// trailing zeros) and the decimal exponent of the first digit.
std::string layout(bool negative, const std::string& digits, std::int64_t firstExponent) {
  const std::int64_t L = static_cast<std::int64_t>(digits.size());
  const std::int64_t q = firstExponent - L + 1;
  std::string s = negative ? "-" : "";
  if (q > 3 || q < -L - 3)
    s += digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(firstExponent);
  else if (q >= 0)
    s += digits + std::string(static_cast<std::size_t>(q), '0');
  else if (q > -L)
    s += digits.substr(0, static_cast<std::size_t>(L + q)) + "." + digits.substr(static_cast<std::size_t>(L + q));
  else
    s += "0." + std::string(static_cast<std::size_t>(-L - q), '0') + digits;
  return s;
}

// MPFR's n digits of |v| in the given rounding, as the written text.
std::string mpfrText(const mpfr_t v, bool negative, std::int32_t n, mpfr_rnd_t rnd) {
  mpfr_exp_t exp10 = 0;
  char* raw = mpfr_get_str(nullptr, &exp10, 10, static_cast<std::size_t>(n), v, rnd);
  std::string digits(raw);
  mpfr_free_str(raw);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return layout(negative, digits, static_cast<std::int64_t>(exp10) - 1);
}

std::string describe(const BigFloat& x, std::int32_t p, std::int32_t n) {
  return "P " + std::to_string(p) + ", n " + std::to_string(n) + ", x " + tessan_test::hex(x) + ", seed " +
         std::to_string(kSeed);
}

struct Tally {
  std::uint64_t compared = 0;
  std::uint64_t nearBoundary = 0;
};

// Writes x with n digits at precision p and checks it against MPFR.
void check(const BigFloat& x, std::int32_t p, std::int32_t n, Tally& tally) {
  const std::uint32_t size = bigIntLength(x.mantissa);
  const bool negative = x.mantissa.size < 0;

  // The exact |x| in MPFR.
  Mpz m;
  mpz_import(m.get(), size, -1, sizeof(std::uint32_t), 0, 0, x.mantissa.limbs);
  Mpfr v(static_cast<mpfr_prec_t>(32 * size));
  mpfr_set_z(v.get(), m.get(), MPFR_RNDN);
  mpfr_mul_2si(v.get(), v.get(), x.exponent, MPFR_RNDN);

  std::string ours;
  {
    PrecisionGuard precision(p);
    char* text = bigFloatToDecimalString(x, n);
    ours = text;
    checkedFree(text);
    ASSERT_EQ(workingLimbs, p) << describe(x, p, n);
  }

  // t = |x| 10^(n - E) lies in [10^(n-1), 10^n); its fraction against one half.
  mpfr_exp_t exp10 = 0;
  char* raw = mpfr_get_str(nullptr, &exp10, 10, static_cast<std::size_t>(n), v.get(), MPFR_RNDZ);
  mpfr_free_str(raw);
  const mpfr_prec_t high = static_cast<mpfr_prec_t>(32 * size + 4 * static_cast<std::int64_t>(n) + 160);
  Mpfr t(high), scale(high), frac(64), bound(64);
  mpfr_set_ui(scale.get(), 10, MPFR_RNDN);
  mpfr_pow_si(scale.get(), scale.get(), static_cast<long>(n - exp10), MPFR_RNDN);
  mpfr_mul(t.get(), v.get(), scale.get(), MPFR_RNDN);
  mpfr_frac(frac.get(), t.get(), MPFR_RNDN);
  mpfr_sub_d(frac.get(), frac.get(), 0.5, MPFR_RNDN);
  mpfr_abs(frac.get(), frac.get(), MPFR_RNDN);
  const std::int64_t E = static_cast<std::int64_t>(exp10);
  const std::int64_t mAbs = std::llabs(E - n - 2) + 1;
  mpfr_mul_d(bound.get(), t.get(), static_cast<double>(4 * mAbs + 8), MPFR_RNDU);
  mpfr_mul_2si(bound.get(), bound.get(), -32 * static_cast<long>(p + 1), MPFR_RNDU);
  mpfr_mul_d(bound.get(), bound.get(), 1.01, MPFR_RNDU);
  mpfr_add_d(bound.get(), bound.get(), 0x1p-40, MPFR_RNDU);

  if (mpfr_cmp(frac.get(), bound.get()) > 0) {
    ++tally.compared;
    EXPECT_EQ(ours, mpfrText(v.get(), negative, n, MPFR_RNDN)) << describe(x, p, n);
  } else {
    ++tally.nearBoundary;
    const std::string down = mpfrText(v.get(), negative, n, MPFR_RNDZ);
    const std::string up = mpfrText(v.get(), negative, n, MPFR_RNDA);
    EXPECT_TRUE(ours == down || ours == up)
        << describe(x, p, n) << ": " << ours << " is neither " << down << " nor " << up;
  }
}

class Generator {
 public:
  Generator() : rng_(kSeed) {}

  std::uint32_t limb() {
    switch (below(6)) {
      case 0: return 0;
      case 1: return 0xFFFFFFFFu;
      case 2: {  // a run of ones or zeros across a random cut
        const unsigned cut = static_cast<unsigned>(below(32));
        const std::uint32_t low = cut == 0 ? 0 : (0xFFFFFFFFu >> (32 - cut));
        return below(2) != 0 ? low : ~low;
      }
      default: return static_cast<std::uint32_t>(rng_());
    }
  }

  std::uint64_t below(std::uint64_t n) { return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(rng_); }
  std::int64_t between(std::int64_t a, std::int64_t b) {
    return std::uniform_int_distribution<std::int64_t>(a, b)(rng_);
  }

  // A random mantissa of `size` limbs (top limb non-zero) and an exponent.
  BigFloat randomValue(std::int32_t size, std::int64_t exponentSpan) {
    tessan_test::Limbs l;
    for (std::int32_t i = 0; i < size; ++i) l.push_back(limb());
    while (l[0] == 0) l[0] = static_cast<std::uint32_t>(rng_());
    return tessan_test::makeFloat(l, static_cast<std::int32_t>(between(-exponentSpan, exponentSpan)), below(2) != 0);
  }

  // A value read by MPFR from a decimal text whose digit after position n is a 5
  // followed by zeros, or starts a run of 9s or of 0s; rounded to `size` limbs.
  BigFloat nearDecimalBoundary(std::int32_t size, std::int32_t n) {
    std::string s;
    for (std::int32_t i = 0; i < n; ++i) s += static_cast<char>('0' + (i == 0 ? 1 + below(9) : below(10)));
    const char* runs[] = {"5000000000000000000000000", "9999999999999999999999999", "0000000000000000000000000",
                          "4999999999999999999999999"};
    s += runs[below(4)];
    for (int i = 0; i < 8; ++i) s += static_cast<char>('0' + below(10));
    s += "e" + std::to_string(between(-400, 400));
    Mpfr v(static_cast<mpfr_prec_t>(32 * size));
    mpfr_set_str(v.get(), s.c_str(), 10, MPFR_RNDN);
    Mpz z;
    const mpfr_exp_t e = mpfr_get_z_2exp(z.get(), v.get());
    std::vector<std::uint32_t> limbs(static_cast<std::size_t>(size) + 1, 0);
    std::size_t count = 0;
    mpz_export(limbs.data(), &count, -1, sizeof(std::uint32_t), 0, 0, z.get());
    tessan_test::Limbs msFirst(limbs.rbegin() + static_cast<std::ptrdiff_t>(limbs.size() - count), limbs.rend());
    return tessan_test::makeFloat(msFirst, static_cast<std::int32_t>(e), below(2) != 0);
  }

 private:
  std::mt19937_64 rng_;
};

class DecimalOutMpfr : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
  }
};

const std::int32_t kPrecisions[] = {1, 2, 3, 4, 6, 9, 16, 40, 127};

// Largest n for which the stated bound leaves most values comparable at precision p.
std::int32_t digitsWithin(std::int32_t p) {
  const std::int32_t n = static_cast<std::int32_t>(9.6 * (p + 1)) - 12;
  return n < 1 ? 1 : n;
}

TEST_F(DecimalOutMpfr, RandomValues) {
  Generator g;
  Tally tally;
  const std::uint64_t iters = 3000 * kIters;
  for (std::uint64_t i = 0; i < iters && !HasFailure(); ++i) {
    const std::int32_t p = kPrecisions[g.below(std::size(kPrecisions))];
    const std::int32_t size =
        g.below(2) != 0 ? p : static_cast<std::int32_t>(1 + g.below(static_cast<std::uint64_t>(p)));
    const std::int64_t span = std::int64_t{1} << (1 + 2 * g.below(15));  // 2 to 2^29
    const BigFloat x = g.randomValue(size, span);
    const std::int32_t n = static_cast<std::int32_t>(1 + g.below(static_cast<std::uint64_t>(digitsWithin(p))));
    check(x, p, n, tally);
  }
  std::printf("compared %llu, near a rounding boundary %llu\n", static_cast<unsigned long long>(tally.compared),
              static_cast<unsigned long long>(tally.nearBoundary));
  EXPECT_GT(tally.compared, tally.nearBoundary);
}

TEST_F(DecimalOutMpfr, NearDecimalBoundaries) {
  Generator g;
  Tally tally;
  const std::uint64_t iters = 2000 * kIters;
  for (std::uint64_t i = 0; i < iters && !HasFailure(); ++i) {
    const std::int32_t p = kPrecisions[3 + g.below(std::size(kPrecisions) - 3)];  // at least 4 limbs
    const std::int32_t n = static_cast<std::int32_t>(1 + g.below(static_cast<std::uint64_t>(digitsWithin(p) - 30)));
    const BigFloat x = g.nearDecimalBoundary(p, n);
    check(x, p, n, tally);
  }
  std::printf("compared %llu, near a rounding boundary %llu\n", static_cast<unsigned long long>(tally.compared),
              static_cast<unsigned long long>(tally.nearBoundary));
}

// Exponents at the edges of the 32-bit range, where the scaling power of ten has a
// binary exponent near (or, for the smallest values, beyond) 2^31.
TEST_F(DecimalOutMpfr, EdgeExponents) {
  Generator g;
  Tally tally;
  for (std::uint64_t i = 0; i < 200 * kIters && !HasFailure(); ++i) {
    const std::int32_t p = kPrecisions[2 + g.below(5)];
    const std::int32_t size = static_cast<std::int32_t>(1 + g.below(static_cast<std::uint64_t>(p)));
    BigFloat x = g.randomValue(size, 1);
    const std::int64_t room = 32 * static_cast<std::int64_t>(size) + 2;
    x.exponent = static_cast<std::int32_t>(g.below(2) != 0 ? INT32_MAX - room - static_cast<std::int64_t>(g.below(1000))
                                                           : INT32_MIN + static_cast<std::int64_t>(g.below(1000)));
    const std::int32_t n = static_cast<std::int32_t>(1 + g.below(static_cast<std::uint64_t>(digitsWithin(p) - 10)));
    check(x, p, n, tally);
  }
  std::printf("compared %llu, near a rounding boundary %llu\n", static_cast<unsigned long long>(tally.compared),
              static_cast<unsigned long long>(tally.nearBoundary));
}

// Long texts: thousands of digits at a precision that holds them.
TEST_F(DecimalOutMpfr, LongTexts) {
  Generator g;
  Tally tally;
  for (std::uint64_t i = 0; i < 6 * kIters && !HasFailure(); ++i) {
    const std::int32_t p = 1300;  // about 12500 digits
    const BigFloat x = g.randomValue(p, 40000);
    const std::int32_t n = static_cast<std::int32_t>(9000 + g.below(3000));
    check(x, p, n, tally);
  }
  EXPECT_GT(tally.compared, 0u);
}

}  // namespace
