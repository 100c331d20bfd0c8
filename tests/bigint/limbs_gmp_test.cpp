// The limb kernels against GMP on seeded random operands of 1 to 40 limbs: each
// result with the carry, borrow or remainder it returns, read as one number
// (r + out 2^(32n), r - borrow 2^(32n), ...), equals the exact GMP value.
// TESSAN_SEED picks the seed, TESSAN_ITERS multiplies the cases.
#include <gmp.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bigint/limbs.h"
#include "tests/support/gmp_support.h"

namespace {

using namespace tessan_test;

const std::uint64_t kSeed = testSeed(0x11b5a11u);
const std::uint64_t kIters = testIterations();

void toMpz(Mpz& z, const std::vector<Limb>& l) { mpz_import(z.get(), l.size(), -1, sizeof(Limb), 0, 0, l.data()); }

// The value of l with `top` placed above its n limbs.
void withTop(Mpz& z, std::vector<Limb> l, Limb top) {
  l.push_back(top);
  toMpz(z, l);
}

std::vector<Limb> randomLimbs(std::mt19937_64& rng, std::size_t n) {
  std::vector<Limb> l(n);
  const int style = static_cast<int>(rng() % 3);
  for (Limb& w : l) {
    w = static_cast<Limb>(rng());
    if (style == 1 && rng() % 2 == 0) w = rng() % 2 == 0 ? 0u : 0xFFFFFFFFu;
    if (style == 2) w = 0xFFFFFFFFu - static_cast<Limb>(rng() % 2);
  }
  return l;
}

TEST(LimbsVersusGmp, EveryKernelOnRandomOperands) {
  std::mt19937_64 rng(kSeed);
  const std::uint64_t rounds = 500 * kIters;
  for (std::uint64_t round = 0; round < rounds; ++round) {
    const std::size_t na = 1 + rng() % 40, nb = 1 + rng() % na;
    const std::vector<Limb> a = randomLimbs(rng, na), b = randomLimbs(rng, nb), r0 = randomLimbs(rng, na);
    Limb d = static_cast<Limb>(rng());
    if (rng() % 4 == 0) d = rng() % 2 == 0 ? 0xFFFFFFFFu : static_cast<Limb>(1 + rng() % 3);
    const unsigned bits = 1 + static_cast<unsigned>(rng() % 31);
    const std::string where = "round " + std::to_string(round) + " na " + std::to_string(na) + " nb " +
                              std::to_string(nb) + " d " + std::to_string(d) + " bits " + std::to_string(bits);
    Mpz za, zb, zr0, want, got;
    toMpz(za, a);
    toMpz(zb, b);
    toMpz(zr0, r0);
    std::vector<Limb> r(na);

    // a + b = r + carry 2^(32 na)
    Limb out = limbsAdd(r.data(), a.data(), na, b.data(), nb);
    mpz_add(want.get(), za.get(), zb.get());
    withTop(got, r, out);
    ASSERT_EQ(mpz_cmp(got.get(), want.get()), 0) << "add, " << where;

    // a - b = r - borrow 2^(32 na)
    out = limbsSub(r.data(), a.data(), na, b.data(), nb);
    mpz_sub(want.get(), za.get(), zb.get());
    toMpz(got, r);
    if (out != 0) {
      Mpz step;
      mpz_ui_pow_ui(step.get(), 2, 32 * na);
      mpz_sub(got.get(), got.get(), step.get());
    }
    ASSERT_EQ(mpz_cmp(got.get(), want.get()), 0) << "sub, " << where;
    ASSERT_LE(out, 1u);

    // a d = r + top 2^(32 na)
    out = limbsMulLimb(r.data(), a.data(), na, d);
    mpz_mul_ui(want.get(), za.get(), d);
    withTop(got, r, out);
    ASSERT_EQ(mpz_cmp(got.get(), want.get()), 0) << "mul, " << where;

    // r0 + a d = r + carry 2^(32 na)
    r = r0;
    out = limbsAddMulLimb(r.data(), a.data(), na, d);
    mpz_add(want.get(), want.get(), zr0.get());  // want held a d
    withTop(got, r, out);
    ASSERT_EQ(mpz_cmp(got.get(), want.get()), 0) << "addmul, " << where;

    // r0 - a d = r - borrow 2^(32 na)
    r = r0;
    out = limbsSubMulLimb(r.data(), a.data(), na, d);
    mpz_mul_ui(want.get(), za.get(), d);
    mpz_sub(want.get(), zr0.get(), want.get());
    {
      Mpz borrow, step;
      toMpz(got, r);
      mpz_set_ui(borrow.get(), out);
      mpz_mul_2exp(step.get(), borrow.get(), 32 * na);
      mpz_sub(got.get(), got.get(), step.get());
    }
    ASSERT_EQ(mpz_cmp(got.get(), want.get()), 0) << "submul, " << where;

    // a 2^bits = r + out 2^(32 na)
    out = limbsShiftLeft(r.data(), a.data(), na, bits);
    mpz_mul_2exp(want.get(), za.get(), bits);
    withTop(got, r, out);
    ASSERT_EQ(mpz_cmp(got.get(), want.get()), 0) << "shift left, " << where;

    // a = r 2^bits + out 2^(bits - 32)
    out = limbsShiftRight(r.data(), a.data(), na, bits);
    mpz_fdiv_q_2exp(want.get(), za.get(), bits);
    toMpz(got, r);
    ASSERT_EQ(mpz_cmp(got.get(), want.get()), 0) << "shift right, " << where;
    ASSERT_EQ(out >> (32 - bits), a[0] & ((Limb{1} << bits) - 1)) << "shift right, " << where;
    ASSERT_EQ(out & ((Limb{1} << (32 - bits)) - 1), 0u) << "shift right, " << where;

    // a = q d + rem, rem < d
    if (d != 0) {
      out = limbsDivLimb(r.data(), a.data(), na, d);
      Mpz rem;
      mpz_fdiv_qr_ui(want.get(), rem.get(), za.get(), d);
      toMpz(got, r);
      ASSERT_EQ(mpz_cmp(got.get(), want.get()), 0) << "div, " << where;
      ASSERT_EQ(out, static_cast<Limb>(mpz_get_ui(rem.get()))) << "div, " << where;
    }

    // The column sums of a b resolve to the product.
    std::vector<DoubleLimb> lo(na + nb, 0), hi(na + nb, 0);
    for (std::size_t j = 0; j < nb; ++j) limbsMulAccumulateSplit(lo.data() + j, hi.data() + j, a.data(), na, b[j]);
    std::vector<Limb> p(na + nb - 1);
    out = limbsResolveColumns(p.data(), lo.data(), hi.data(), na + nb - 1);
    mpz_mul(want.get(), za.get(), zb.get());
    withTop(got, p, out);
    ASSERT_EQ(mpz_cmp(got.get(), want.get()), 0) << "columns, " << where;
  }
}

}  // namespace
