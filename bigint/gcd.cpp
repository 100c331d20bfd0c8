// Greatest common divisor, by Lehmer's method.
//
// Method: with p >= q > 0 of two limbs or more, x and y are the top 62 bits of p and
// of q taken at the same shift. Euclid's steps on x and y are run as long as the
// quotient is the same for both ends of the intervals that the dropped bits allow
// ((x + A) / (y + C) = (x + B) / (y + D), Lehmer's test), which proves it is the
// quotient of the full numbers too; the steps build the matrix [A B; C D] with
// entries of alternating sign and magnitude below 2^32. One pass over the limbs then
// applies them all: (p, q) = (A p + B q, C p + D q). When not one step passes the
// test (the quotient is large or the sizes differ), one full division step is taken
// instead. Numbers of one limb finish in machine words. Every step replaces (p, q)
// by a pair with the same gcd, so the result is the one of Euclid's algorithm.
#include <cstdint>
#include <utility>

#include "bigint/integer_functions.h"
#include "bigint/machine_int.h"

namespace {

constexpr std::uint64_t kCofactorLimit = 0xFFFFFFFFu;  // matrix entries fit a limb

// 62 bits of x from bit `shift` up.
std::uint64_t bitsAt(const BigInt& x, std::uint32_t shift) {
  const std::uint32_t n = bigIntLength(x);
  const std::uint32_t w = shift / 32, o = shift % 32;
  auto limb = [&](std::uint32_t i) -> std::uint64_t { return i < n ? x.limbs[i] : 0u; };
  std::uint64_t v = (limb(w) | limb(w + 1) << 32) >> o;
  if (o != 0) v |= limb(w + 2) << (64 - o);
  return v & ((std::uint64_t{1} << 62) - 1);
}

// dest = a x - b y for non-negative x, y, limb multipliers a, b and a result known
// to be non-negative; dest may not be x or y. One pass, both products and the
// difference carried together.
void combine(BigInt& dest, const BigInt& x, std::uint32_t a, const BigInt& y, std::uint32_t b) {
  const std::uint32_t nx = bigIntLength(x), ny = bigIntLength(y);
  const std::uint32_t n = (nx > ny ? nx : ny) + 1;
  dest.size = static_cast<std::int32_t>(n);
  bigIntReserve(dest);
  std::uint64_t carryA = 0, carryB = 0, borrow = 0;
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint64_t u = static_cast<std::uint64_t>(i < nx ? x.limbs[i] : 0u) * a + carryA;
    const std::uint64_t v = static_cast<std::uint64_t>(i < ny ? y.limbs[i] : 0u) * b + carryB;
    carryA = u >> 32;
    carryB = v >> 32;
    const std::uint64_t d = (u & 0xFFFFFFFFu) - (v & 0xFFFFFFFFu) - borrow;
    dest.limbs[i] = static_cast<std::uint32_t>(d);
    borrow = d >> 63;
  }
  bigIntNormalize(dest);
}

std::uint32_t gcdWords(std::uint32_t p, std::uint32_t q) {
  while (q != 0) {
    const std::uint32_t r = p % q;
    p = q;
    q = r;
  }
  return p;
}

}  // namespace

void bigIntGcd(BigInt& dest, const BigInt& a, const BigInt& b) {
  static BigInt p, q, r, quotient;
  bigIntAssignGrow(p, a);
  if (p.size < 0) p.size = -p.size;
  bigIntAssignGrow(q, b);
  if (q.size < 0) q.size = -q.size;
  if (bigIntCompare(p, q) < 0) std::swap(p, q);
  while (q.size > 1) {
    const std::int32_t bits = bigIntBitLength(p);
    const std::uint32_t shift = bits > 62 ? static_cast<std::uint32_t>(bits - 62) : 0u;
    std::int64_t x = static_cast<std::int64_t>(bitsAt(p, shift));
    std::int64_t y = static_cast<std::int64_t>(bitsAt(q, shift));
    // Cofactor magnitudes; the signs alternate: A >= 0, B <= 0, C <= 0, D >= 0 after
    // an even number of steps, the other way after an odd one.
    std::uint64_t A = 1, B = 0, C = 0, D = 1;
    bool even = true;
    for (;;) {
      // The signed entries: even: (A, -B; -C, D); odd: (-A, B; C, -D).
      const std::int64_t sA = even ? static_cast<std::int64_t>(A) : -static_cast<std::int64_t>(A);
      const std::int64_t sB = even ? -static_cast<std::int64_t>(B) : static_cast<std::int64_t>(B);
      const std::int64_t sC = even ? -static_cast<std::int64_t>(C) : static_cast<std::int64_t>(C);
      const std::int64_t sD = even ? static_cast<std::int64_t>(D) : -static_cast<std::int64_t>(D);
      if (y + sC <= 0 || y + sD <= 0 || x + sA < 0 || x + sB < 0) break;
      const std::int64_t q1 = (x + sA) / (y + sC), q2 = (x + sB) / (y + sD);
      if (q1 != q2) break;
      const std::uint64_t uq = static_cast<std::uint64_t>(q1);
      // The new row (A - q C, B - q D) has magnitudes A + q C and B + q D.
      if ((C != 0 && uq > (kCofactorLimit - A) / C) || (D != 0 && uq > (kCofactorLimit - B) / D)) break;
      const std::uint64_t nC = A + uq * C, nD = B + uq * D;
      A = C;
      B = D;
      C = nC;
      D = nD;
      const std::int64_t t = x - q1 * y;
      x = y;
      y = t;
      even = !even;
    }
    if (B == 0) {
      // No step proved: one full division step.
      bigIntDivMod(quotient, r, p, q);
      std::swap(p, q);
      std::swap(q, r);
      continue;
    }
    // (p, q) = (A p + B q, C p + D q) with the signs above.
    const std::uint32_t a32 = static_cast<std::uint32_t>(A), b32 = static_cast<std::uint32_t>(B);
    const std::uint32_t c32 = static_cast<std::uint32_t>(C), d32 = static_cast<std::uint32_t>(D);
    if (even) {
      combine(r, p, a32, q, b32);         // A p - B q
      combine(quotient, q, d32, p, c32);  // D q - C p
    } else {
      combine(r, q, b32, p, a32);         // B q - A p
      combine(quotient, p, c32, q, d32);  // C p - D q
    }
    std::swap(p, r);
    std::swap(q, quotient);
    if (bigIntCompare(p, q) < 0) std::swap(p, q);
  }
  if (q.size == 1) {
    // p mod q in a limb, then machine words.
    BigInt rest;
    bigIntDivMod(quotient, rest, p, q);
    const std::uint32_t g = gcdWords(q.limbs[0], rest.size == 0 ? 0u : rest.limbs[0]);
    bigIntSetUInt(p, g);
  }
  bigIntAssign(dest, p);
}

BigInt bigIntGcdValue(const BigInt& a, const BigInt& b) {
  BigInt r;
  bigIntGcd(r, a, b);
  return r;
}
