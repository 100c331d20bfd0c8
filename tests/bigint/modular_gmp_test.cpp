// Bit operations and modular arithmetic against GMP on seeded random operands
// biased toward runs of 0 and 1 bits and toward limb boundaries: AND, OR and XOR
// through the two's-complement image (GMP's infinite two's complement reduced
// modulo 2^(32 w)), single bits, population counts, remainders, modular powers,
// inverses, the extended gcd and the probable-prime test. TESSAN_SEED picks the
// seed, TESSAN_ITERS multiplies the number of cases; failures print operands in hex.
#include <gmp.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bigint/bits.h"
#include "bigint/modular.h"
#include "bigint/random.h"
#include "tests/support/bigint_support.h"
#include "tests/support/gmp_support.h"

namespace {

using namespace tessan_test;

// Part of the state of each Source below, so a failing run can be repeated by giving the same
// seed. The last test also derives the library generator's own seed from it.
const std::uint64_t kSeed = envNumber("TESSAN_SEED", 0x5eed1u);
const std::uint64_t kIters = envNumber("TESSAN_ITERS", 1);

// The stream of random operands for one test. The tests build their own Source with salts 1 to 5,
// so the cases one test sees do not depend on which other tests ran before it.
class Source {
 public:
  // Multiplying by an odd constant is one-to-one modulo 2^64 and spreads neighbouring seeds far
  // apart. With a plain kSeed + salt, seed 1 with salt 2 and seed 2 with salt 1 would give the
  // same stream.
  explicit Source(std::uint64_t salt) : rng_(kSeed * 0x9E3779B97F4A7C15ull + salt) {}
  std::uint32_t word() { return static_cast<std::uint32_t>(rng_()); }
  // Gives 0 to n - 1; n must not be 0.
  std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(rng_() % n); }
  bool coin() { return (rng_() & 1) != 0; }

  // A signed number of up to maxLimbs limbs: uniform limbs, runs of bits, all-ones
  // or zero limbs; zero now and then.
  BigInt number(std::uint32_t maxLimbs, bool allowNegative = true, bool allowZero = true) {
    if (allowZero && below(16) == 0) return BigInt();
    const std::size_t n = 1 + below(maxLimbs);
    std::vector<std::uint32_t> v(n);
    // Picks one of three shapes with equal chance. The limbs start at zero, which the run case
    // relies on because it only sets bits.
    switch (below(3)) {
      case 0:
        for (auto& w : v) w = word();
        break;
      case 1: {
        bool bit = coin();
        // pos counts bits from the lowest one and runs on across limbs, so position 40 is bit 8 of
        // limb 1. Runs have up to 8 or up to 70 bits; the long ones can cover a whole limb and
        // reach into both neighbours.
        for (std::size_t pos = 0; pos < 32 * n;) {
          for (std::size_t run = 1 + below(coin() ? 8 : 70); run > 0 && pos < 32 * n; --run, ++pos)
            if (bit) v[pos / 32] |= 1u << (pos % 32);
          bit = !bit;
        }
        break;
      }
      default:
        // Random, all-ones and zero limbs come up about a third of the time each, which makes
        // carries and borrows travel over several limbs.
        for (auto& w : v) w = below(3) == 0 ? word() : (coin() ? 0xFFFFFFFFu : 0u);
    }
    while (v[n - 1] == 0) v[n - 1] = word() >> below(32);
    // The top limb is nonzero by now, so the value has exactly n limbs and cannot be zero. Callers
    // that pass allowZero = false, as for a modulus, depend on this.
    return rawBig(v, allowNegative && coin());
  }

 private:
  std::mt19937_64 rng_;
};

std::string operands(const BigInt& a, const BigInt& b) { return hex(a) + ", " + hex(b); }

// GMP's result reduced to the width of w limbs.
BigInt reduced(Mpz& z, std::uint32_t w) {
  // Floor division leaves a remainder that is not negative: -1 at w = 1 becomes 2^32 - 1. At w = 0
  // the result is 0. The argument is overwritten, so it no longer holds the unreduced value
  // afterwards.
  mpz_fdiv_r_2exp(z.get(), z.get(), 32 * w);
  return z.toBig();
}

TEST(BitsGmpTest, LogicOnTwosComplement) {
  Source src(1);
  const std::uint64_t count = 3000 * kIters;
  for (std::uint64_t i = 0; i < count; ++i) {
    const BigInt x = src.number(6), y = src.number(6);
    const Mpz mx(x), my(y);
    // The width is that of the longer operand. The expected results carry no sign: -1 XOR 1 is -2,
    // which in one limb is 0xFFFFFFFE.
    const std::uint32_t w = bigIntLength(x) > bigIntLength(y) ? bigIntLength(x) : bigIntLength(y);
    Mpz a, o, e;
    mpz_and(a.get(), mx.get(), my.get());
    mpz_ior(o.get(), mx.get(), my.get());
    mpz_xor(e.get(), mx.get(), my.get());
    ASSERT_TRUE(sameBig(bigIntAnd(x, y), reduced(a, w))) << "AND " << operands(x, y);
    ASSERT_TRUE(sameBig(bigIntOr(x, y), reduced(o, w))) << "OR " << operands(x, y);
    ASSERT_TRUE(sameBig(bigIntXor(x, y), reduced(e, w))) << "XOR " << operands(x, y);
    ASSERT_TRUE(exactlySized(bigIntXor(x, y))) << "XOR " << operands(x, y);

    // The int forms: a width of len(x) limbs (at least one).
    const std::int32_t v = static_cast<std::int32_t>(src.coin() ? src.word() : src.word() >> src.below(32));
    // Going through BigInt gives GMP the sign-extended value, so v = -1 against a two-limb x
    // counts as ones in both limbs.
    const BigInt bv(v);
    const Mpz mv(bv);
    // The int takes up one limb even when x is zero: 0 OR -1 is expected to be 0xFFFFFFFF.
    const std::uint32_t wi = bigIntLength(x) > 0 ? bigIntLength(x) : 1;
    mpz_and(a.get(), mx.get(), mv.get());
    mpz_ior(o.get(), mx.get(), mv.get());
    mpz_xor(e.get(), mx.get(), mv.get());
    ASSERT_TRUE(sameBig(bigIntAnd(x, v), reduced(a, wi))) << "AND " << hex(x) << ", int " << v;
    ASSERT_TRUE(sameBig(bigIntOr(x, v), reduced(o, wi))) << "OR " << hex(x) << ", int " << v;
    ASSERT_TRUE(sameBig(bigIntXor(x, v), reduced(e, wi))) << "XOR " << hex(x) << ", int " << v;
  }
}

TEST(BitsGmpTest, SingleBitsAndCounts) {
  Source src(2);
  const std::uint64_t count = 3000 * kIters;
  for (std::uint64_t i = 0; i < count; ++i) {
    const BigInt x = src.number(5);
    // Positions reach 191 while x has at most 160 bits, so some cases fall beyond the top limb.
    const std::int32_t n = static_cast<std::int32_t>(src.below(32 * 6));
    const Mpz mx(x);
    Mpz magnitude;
    mpz_abs(magnitude.get(), mx.get());
    // Testing and counting go by the magnitude, unlike setting, toggling and clearing below. For
    // -3 the magnitude is binary 11, so bit 1 reads as set, although it is clear in the two's
    // complement ...101.
    ASSERT_EQ(bigIntTestBit(x, n), mpz_tstbit(magnitude.get(), n) != 0) << hex(x) << " bit " << n;
    ASSERT_EQ(static_cast<unsigned long>(bigIntPopCount(x)), mpz_popcount(magnitude.get())) << hex(x);
    ASSERT_EQ(bigIntIsEven(x), mpz_even_p(mx.get()) != 0) << hex(x);

    // Set and toggle through the image over max(len(x), n / 32 + 1) limbs.
    const std::uint32_t w = x.size == 0 ? 0 : (bigIntLength(x) > n / 32u + 1 ? bigIntLength(x) : n / 32u + 1);
    Mpz s, t;
    mpz_set(s.get(), mx.get());
    mpz_setbit(s.get(), n);
    mpz_set(t.get(), mx.get());
    mpz_combit(t.get(), n);
    // A zero x has no image to widen; the expected result is simply 2^n for both operations.
    if (w == 0) {
      ASSERT_TRUE(sameBig(bigIntSetBit(x, n), s.toBig())) << "set " << n;
      ASSERT_TRUE(sameBig(bigIntToggleBit(x, n), t.toBig())) << "toggle " << n;
      continue;
    }
    // With x = -1 and n = 40 the width is 2 limbs: setting the bit changes nothing in the infinite
    // image, and the expected value is 2^64 - 1.
    ASSERT_TRUE(sameBig(bigIntSetBit(x, n), reduced(s, w))) << "set " << hex(x) << " bit " << n;
    ASSERT_TRUE(sameBig(bigIntToggleBit(x, n), reduced(t, w))) << "toggle " << hex(x) << " bit " << n;
    // Clear: within the bit length, the image with the bit cleared when it was set.
    const BigInt cleared = bigIntClearBit(x, n);
    // Bits at or above the magnitude's length leave x as it is, sign included, even where a
    // negative x has ones there: clearing bit 5 of -1 gives -1. Clearing bit 2 of -4 takes the
    // other branch: ...11100 becomes ...11000, in one limb 0xFFFFFFF8.
    if (n >= static_cast<std::int32_t>(mpz_sizeinbase(magnitude.get(), 2)) || mpz_tstbit(mx.get(), n) == 0) {
      ASSERT_TRUE(sameBig(cleared, x)) << "clear " << hex(x) << " bit " << n;
    } else {
      Mpz c;
      mpz_set(c.get(), mx.get());
      mpz_clrbit(c.get(), n);
      ASSERT_TRUE(sameBig(cleared, reduced(c, bigIntLength(x)))) << "clear " << hex(x) << " bit " << n;
    }
  }
}

TEST(ModularGmpTest, RemainderPowerInverse) {
  Source src(3);
  const std::uint64_t count = 1500 * kIters;
  for (std::uint64_t i = 0; i < count; ++i) {
    const BigInt x = src.number(8), m = src.number(4, true, false);
    const Mpz mx(x), mm(m);
    Mpz am, want;
    // The absolute modulus also serves the power and the inverse below. The remainder is expected
    // in 0 to |m| - 1 for either sign of x and m.
    mpz_abs(am.get(), mm.get());
    mpz_mod(want.get(), mx.get(), am.get());
    BigInt r;
    bigIntMod(r, x, m);
    ASSERT_TRUE(sameBig(r, want.toBig())) << "mod " << operands(x, m);

    // base^(e 2^a) mod m for m > 1; a negative base gives the truncated remainder.
    const BigInt base = src.number(4), e = src.number(2, false);
    const std::int32_t a = static_cast<std::int32_t>(src.below(9)) - 4;
    // Skips the power and the inverse for this case; modulus 1 is left to the fixed cases in the
    // tables.
    if (mpz_cmp_ui(am.get(), 1) <= 0) continue;
    const Mpz mb(base), me(e);
    Mpz E;
    if (a >= 0)
      mpz_mul_2exp(E.get(), me.get(), a);
    else
      mpz_fdiv_q_2exp(E.get(), me.get(), -a);
    BigInt p;
    bigIntPowMod(p, base, e, a, am.toBig());
    // E can be zero without e being zero, since e = 3 with a = -2 is shifted down to 0. GMP gives
    // 1 for 0^0, the library 0, so this case is kept apart.
    if (mpz_sgn(mb.get()) == 0 && mpz_sgn(E.get()) == 0) {
      ASSERT_EQ(p.size, 0) << "0^0";
    } else {
      // mpz_powm gives a value from 0 to m - 1. For an odd power of a negative base the expected
      // value lies m lower: (-2)^3 mod 5 comes out as 2 and becomes -3. A zero stays zero.
      mpz_powm(want.get(), mb.get(), E.get(), am.get());
      if (mpz_sgn(mb.get()) < 0 && mpz_odd_p(E.get()) && mpz_sgn(want.get()) != 0)
        mpz_sub(want.get(), want.get(), am.get());
      ASSERT_TRUE(sameBig(p, want.toBig()))
          << "powmod " << hex(base) << "^(" << hex(e) << " 2^" << a << ") mod " << hex(m);
    }

    // A marker value, to show that a failed inversion leaves the destination alone.
    BigInt inv(12345);
    Mpz ax;
    // The sign of x is dropped before inverting, so the expected inverse of -3 modulo 7 is that of
    // 3.
    mpz_abs(ax.get(), mx.get());
    const bool exists = mpz_invert(want.get(), ax.get(), am.get()) != 0;
    ASSERT_EQ(bigIntInvMod(inv, x, m), exists) << "invmod " << operands(x, m);
    if (exists)
      ASSERT_TRUE(sameBig(inv, want.toBig())) << "invmod " << operands(x, m);
    else
      ASSERT_TRUE(sameBig(inv, BigInt(12345))) << "invmod " << operands(x, m);
  }
}

TEST(ModularGmpTest, ExtendedGcd) {
  Source src(4);
  const std::uint64_t count = 1500 * kIters;
  for (std::uint64_t i = 0; i < count; ++i) {
    BigInt a = src.number(6), b = src.number(6);
    // Random operands mostly have a small gcd; the shared factor of up to three limbs makes g
    // large in about half the cases.
    if (src.coin()) {  // a large common factor
      const BigInt f = src.number(3, false, false);
      bigIntMul(a, a, f);
      bigIntMul(b, b, f);
    }
    const Mpz ma(a), mb(b);
    Mpz g, s, t;
    mpz_gcdext(g.get(), s.get(), t.get(), ma.get(), mb.get());
    BigInt x, y, gg;
    bigIntExtGcd(x, y, gg, a, b);
    ASSERT_TRUE(sameBig(gg, g.toBig())) << "gcd " << operands(a, b);
    // Many pairs x, y satisfy the identity, so they are not compared with GMP's s and t. It is
    // enough that a x + b y equals g.
    Mpz lhs, mx(x), my(y), by;
    mpz_mul(lhs.get(), ma.get(), mx.get());
    mpz_mul(by.get(), mb.get(), my.get());
    mpz_add(lhs.get(), lhs.get(), by.get());
    ASSERT_EQ(mpz_cmp(lhs.get(), g.get()), 0) << "a x + b y " << operands(a, b) << " x " << hex(x) << " y " << hex(y);
  }
}

TEST(ModularGmpTest, ProbablePrime) {
  Source src(5);
  // The library draws its bases from its own generator, not from src, so that must be seeded too
  // for a repeatable run. The final OR keeps the seed from being 0, on which a shift register
  // would stay at 0.
  randomSeed(static_cast<std::int32_t>(kSeed & 0x7FFFFFFF) | 1);
  const std::uint64_t count = 400 * kIters;
  for (std::uint64_t i = 0; i < count; ++i) {
    const BigInt n = src.number(3, false, false);
    Mpz mn(n);
    // Random numbers of this size are seldom prime, so about half are moved up to the next prime
    // to test both answers.
    if (src.coin()) mpz_nextprime(mn.get(), mn.get());
    const BigInt candidate = mn.toBig();
    // Both tests can err only by passing a composite. With 30 and 20 rounds a chance disagreement
    // is extremely unlikely.
    const bool want = mpz_probab_prime_p(mn.get(), 30) != 0;
    ASSERT_EQ(bigIntIsProbablePrime(candidate, 20), want) << hex(candidate);
  }
}

}  // namespace
