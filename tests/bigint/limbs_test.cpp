// The limb kernels on their own: exact tables of sums, differences, products, shifts
// and quotients with the carries, borrows and remainders they return; every kernel
// writes exactly its n limbs (guard limbs on both sides stay as they were); the
// aliasing each one allows (destination = operand, shifts into an overlapping range
// above or below); shifts by every count 1..31; and seeded identities between the
// kernels on random operands (TESSAN_SEED picks the seed, TESSAN_ITERS multiplies them).
#include "bigint/limbs.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/support/bigint_support.h"
#include "tests/support/environment.h"

namespace {

using namespace tessan_test;

constexpr Limb kGuard = 0xA5A5A5A5u;
constexpr std::size_t kGuards = 2;

// A range of n limbs with guard limbs on both sides.
class Guarded {
 public:
  explicit Guarded(std::size_t n, Limb fill = 0) : Guarded(std::vector<Limb>(n, fill)) {}
  Guarded(const std::vector<Limb>& limbs) : n_(limbs.size()), buf_(kGuards, kGuard) {
    buf_.insert(buf_.end(), limbs.begin(), limbs.end());
    buf_.insert(buf_.end(), kGuards, kGuard);
  }
  Limb* data() { return buf_.data() + kGuards; }
  std::vector<Limb> limbs() const {
    return std::vector<Limb>(buf_.begin() + kGuards, buf_.begin() + static_cast<std::ptrdiff_t>(kGuards + n_));
  }
  bool guardsIntact() const {
    for (std::size_t i = 0; i < kGuards; ++i)
      if (buf_[i] != kGuard || buf_[kGuards + n_ + i] != kGuard) return false;
    return true;
  }

 private:
  std::size_t n_;
  std::vector<Limb> buf_;
};

// The limbs of a hexadecimal text ('_' between limbs), least significant first,
// padded with zero limbs to n.
std::vector<Limb> fixed(const char* text, std::size_t n) {
  std::vector<Limb> l = hexLimbs(text);
  EXPECT_LE(l.size(), n) << text;
  l.resize(n, 0);
  return l;
}

std::string show(const std::vector<Limb>& l) {
  std::string s;
  char buf[16];
  for (std::size_t i = l.size(); i-- > 0;) {
    std::snprintf(buf, sizeof buf, i + 1 == l.size() ? "%08X" : "_%08X", static_cast<unsigned>(l[i]));
    s += buf;
  }
  return s.empty() ? "(none)" : s;
}

::testing::AssertionResult sameLimbs(const std::vector<Limb>& got, const std::vector<Limb>& want) {
  if (got == want) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << show(got) << ", want " << show(want);
}

std::vector<Limb> randomLimbs(std::mt19937_64& rng, std::size_t n) {
  std::vector<Limb> l(n);
  const int style = static_cast<int>(rng() % 3);
  for (Limb& w : l) {
    w = static_cast<Limb>(rng());
    if (style == 1 && rng() % 2 == 0) w = rng() % 2 == 0 ? 0u : 0xFFFFFFFFu;
    if (style == 2) w = 0xFFFFFFFFu - static_cast<Limb>(rng() % 3);
  }
  return l;
}

// ---- comparison -----------------------------------------------------------------------

TEST(Limbs, CompareFromTheTopDown) {
  const struct {
    const char* a;
    const char* b;
    std::size_t n;
    int want;
  } cases[] = {
      {"0", "0", 0, 0},
      {"5", "7", 0, 0},  // no limbs compared
      {"1_0", "1_0", 2, 0},
      {"2_0", "1_FFFFFFFF", 2, 1},
      {"1_FFFFFFFF", "2_0", 2, -1},
      {"7_0_1", "7_0_2", 3, -1},
      {"FFFFFFFF", "0", 1, 1},
      {"80000000_0", "7FFFFFFF_FFFFFFFF", 2, 1},
  };
  for (const auto& c : cases) {
    const std::vector<Limb> a = fixed(c.a, c.n == 0 ? 1 : c.n), b = fixed(c.b, c.n == 0 ? 1 : c.n);
    EXPECT_EQ(limbsCompare(a.data(), b.data(), c.n), c.want) << c.a << " vs " << c.b;
  }
}

// ---- sums and differences -------------------------------------------------------------

struct AddSubCase {
  const char* a;
  std::size_t na;
  const char* b;
  std::size_t nb;
  const char* want;  // na limbs
  Limb carry;        // carry or borrow out
};

// Runs one sum or difference into a fresh range, into a and into b (b held in a
// range of na limbs, of which nb are the operand).
template <class Kernel>
void checkAddSub(const AddSubCase& c, Kernel kernel, const char* what) {
  SCOPED_TRACE(std::string(what) + " " + c.a + ", " + c.b);
  const std::vector<Limb> a = fixed(c.a, c.na), want = fixed(c.want, c.na);
  std::vector<Limb> b = fixed(c.b, c.nb);
  {
    Guarded r(c.na, 0x5555AAAAu), ga(a), gb(b);
    EXPECT_EQ(kernel(r.data(), ga.data(), c.na, gb.data(), c.nb), c.carry);
    EXPECT_TRUE(sameLimbs(r.limbs(), want));
    EXPECT_TRUE(r.guardsIntact());
    EXPECT_TRUE(sameLimbs(ga.limbs(), a)) << "operand a changed";
    EXPECT_TRUE(sameLimbs(gb.limbs(), b)) << "operand b changed";
  }
  {
    Guarded ga(a), gb(b);
    EXPECT_EQ(kernel(ga.data(), ga.data(), c.na, gb.data(), c.nb), c.carry) << "r = a";
    EXPECT_TRUE(sameLimbs(ga.limbs(), want)) << "r = a";
    EXPECT_TRUE(ga.guardsIntact());
  }
  {
    std::vector<Limb> wide = b;
    wide.resize(c.na, 0x5555AAAAu);
    Guarded ga(a), gb(wide);
    EXPECT_EQ(kernel(gb.data(), ga.data(), c.na, gb.data(), c.nb), c.carry) << "r = b";
    EXPECT_TRUE(sameLimbs(gb.limbs(), want)) << "r = b";
    EXPECT_TRUE(gb.guardsIntact());
  }
}

TEST(Limbs, AddTable) {
  const AddSubCase cases[] = {
      {"FFFFFFFF_FFFFFFFF", 2, "1", 1, "0_0", 1},  // the carry runs through the upper part
      {"1_FFFFFFFF_FFFFFFFF", 3, "FFFFFFFF", 1, "2_0_FFFFFFFE", 0},
      {"FFFFFFFF_FFFFFFFF_FFFFFFFF", 3, "FFFFFFFF_FFFFFFFF_FFFFFFFF", 3, "FFFFFFFF_FFFFFFFF_FFFFFFFE", 1},
      {"80000000_0", 2, "80000000_0", 2, "0_0", 1},
      {"12345678_9ABCDEF0", 2, "0", 0, "12345678_9ABCDEF0", 0},  // nothing added: a copied
      {"0", 0, "0", 0, "0", 0},                                  // no limbs at all
  };
  for (const AddSubCase& c : cases) checkAddSub(c, limbsAdd, "add");
}

TEST(Limbs, SubTable) {
  const AddSubCase cases[] = {
      {"0", 1, "1", 1, "FFFFFFFF", 1},
      {"1_0_0", 3, "1", 1, "0_FFFFFFFF_FFFFFFFF", 0},  // the borrow runs through the upper part
      {"0_5", 2, "0_7", 2, "FFFFFFFF_FFFFFFFE", 1},
      {"12345678_9ABCDEF0", 2, "12345678_9ABCDEF0", 2, "0_0", 0},
      {"1_0", 2, "FFFFFFFF", 1, "0_1", 0},
      {"0_0", 2, "0", 0, "0_0", 0},
      {"0", 0, "0", 0, "0", 0},
  };
  for (const AddSubCase& c : cases) checkAddSub(c, limbsSub, "sub");
}

// ---- products by one limb -------------------------------------------------------------

TEST(Limbs, MulLimbTable) {
  const struct {
    const char* a;
    std::size_t n;
    Limb d;
    const char* want;
    Limb top;
  } cases[] = {
      {"FFFFFFFF_FFFFFFFF", 2, 0xFFFFFFFFu, "FFFFFFFF_1", 0xFFFFFFFEu},
      {"12345678_9ABCDEF0", 2, 0, "0_0", 0},
      {"12345678_9ABCDEF0", 2, 1, "12345678_9ABCDEF0", 0},
      {"80000000", 1, 2, "0", 1},
      {"89ABCDEF_01234567_DEADBEEF", 3, 0x10000u, "CDEF0123_4567DEAD_BEEF0000", 0x89ABu},
      {"0", 0, 7, "0", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " * " + std::to_string(c.d));
    const std::vector<Limb> a = fixed(c.a, c.n), want = fixed(c.want, c.n);
    Guarded r(c.n, 0x5555AAAAu), ga(a);
    EXPECT_EQ(limbsMulLimb(r.data(), ga.data(), c.n, c.d), c.top);
    EXPECT_TRUE(sameLimbs(r.limbs(), want));
    EXPECT_TRUE(r.guardsIntact());
    EXPECT_TRUE(sameLimbs(ga.limbs(), a)) << "operand changed";
    EXPECT_EQ(limbsMulLimb(ga.data(), ga.data(), c.n, c.d), c.top) << "r = a";
    EXPECT_TRUE(sameLimbs(ga.limbs(), want)) << "r = a";
    EXPECT_TRUE(ga.guardsIntact());
  }
}

struct MulAccumulateCase {
  const char* r;
  const char* a;
  std::size_t n;
  Limb d;
  const char* want;
  Limb out;  // carry or borrow limb
};

template <class Kernel>
void checkMulAccumulate(const MulAccumulateCase& c, Kernel kernel, const char* what) {
  SCOPED_TRACE(std::string(what) + " " + c.r + ", " + c.a + " * " + std::to_string(c.d));
  const std::vector<Limb> a = fixed(c.a, c.n), want = fixed(c.want, c.n);
  Guarded r(fixed(c.r, c.n)), ga(a);
  EXPECT_EQ(kernel(r.data(), ga.data(), c.n, c.d), c.out);
  EXPECT_TRUE(sameLimbs(r.limbs(), want));
  EXPECT_TRUE(r.guardsIntact());
  EXPECT_TRUE(sameLimbs(ga.limbs(), a)) << "operand changed";
}

TEST(Limbs, AddMulLimbTable) {
  const MulAccumulateCase cases[] = {
      // The largest case: r + a d + carry stays within 64 bits.
      {"FFFFFFFF", "FFFFFFFF", 1, 0xFFFFFFFFu, "0", 0xFFFFFFFFu},
      {"FFFFFFFF_FFFFFFFF", "FFFFFFFF_FFFFFFFF", 2, 0xFFFFFFFFu, "FFFFFFFF_0", 0xFFFFFFFFu},
      {"1", "2", 1, 0, "1", 0},
      {"12345678_9ABCDEF0", "0FEDCBA9_87654321", 2, 0x9E3779B9u, "5D4C3B2A_19BBFAC9", 0x09D8375Cu},
      {"0", "0", 0, 5, "0", 0},
  };
  for (const MulAccumulateCase& c : cases) checkMulAccumulate(c, limbsAddMulLimb, "addmul");
}

TEST(Limbs, SubMulLimbTable) {
  const MulAccumulateCase cases[] = {
      {"0", "1", 1, 1, "FFFFFFFF", 1},
      {"0", "FFFFFFFF", 1, 0xFFFFFFFFu, "FFFFFFFF", 0xFFFFFFFFu},
      {"0_0", "FFFFFFFF_FFFFFFFF", 2, 0xFFFFFFFFu, "0_FFFFFFFF", 0xFFFFFFFFu},
      {"7", "2", 1, 3, "1", 0},
      {"12345678_9ABCDEF0", "0FEDCBA9_87654321", 2, 0x9E3779B9u, "C71C71C7_1BBDC317", 0x09D8375Du},
      {"5", "9", 1, 0, "5", 0},
      {"0", "0", 0, 5, "0", 0},
  };
  for (const MulAccumulateCase& c : cases) checkMulAccumulate(c, limbsSubMulLimb, "submul");
}

// ---- shifts ---------------------------------------------------------------------------

// a << bits and a >> bits over n limbs, formed bit by bit.
std::vector<Limb> bitShift(const std::vector<Limb>& a, unsigned bits, bool left, Limb& out) {
  const std::size_t n = a.size(), total = 32 * n;
  auto bitOf = [&](std::size_t i) { return (a[i / 32] >> (i % 32)) & 1u; };
  std::vector<Limb> r(n, 0);
  out = 0;
  for (std::size_t i = 0; i < total; ++i) {
    if (left) {
      if (i >= bits) r[i / 32] |= bitOf(i - bits) << (i % 32);
    } else if (i + bits < total) {
      r[i / 32] |= bitOf(i + bits) << (i % 32);
    }
  }
  for (unsigned k = 0; k < bits; ++k) {
    if (left) {
      out |= bitOf(total - bits + k) << k;  // the top bits, right-justified
    } else {
      out |= bitOf(k) << (32 - bits + k);  // the bottom bits, left-justified
    }
  }
  return r;
}

TEST(Limbs, ShiftTable) {
  const std::vector<Limb> a = fixed("80000001_12345678_FEDCBA98", 3);
  Guarded r(3), l(3);
  EXPECT_EQ(limbsShiftLeft(l.data(), a.data(), 3, 4), 0x8u);
  EXPECT_TRUE(sameLimbs(l.limbs(), fixed("00000011_2345678F_EDCBA980", 3)));
  EXPECT_EQ(limbsShiftRight(r.data(), a.data(), 3, 4), 0x80000000u);
  EXPECT_TRUE(sameLimbs(r.limbs(), fixed("08000000_11234567_8FEDCBA9", 3)));
  EXPECT_EQ(limbsShiftLeft(l.data(), a.data(), 3, 31), 0x40000000u);
  EXPECT_EQ(limbsShiftRight(r.data(), a.data(), 3, 31), 0xFDB97530u);
  EXPECT_TRUE(l.guardsIntact() && r.guardsIntact());
  // No limbs: nothing written, nothing shifted out.
  Guarded none(0);
  EXPECT_EQ(limbsShiftLeft(none.data(), a.data(), 0, 5), 0u);
  EXPECT_EQ(limbsShiftRight(none.data(), a.data(), 0, 5), 0u);
  EXPECT_TRUE(none.guardsIntact());
}

TEST(Limbs, ShiftsByEveryCountWithEveryAllowedOverlap) {
  std::mt19937_64 rng(testSeed(0x11a5b5u));
  for (std::size_t n : {1u, 2u, 5u}) {
    const std::vector<Limb> a = randomLimbs(rng, n);
    for (unsigned bits = 1; bits < 32; ++bits) {
      SCOPED_TRACE("n " + std::to_string(n) + ", bits " + std::to_string(bits) + ", a " + show(a));
      Limb wantLeftOut = 0, wantRightOut = 0;
      const std::vector<Limb> left = bitShift(a, bits, true, wantLeftOut);
      const std::vector<Limb> right = bitShift(a, bits, false, wantRightOut);
      {
        Guarded r(n, 0x5555AAAAu), ga(a);
        EXPECT_EQ(limbsShiftLeft(r.data(), ga.data(), n, bits), wantLeftOut);
        EXPECT_TRUE(sameLimbs(r.limbs(), left));
        EXPECT_TRUE(r.guardsIntact());
        EXPECT_TRUE(sameLimbs(ga.limbs(), a));
        EXPECT_EQ(limbsShiftRight(r.data(), ga.data(), n, bits), wantRightOut);
        EXPECT_TRUE(sameLimbs(r.limbs(), right));
        EXPECT_TRUE(r.guardsIntact());
      }
      for (std::size_t offset = 0; offset <= 2; ++offset) {
        // The operand at the bottom of a range of n + offset limbs, shifted left into
        // the top n of it (r = a + offset, on or above a).
        std::vector<Limb> room = a;
        room.resize(n + offset, 0x5555AAAAu);
        Guarded up(room);
        EXPECT_EQ(limbsShiftLeft(up.data() + offset, up.data(), n, bits), wantLeftOut) << "offset " << offset;
        std::vector<Limb> got = up.limbs();
        EXPECT_TRUE(sameLimbs(std::vector<Limb>(got.begin() + static_cast<std::ptrdiff_t>(offset), got.end()), left))
            << "left, r = a + " << offset;
        EXPECT_TRUE(up.guardsIntact());
        // The operand at the top, shifted right into the bottom n (r = a - offset).
        std::vector<Limb> roomDown(offset, 0x5555AAAAu);
        roomDown.insert(roomDown.end(), a.begin(), a.end());
        Guarded down(roomDown);
        EXPECT_EQ(limbsShiftRight(down.data(), down.data() + offset, n, bits), wantRightOut) << "offset " << offset;
        got = down.limbs();
        got.resize(n);
        EXPECT_TRUE(sameLimbs(got, right)) << "right, r = a - " << offset;
        EXPECT_TRUE(down.guardsIntact());
      }
    }
  }
}

// ---- division by one limb -------------------------------------------------------------

TEST(Limbs, DivLimbTable) {
  const struct {
    const char* a;
    std::size_t n;
    Limb d;
    const char* q;
    Limb rem;
  } cases[] = {
      {"FFFFFFFF_FFFFFFFF", 2, 0xFFFFFFFFu, "1_1", 0},
      {"12345678_9ABCDEF0", 2, 1, "12345678_9ABCDEF0", 0},
      {"1_0_0", 3, 3, "0_55555555_55555555", 1},
      {"DEADBEEF_0_12345678", 3, 0x10001u, "DEAC_E0421FBD_E04231F2", 0x2486u},
      {"FFFFFFFE", 1, 0xFFFFFFFFu, "0", 0xFFFFFFFEu},  // quotient 0, the dividend is the remainder
      {"0", 0, 9, "0", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + std::to_string(c.d));
    const std::vector<Limb> a = fixed(c.a, c.n), want = fixed(c.q, c.n);
    Guarded q(c.n, 0x5555AAAAu), ga(a);
    EXPECT_EQ(limbsDivLimb(q.data(), ga.data(), c.n, c.d), c.rem);
    EXPECT_TRUE(sameLimbs(q.limbs(), want));
    EXPECT_TRUE(q.guardsIntact());
    EXPECT_TRUE(sameLimbs(ga.limbs(), a)) << "operand changed";
    EXPECT_EQ(limbsDivLimb(ga.data(), ga.data(), c.n, c.d), c.rem) << "q = a";
    EXPECT_TRUE(sameLimbs(ga.limbs(), want)) << "q = a";
    EXPECT_TRUE(ga.guardsIntact());
  }
}

// ---- columns --------------------------------------------------------------------------

TEST(Limbs, ColumnsResolveToTheSchoolbookProduct) {
  // a b through column sums (one row per limb of b) equals the product by rows of
  // limbsAddMulLimb; the top limb comes back as the carry out of r[n-1].
  std::mt19937_64 rng(testSeed(0xc01u));
  for (std::size_t na : {1u, 3u, 7u}) {
    for (std::size_t nb : {1u, 2u, 6u}) {
      const std::vector<Limb> a = randomLimbs(rng, na), b = randomLimbs(rng, nb);
      const std::size_t n = na + nb;
      std::vector<Limb> want(n, 0);
      for (std::size_t j = 0; j < nb; ++j) want[j + na] = limbsAddMulLimb(want.data() + j, a.data(), na, b[j]);
      std::vector<DoubleLimb> lo(n, 0), hi(n, 0);
      for (std::size_t j = 0; j < nb; ++j) limbsMulAccumulateSplit(lo.data() + j, hi.data() + j, a.data(), na, b[j]);
      Guarded r(n - 1);
      const Limb top = limbsResolveColumns(r.data(), lo.data(), hi.data(), n - 1);
      std::vector<Limb> got = r.limbs();
      got.push_back(top);
      EXPECT_TRUE(sameLimbs(got, want)) << show(a) << " * " << show(b);
      EXPECT_TRUE(r.guardsIntact());
    }
  }
  Guarded none(0);
  EXPECT_EQ(limbsResolveColumns(none.data(), nullptr, nullptr, 0), 0u);
}

TEST(Limbs, LeadingZeros) {
  const struct {
    Limb w;
    unsigned want;
  } cases[] = {{0, 32}, {1, 31}, {0x80000000u, 0}, {0xFFFFFFFFu, 0}, {0x00010000u, 15}, {0x7FFFFFFFu, 1}};
  for (const auto& c : cases) EXPECT_EQ(limbLeadingZeros(c.w), c.want) << c.w;
}

// ---- overlap contracts ----------------------------------------------------------------

TEST(LimbsDeathTest, PartialOverlapsAreCaughtInDebugBuilds) {
#ifdef NDEBUG
  GTEST_SKIP() << "the kernels check their overlap contracts only in debug builds";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::vector<Limb> buf(8, 1);
  Limb* p = buf.data();
  EXPECT_DEATH(limbsAdd(p + 1, p, 4, p + 4, 2), "");  // r partly over a
  EXPECT_DEATH(limbsSub(p, p + 4, 4, p + 3, 2), "");  // r partly over b
  EXPECT_DEATH(limbsMulLimb(p + 1, p, 4, 3), "");
  EXPECT_DEATH(limbsAddMulLimb(p, p, 4, 3), "");  // not even r = a
  EXPECT_DEATH(limbsSubMulLimb(p + 2, p, 4, 3), "");
  EXPECT_DEATH(limbsShiftLeft(p, p + 1, 4, 3), "");   // r partly below a
  EXPECT_DEATH(limbsShiftRight(p + 1, p, 4, 3), "");  // r partly above a
  EXPECT_DEATH(limbsDivLimb(p + 1, p, 4, 3), "");
#endif
}

// ---- identities on random operands ----------------------------------------------------

TEST(Limbs, RandomOperandsSatisfyTheKernelIdentities) {
  std::mt19937_64 rng(testSeed(0x1b5u));
  const std::uint64_t rounds = 400 * testIterations();
  for (std::uint64_t round = 0; round < rounds; ++round) {
    const std::size_t na = 1 + rng() % 9, nb = 1 + rng() % na;
    const std::vector<Limb> a = randomLimbs(rng, na), b = randomLimbs(rng, nb);
    Limb d = static_cast<Limb>(rng());
    if (rng() % 4 == 0) d = 0xFFFFFFFFu - static_cast<Limb>(rng() % 2);
    const std::string where =
        "round " + std::to_string(round) + ": a " + show(a) + ", b " + show(b) + ", d " + std::to_string(d);
    // (a + b) - b = a, the borrow equal to the carry.
    std::vector<Limb> s(na), t(na);
    const Limb carry = limbsAdd(s.data(), a.data(), na, b.data(), nb);
    EXPECT_EQ(limbsSub(t.data(), s.data(), na, b.data(), nb), carry) << where;
    EXPECT_EQ(t, a) << where;
    // r + a d - a d = r, the borrow limb equal to the carry limb.
    std::vector<Limb> r = randomLimbs(rng, na), r0 = r;
    const Limb up = limbsAddMulLimb(r.data(), a.data(), na, d);
    EXPECT_EQ(limbsSubMulLimb(r.data(), a.data(), na, d), up) << where;
    EXPECT_EQ(r, r0) << where;
    // a d by limbsMulLimb equals 0 + a d by limbsAddMulLimb.
    std::vector<Limb> p(na), z(na, 0);
    EXPECT_EQ(limbsMulLimb(p.data(), a.data(), na, d), limbsAddMulLimb(z.data(), a.data(), na, d)) << where;
    EXPECT_EQ(p, z) << where;
    // (a d + rem) / d = a with remainder rem < d.
    if (d != 0) {
      const Limb rem = static_cast<Limb>(rng() % d);
      std::vector<Limb> n = p;
      n.push_back(limbsMulLimb(n.data(), a.data(), na, d));
      const Limb remLimb[1] = {rem};
      EXPECT_EQ(limbsAdd(n.data(), n.data(), na + 1, remLimb, 1), 0u) << where;
      std::vector<Limb> q(na + 1);
      EXPECT_EQ(limbsDivLimb(q.data(), n.data(), na + 1, d), rem) << where;
      std::vector<Limb> wantQ = a;
      wantQ.push_back(0);
      EXPECT_EQ(q, wantQ) << where;
    }
    // a << k >> k = a when the bits shifted out are put back, and 2^k a by a product.
    const unsigned k = 1 + static_cast<unsigned>(rng() % 31);
    std::vector<Limb> sh(na), back(na), twoK(na);
    const Limb out = limbsShiftLeft(sh.data(), a.data(), na, k);
    EXPECT_EQ(limbsMulLimb(twoK.data(), a.data(), na, Limb{1} << k), out) << where;
    EXPECT_EQ(sh, twoK) << where;
    limbsShiftRight(back.data(), sh.data(), na, k);
    back[na - 1] |= out << (32 - k);
    EXPECT_EQ(back, a) << where;
  }
}

}  // namespace
