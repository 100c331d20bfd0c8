// Integer square root and the perfect-square test.
#include "bigint/integer_functions.h"

#include <cmath>

#include "bigint/isqrt.h"
#include "bigint/thresholds.h"

namespace {

// Largest number of Newton steps; from a start within a factor of two of the root
// the iteration converges quadratically, so the cap is never reached in practice.
constexpr int kSqrtMaxIterations = 10000;
}  // namespace

// Newton's iteration X' = floor((floor(n / X) + X) / 2) from X = n >> floor(bits / 2),
// which is within a factor of two of the root and never 0. From above the iterates
// fall strictly to floor(sqrt(n)); there they either stay, or alternate with
// floor(sqrt(n)) + 1 (n + 1 a square), which the comparison with the previous
// iterate catches and the square test resolves.
void bigIntSqrtNewton(BigInt& dest, const BigInt& n) {
  static BigInt x, y, prev, sq;
  bigIntShiftRight(x, n, bigIntBitLength(n) / 2);
  bigIntAssignGrow(prev, x);
  for (int i = 0; i < kSqrtMaxIterations; ++i) {
    bigIntDiv(y, n, x);
    bigIntAdd(y, y, x);
    bigIntShiftRight(y, y, 1);
    if (bigIntCompare(y, x) == 0) break;
    if (bigIntCompare(y, prev) == 0) {
      bigIntMul(sq, y, y);
      if (bigIntCompare(sq, n) > 0) bigIntSub(y, y, bigIntConstantOne());
      break;
    }
    bigIntAssignGrow(prev, x);
    bigIntAssignGrow(x, y);
  }
  bigIntAssign(dest, y);
}

namespace {

// dest = the lowest `bits` bits of the non-negative a.
void lowBits(BigInt& dest, const BigInt& a, std::uint32_t bits) {
  const std::uint32_t len = bigIntLength(a);
  std::uint32_t limbs = (bits + 31) / 32;
  if (limbs > len) limbs = len;
  dest.size = static_cast<std::int32_t>(limbs);
  bigIntReserve(dest);
  for (std::uint32_t i = 0; i < limbs; ++i) dest.limbs[i] = a.limbs[i];
  if (limbs == (bits + 31) / 32 && bits % 32 != 0) dest.limbs[limbs - 1] &= (1u << (bits % 32)) - 1;
  bigIntNormalize(dest);
}

// Sets x to the value v (below 2^64).
void setWide(BigInt& x, std::uint64_t v) {
  x.size = v == 0 ? 0 : (v >> 32) != 0 ? 2 : 1;
  bigIntReserve(x);
  if (x.size >= 1) x.limbs[0] = static_cast<std::uint32_t>(v);
  if (x.size == 2) x.limbs[1] = static_cast<std::uint32_t>(v >> 32);
}

// s = floor(sqrt(n)), r = n - s^2 for n below 2^64: the double root, within a unit
// or two of the integer root, corrected in integers.
void sqrtRemWord(BigInt& s, BigInt& r, const BigInt& n) {
  const std::uint32_t len = bigIntLength(n);
  std::uint64_t v = len == 0 ? 0 : n.limbs[0];
  if (len == 2) v |= static_cast<std::uint64_t>(n.limbs[1]) << 32;
  const double d = std::sqrt(static_cast<double>(v));
  std::uint64_t root = d >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<std::uint64_t>(d);
  while (root * root > v) --root;
  while (root < 0xFFFFFFFFu && (root + 1) * (root + 1) <= v) ++root;
  setWide(s, root);
  setWide(r, v - root * root);
}

// s = floor(sqrt(n)), r = n - s^2 for 2^(2m - 2) <= n < 2^(2m). With k = floor(m / 2)
// and n = A 2^(2k) + a1 2^k + a0 (a1, a0 below 2^k): the root s' of A, which has
// m - k >= k bits, with its remainder r' gives q = floor((r' 2^k + a1) / (2 s')) and
// s = s' 2^k + q, r = (the division's remainder) 2^k + a0 - q^2. Since s' >= 2^(k-1)
// this s is the root or one above it; the steps below make r >= 0 and r <= 2s, which
// is exactly s = floor(sqrt(n)).
// Each level keeps its scratch numbers between calls; m halves from level to level,
// so 32 levels cover every length.
struct SqrtLevel {
  BigInt top, low, a1, a0, num, den, q, u, t;
};

void sqrtRemNormalized(BigInt& s, BigInt& r, const BigInt& n, std::uint32_t m, std::uint32_t depth) {
  if (m <= 32) return sqrtRemWord(s, r, n);
  static SqrtLevel levels[32];
  SqrtLevel& L = levels[depth];
  BigInt &top = L.top, &low = L.low, &a1 = L.a1, &a0 = L.a0, &num = L.num, &den = L.den, &q = L.q, &u = L.u, &t = L.t;
  const std::uint32_t k = m / 2;
  bigIntShiftRightBits(top, n, 2 * k);
  sqrtRemNormalized(s, r, top, m - k, depth + 1);
  lowBits(low, n, 2 * k);
  bigIntShiftRightBits(a1, low, k);
  lowBits(a0, low, k);
  bigIntShiftLeftBits(num, r, k);
  bigIntAdd(num, num, a1);
  bigIntShiftLeftBits(den, s, 1);
  bigIntDivMod(q, u, num, den);
  bigIntShiftLeftBits(s, s, k);
  bigIntAdd(s, s, q);
  bigIntShiftLeftBits(r, u, k);
  bigIntAdd(r, r, a0);
  bigIntSquare(t, q);
  bigIntSub(r, r, t);
  while (r.size < 0) {  // s one too large: r += 2s - 1, s -= 1
    bigIntShiftLeftBits(t, s, 1);
    bigIntAdd(r, r, t);
    bigIntSub(r, r, bigIntConstantOne());
    bigIntSub(s, s, bigIntConstantOne());
  }
  for (;;) {  // s too small (never, by the bound on q): r -= 2s + 1, s += 1
    bigIntShiftLeftBits(t, s, 1);
    if (bigIntCompare(r, t) <= 0) break;
    bigIntSub(r, r, t);
    bigIntSub(r, r, bigIntConstantOne());
    bigIntAdd(s, s, bigIntConstantOne());
  }
}

}  // namespace

void bigIntSqrtRem(BigInt& s, BigInt& r, const BigInt& n) {
  if (n.size <= 0) {
    bigIntSetZero(s);
    bigIntSetZero(r);
    return;
  }
  const std::uint32_t bits = static_cast<std::uint32_t>(bigIntBitLength(n));
  BigInt root, rem;
  sqrtRemNormalized(root, rem, n, (bits + 1) / 2, 0);
  bigIntAssign(s, root);
  bigIntAssign(r, rem);
}

// Numbers below 2^64 take the root of a double, corrected; from
// bigIntSqrtRecursiveLimbs limbs on, the recursive square root, whose cost is that of
// a few multiplications of the root's length instead of one division of n per Newton
// step; between the two, Newton's iteration. All give floor(sqrt(n)).
void bigIntSqrt(BigInt& dest, const BigInt& n) {
  static BigInt s, r;
  if (n.size < 0) return;
  if (n.size == 0) {
    bigIntSetZero(dest);
    return;
  }
  const std::uint32_t len = bigIntLength(n);
  if (len <= 2) {
    sqrtRemWord(s, r, n);
    return bigIntAssign(dest, s);
  }
  if (len < bigIntSqrtRecursiveLimbs) return bigIntSqrtNewton(dest, n);
  bigIntSqrtRem(s, r, n);
  bigIntAssign(dest, s);
}

BigInt bigIntSqrtValue(const BigInt& n) {
  BigInt r;
  bigIntSqrt(r, n);
  return r;
}

// A residue filter on the low bits rejects most non-squares before the root is
// taken: every square is 4^j times an odd square and odd squares are 1 mod 8, so a
// square is 1 mod 8, 4 mod 32, 16 mod 128, or a multiple of 64 with bit 7 clear.
bool bigIntIsPerfectSquare(BigInt& root, const BigInt& n) {
  static BigInt copy, sq;
  if (n.size <= 0) {
    bigIntSetZero(root);
    return n.size == 0;
  }
  const std::uint32_t low = n.limbs[0];
  const bool candidate = (low & 7u) == 1u || (low & 31u) == 4u || (low & 127u) == 16u || (low & 191u) == 0u;
  if (!candidate) {
    bigIntSetZero(root);
    return false;
  }
  bigIntAssignGrow(copy, n);  // root may be n
  bigIntSqrt(root, copy);
  bigIntMul(sq, root, root);
  if (bigIntCompare(sq, copy) == 0) return true;
  bigIntSetZero(root);
  return false;
}
