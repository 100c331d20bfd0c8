// Integer functions against GMP on seeded random operands: square roots and
// perfect squares near squares, n-th roots near n-th powers, powers, gcds of
// numbers with a large common factor, factorials, binomial coefficients and bit
// lengths. Operands are biased toward long runs of 0 and 1 bits. TESSAN_SEED picks
// the seed, TESSAN_ITERS multiplies the number of cases; failures print operands in hex.
#include <gmp.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bigint/integer_functions.h"
#include "tests/support/bigint_support.h"
#include "tests/support/gmp_support.h"

namespace {

using namespace tessan_test;

const std::uint64_t kSeed = envNumber("TESSAN_SEED", 0x1f7e6u);
const std::uint64_t kIters = envNumber("TESSAN_ITERS", 1);
constexpr int kMaxFailures = 10;  // per test: enough to see a pattern, not a flood

class Source {
 public:
  explicit Source(std::uint64_t salt) : rng_(kSeed * 0x9E3779B97F4A7C15ull + salt) {}

  std::uint32_t word() { return static_cast<std::uint32_t>(rng_()); }
  std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(rng_() % n); }
  bool coin() { return (rng_() & 1) != 0; }

  // A non-zero magnitude of n limbs: uniform, runs of 0 and 1 bits, 2^k or 2^k - 1,
  // or all-ones limbs with a few random ones.
  BigInt magnitude(std::size_t n) {
    std::vector<std::uint32_t> v(n);
    switch (below(5)) {
      case 0:
        for (auto& w : v) w = word();
        break;
      case 1:
      case 2: {
        bool bit = coin();
        std::size_t pos = 0, total = 32 * n;
        while (pos < total) {
          std::size_t run = 1 + below(coin() ? 8 : 100);
          for (; run > 0 && pos < total; --run, ++pos)
            if (bit) v[pos / 32] |= 1u << (pos % 32);
          bit = !bit;
        }
        break;
      }
      case 3: {
        std::size_t k = 32 * (n - 1) + 1 + below(32);
        bool ones = coin();
        for (std::size_t pos = 0; pos < k; ++pos)
          if (ones || pos + 1 == k) v[pos / 32] |= 1u << (pos % 32);
        break;
      }
      default:
        for (auto& w : v) w = below(4) == 0 ? word() : 0xFFFFFFFFu;
        if (coin()) v[n - 1] = word() >> below(32);
    }
    while (v[n - 1] == 0) v[n - 1] = word() >> below(32);
    return rawBig(v);
  }

  std::size_t length(std::uint32_t maxLimbs) { return below(3) == 0 ? 1 + below(2) : 1 + below(maxLimbs); }

  // A small signed offset: mostly -2 .. 2, sometimes a random word of either sign.
  void addOffset(Mpz& z) {
    if (below(4) == 0) {
      std::uint32_t w = word() >> below(32);
      if (coin())
        mpz_add_ui(z.get(), z.get(), w);
      else
        mpz_sub_ui(z.get(), z.get(), w);
    } else {
      std::uint32_t d = below(5);  // offset d - 2
      if (d >= 2)
        mpz_add_ui(z.get(), z.get(), d - 2);
      else
        mpz_sub_ui(z.get(), z.get(), 2 - d);
    }
  }

  // A value near base^k for a random base of at most baseLimbs limbs (or a plain
  // random number when `near` is false), never negative.
  void nearPower(Mpz& z, unsigned k, std::uint32_t baseLimbs, bool near) {
    Mpz base(magnitude(length(baseLimbs)));
    if (near) {
      mpz_pow_ui(z.get(), base.get(), k);
      addOffset(z);
      if (mpz_sgn(z.get()) < 0) mpz_neg(z.get(), z.get());
    } else {
      mpz_set(z.get(), base.get());
    }
  }

 private:
  std::mt19937_64 rng_;
};

std::string hexOf(const Mpz& z) { return hex(z.toBig()); }

TEST(IntegerFunctionsGmpTest, SquareRootAndPerfectSquare) {
  Source src(1);
  int failures = 0;
  const std::uint64_t count = 3000 * kIters;
  for (std::uint64_t i = 0; i < count && failures < kMaxFailures; ++i) {
    Mpz n;
    src.nearPower(n, 2, 24, src.below(3) != 0);
    if (src.below(8) == 0) {  // (r + 1)^2 - 1 = r^2 + 2r: the iteration alternates here
      Mpz r(src.magnitude(src.length(24)));
      mpz_add_ui(r.get(), r.get(), 1);
      mpz_mul(n.get(), r.get(), r.get());
      mpz_sub_ui(n.get(), n.get(), 1);
    }
    BigInt x = n.toBig();
    Mpz want, got;
    mpz_sqrt(want.get(), n.get());
    BigInt root;
    bigIntSqrt(root, x);
    if (mpz_cmp(Mpz(root).get(), want.get()) != 0 || !exactlySized(root)) {
      ADD_FAILURE() << "sqrt(" << hex(x) << ") = " << hex(root) << ", want " << hexOf(want);
      ++failures;
    }
    bool square = mpz_perfect_square_p(n.get()) != 0;
    BigInt sqRoot = big("77");
    bool gotSquare = bigIntIsPerfectSquare(sqRoot, x);
    if (gotSquare != square || !sameBig(sqRoot, square ? want.toBig() : BigInt())) {
      ADD_FAILURE() << "isPerfectSquare(" << hex(x) << ") = " << gotSquare << " root " << hex(sqRoot) << ", want "
                    << square;
      ++failures;
    }
  }
}

TEST(IntegerFunctionsGmpTest, Roots) {
  Source src(2);
  int failures = 0;
  const std::uint64_t count = 1500 * kIters;
  for (std::uint64_t i = 0; i < count && failures < kMaxFailures; ++i) {
    // The iteration starts below the root and overshoots by up to 2^n / n, so its
    // cost grows steeply with n: large n come with values below 2^(n + 1), whose
    // roots are 1 and 2, and n near 32 with one-limb bases.
    unsigned n;
    Mpz z;
    switch (src.below(4)) {
      case 0:
        n = 2 + src.below(4);
        src.nearPower(z, n, 6, src.below(4) != 0);
        break;
      case 1:
        n = 6 + src.below(19);
        src.nearPower(z, n, 2, src.below(4) != 0);
        break;
      case 2: {
        n = 25 + src.below(176);
        mpz_set_ui(z.get(), 1);
        mpz_mul_2exp(z.get(), z.get(), n);  // 2^n, 2^n - 1, or random below 2^(n + 1)
        switch (src.below(3)) {
          case 0: break;
          case 1: mpz_sub_ui(z.get(), z.get(), 1); break;
          default: mpz_set(z.get(), Mpz(src.magnitude(n / 32 + 1)).get()); mpz_fdiv_r_2exp(z.get(), z.get(), n + 1);
        }
        break;
      }
      default: n = 31 + src.below(3); src.nearPower(z, n, 1, src.below(4) != 0);
    }
    if (src.below(10) == 0) mpz_set_ui(z.get(), src.below(3));  // 0, 1, 2
    bool negative = src.coin();
    if (negative) mpz_neg(z.get(), z.get());
    BigInt x = z.toBig();
    Mpz want;
    if (negative && n % 2 == 0)
      mpz_set_ui(want.get(), 0);  // no real root: the routine gives 0
    else
      mpz_root(want.get(), z.get(), n);  // truncated toward zero
    BigInt got;
    bigIntRoot(got, x, static_cast<std::int32_t>(n));
    if (mpz_cmp(Mpz(got).get(), want.get()) != 0) {
      ADD_FAILURE() << "root(" << hex(x) << ", " << n << ") = " << hex(got) << ", want " << hexOf(want);
      ++failures;
    }
  }
}

TEST(IntegerFunctionsGmpTest, Powers) {
  Source src(3);
  int failures = 0;
  const std::uint64_t count = 1000 * kIters;
  for (std::uint64_t i = 0; i < count && failures < kMaxFailures; ++i) {
    BigInt x = src.magnitude(src.length(6));
    if (src.below(10) == 0) x = big(src.coin() ? "1" : "0");
    if (src.coin()) x.size = -x.size;
    std::int32_t n =
        src.below(4) == 0 ? static_cast<std::int32_t>(src.below(3000)) : static_cast<std::int32_t>(src.below(70)) - 5;
    if (bigIntLength(x) * static_cast<std::uint64_t>(n > 0 ? n : 0) > 3000)
      n = static_cast<std::int32_t>(src.below(64));
    Mpz want;
    bool wantOk = true;
    Mpz mx(x);
    if (n >= 0) {
      mpz_pow_ui(want.get(), mx.get(), static_cast<std::uint32_t>(n));
      wantOk = !(n == 0 && x.size == 0);
    } else if (mpz_cmp_ui(mx.get(), 1) == 0) {
      mpz_set_ui(want.get(), 1);
    } else {
      wantOk = x.size != 0;  // 1 / x^|n| truncated is 0; 0 to a negative power is refused
    }
    BigInt got = big("77");
    bool ok = bigIntPow(got, x, n);
    if (ok != wantOk || mpz_cmp(Mpz(got).get(), want.get()) != 0) {
      ADD_FAILURE() << "pow(" << hex(x) << ", " << n << ") = " << hex(got) << " (" << ok << "), want " << hexOf(want)
                    << " (" << wantOk << ")";
      ++failures;
    }
  }
}

TEST(IntegerFunctionsGmpTest, Gcd) {
  Source src(4);
  int failures = 0;
  const std::uint64_t count = 2000 * kIters;
  for (std::uint64_t i = 0; i < count && failures < kMaxFailures; ++i) {
    // a = g u and b = g v with a common factor g of up to 12 limbs.
    Mpz g(src.magnitude(src.length(12))), a(src.magnitude(src.length(12))), b(src.magnitude(src.length(12)));
    if (src.below(4) != 0) {
      mpz_mul(a.get(), a.get(), g.get());
      mpz_mul(b.get(), b.get(), g.get());
    }
    switch (src.below(10)) {
      case 0: mpz_set_ui(a.get(), 0); break;
      case 1: mpz_set_ui(b.get(), 0); break;
      case 2: mpz_set(b.get(), a.get()); break;
      default: break;
    }
    if (src.coin()) mpz_neg(a.get(), a.get());
    if (src.coin()) mpz_neg(b.get(), b.get());
    Mpz want;
    mpz_gcd(want.get(), a.get(), b.get());
    BigInt x = a.toBig(), y = b.toBig(), got;
    bigIntGcd(got, x, y);
    if (mpz_cmp(Mpz(got).get(), want.get()) != 0) {
      ADD_FAILURE() << "gcd(" << hex(x) << ", " << hex(y) << ") = " << hex(got) << ", want " << hexOf(want);
      ++failures;
    }
  }
}

TEST(IntegerFunctionsGmpTest, Factorials) {
  Source src(5);
  int failures = 0;
  const std::uint64_t count = 40 + 40 * kIters;  // 0! to 39!, then random n below 1500
  for (std::uint64_t i = 0; i < count && failures < kMaxFailures; ++i) {
    std::uint32_t n = i < 40 ? static_cast<std::uint32_t>(i) : src.below(1500);
    BigInt bn;
    bigIntFromInt(bn, static_cast<std::int32_t>(n));
    Mpz want;
    mpz_fac_ui(want.get(), n);
    BigInt got = bigIntFactorialValue(bn);
    if (mpz_cmp(Mpz(got).get(), want.get()) != 0) {
      ADD_FAILURE() << "factorial(" << hex(bn) << ") = " << hex(got) << ", want " << hexOf(want);
      ++failures;
    }
  }
}

TEST(IntegerFunctionsGmpTest, Binomials) {
  Source src(6);
  int failures = 0;
  const std::uint64_t count = 1500 * kIters;
  for (std::uint64_t i = 0; i < count && failures < kMaxFailures; ++i) {
    // Small n with any k, or n of up to four limbs with k below 40 or n - k below 40.
    Mpz n;
    std::uint32_t k;
    if (src.coin()) {
      mpz_set_ui(n.get(), src.below(1200));
      k = src.below(static_cast<std::uint32_t>(mpz_get_ui(n.get())) + 3);  // a few beyond n
    } else {
      Mpz m(src.magnitude(src.length(4)));
      mpz_set(n.get(), m.get());
      k = src.below(40);
    }
    Mpz kz;
    mpz_set_ui(kz.get(), k);
    bool nearTop = src.coin() && mpz_cmp_ui(n.get(), k) >= 0;
    if (nearTop) mpz_sub(kz.get(), n.get(), kz.get());  // k = n - small: the symmetric branch
    BigInt bn = n.toBig(), bk = kz.toBig();
    bool wantOk = mpz_cmp(n.get(), kz.get()) >= 0;
    Mpz want;
    if (wantOk) mpz_bin_ui(want.get(), n.get(), k);  // C(n, n - k) = C(n, k)
    BigInt got = big("77");
    bool ok = bigIntBinomial(got, bn, bk);
    if (ok != wantOk || mpz_cmp(Mpz(got).get(), want.get()) != 0) {
      ADD_FAILURE() << "binomial(" << hex(bn) << ", " << hex(bk) << ") = " << hex(got) << " (" << ok << "), want "
                    << hexOf(want) << " (" << wantOk << ")";
      ++failures;
    }
  }
}

TEST(IntegerFunctionsGmpTest, BitLengths) {
  Source src(7);
  int failures = 0;
  const std::uint64_t count = 1000 * kIters;
  for (std::uint64_t i = 0; i < count && failures < kMaxFailures; ++i) {
    BigInt x = src.magnitude(src.length(40));
    if (src.coin()) x.size = -x.size;
    const auto want = static_cast<std::int32_t>(mpz_sizeinbase(Mpz(x).get(), 2));
    if (bigIntBitLength(x) != want || bigIntFloorLog2(x) != want - 1) {
      ADD_FAILURE() << "bit length of " << hex(x) << ": " << bigIntBitLength(x) << " and floor log2 "
                    << bigIntFloorLog2(x) << ", want " << want;
      ++failures;
    }
  }
}

}  // namespace
