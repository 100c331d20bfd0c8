// Integer square root and the perfect-square test.
#include "bigint/integer_functions.h"

namespace {
const BigInt& constantOne() {
  static const BigInt one = [] {
    BigInt x;
    bigIntFromInt(x, 1);
    return x;
  }();
  return one;
}

// Largest number of Newton steps; from a start within a factor of two of the root
// the iteration converges quadratically, so the cap is never reached in practice.
constexpr int kSqrtMaxIterations = 10000;
}  // namespace

// Newton's iteration X' = floor((floor(n / X) + X) / 2) from X = n >> floor(bits / 2),
// which is within a factor of two of the root and never 0. From above the iterates
// fall strictly to floor(sqrt(n)); there they either stay, or alternate with
// floor(sqrt(n)) + 1 (n + 1 a square), which the comparison with the previous
// iterate catches and the square test resolves.
void bigIntSqrt(BigInt& dest, const BigInt& n) {
  static BigInt x, y, prev, sq;
  if (n.size < 0) return;
  if (n.size == 0) {
    bigIntSetZero(dest);
    return;
  }
  bigIntShiftRight(x, n, bigIntBitLength(n) / 2);
  bigIntAssignGrow(prev, x);
  for (int i = 0; i < kSqrtMaxIterations; ++i) {
    bigIntDiv(y, n, x);
    bigIntAdd(y, y, x);
    bigIntShiftRight(y, y, 1);
    if (bigIntCompare(y, x) == 0) break;
    if (bigIntCompare(y, prev) == 0) {
      bigIntMul(sq, y, y);
      if (bigIntCompare(sq, n) > 0) bigIntSub(y, y, constantOne());
      break;
    }
    bigIntAssignGrow(prev, x);
    bigIntAssignGrow(x, y);
  }
  bigIntAssign(dest, y);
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
