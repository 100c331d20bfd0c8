// Multiplication: schoolbook rows for short operands, Karatsuba and Toom-3 above the
// thresholds of thresholds.h, with squares on their own path; multiplication by one limb.
//
// Every method forms the exact product, so the choice between them never shows in a
// result. The splitting methods run on words (limbs.h) and take their working space
// from a grow-only buffer, so a product allocates nothing once that buffer has grown.
#include <algorithm>
#include <cstring>

#include "bigint/allocator.h"
#include "bigint/internal.h"
#include "bigint/limbs.h"
#include "bigint/thresholds.h"

namespace {

// Working space of a balanced product or square of n words: each level of Karatsuba
// takes 4 ceil(n/2) + 1 words and each level of Toom-3 8 ceil(n/3) + 8, the levels
// below a fraction of that, so 4n plus a few words per level bounds it.
std::size_t balancedScratch(std::size_t n) { return 4 * n + 1024; }
// An unbalanced product takes a block product of 2 nb words on top of the block
// multiplications, which may in turn be unbalanced (a Euclid-like chain of lengths
// whose sum stays below 4 nb).
std::size_t unbalancedScratch(std::size_t nb) { return 12 * nb + 2048; }

// ---- schoolbook ---------------------------------------------------------------------

#if !defined(__SIZEOF_INT128__)
// The same rows as 64-bit column sums of the low and high product halves (Word is a
// limb on this target).
void mulColumns(Word* r, const Word* a, std::size_t na, const Word* b, std::size_t nb) {
  static BigInt columns;
  const std::size_t len = na + nb;
  if (len > INT32_MAX / 4) outOfMemory();
  bigIntReserveLimbs(columns, static_cast<std::uint32_t>(4 * len));
  DoubleLimb* lo = reinterpret_cast<DoubleLimb*>(columns.limbs);
  DoubleLimb* hi = lo + len;
  std::memset(lo, 0, 2 * len * sizeof(DoubleLimb));
  for (std::size_t i = 0; i < nb; ++i) limbsMulAccumulateSplit(lo + i, hi + i, a, na, b[i]);
  limbsResolveColumns(r, lo, hi, len);
}
#endif

}  // namespace

void wordsMulBasecase(Word* r, const Word* a, std::size_t na, const Word* b, std::size_t nb) {
  assert(na >= nb && nb >= 1);
#if !defined(__SIZEOF_INT128__)
  if (nb >= mulColumnSumLimbs && nb < mulColumnSumMaxLimbs) return mulColumns(r, a, na, b, nb);
#endif
  // The rows written out here rather than through the row kernels: short operands
  // spend as much in the calls as in the products.
  {
    Word c = 0;
    const Word d = b[0];
    for (std::size_t i = 0; i < na; ++i) {
      const DoubleWord t = static_cast<DoubleWord>(a[i]) * d + c;
      r[i] = static_cast<Word>(t);
      c = static_cast<Word>(t >> wordBits);
    }
    r[na] = c;
  }
  for (std::size_t j = 1; j < nb; ++j) {
    Word c = 0;
    const Word d = b[j];
    Word* rj = r + j;
    for (std::size_t i = 0; i < na; ++i) {
      const DoubleWord t = static_cast<DoubleWord>(a[i]) * d + rj[i] + c;
      rj[i] = static_cast<Word>(t);
      c = static_cast<Word>(t >> wordBits);
    }
    rj[na] = c;
  }
}

void wordsSqrBasecase(Word* r, const Word* a, std::size_t n) {
  assert(n >= 1);
#if !defined(__SIZEOF_INT128__)
  // The vectorised column sums beat the halved rows on this target.
  if (n >= mulColumnSumLimbs && n < mulColumnSumMaxLimbs) return mulColumns(r, a, n, a, n);
#endif
  if (n == 1) {
    const DoubleWord p = static_cast<DoubleWord>(a[0]) * a[0];
    r[0] = static_cast<Word>(p);
    r[1] = static_cast<Word>(p >> wordBits);
    return;
  }
  // The products a[i] a[j] for i < j once, then doubled, then the squares a[i]^2.
  r[0] = 0;
  r[n] = wordsMul1(r + 1, a + 1, n - 1, a[0]);
  for (std::size_t i = 1; i + 1 < n; ++i) r[n + i] = wordsAddMul1(r + 2 * i + 1, a + i + 1, n - i - 1, a[i]);
  r[2 * n - 1] = 0;
  wordsShiftLeft(r, r, 2 * n, 1);
  Word c = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const DoubleWord p = static_cast<DoubleWord>(a[i]) * a[i];
    DoubleWord t = static_cast<DoubleWord>(r[2 * i]) + static_cast<Word>(p) + c;
    r[2 * i] = static_cast<Word>(t);
    t = static_cast<DoubleWord>(r[2 * i + 1]) + static_cast<Word>(p >> wordBits) + static_cast<Word>(t >> wordBits);
    r[2 * i + 1] = static_cast<Word>(t);
    c = static_cast<Word>(t >> wordBits);
  }
  assert(c == 0);
}

namespace {

void mulBalanced(Word* r, const Word* a, const Word* b, std::size_t n, Word* ws);
void sqrBalanced(Word* r, const Word* a, std::size_t n, Word* ws);

// d[0..h) = |x - y| for x of h words and y of l <= h words; true when x < y.
bool absDiff(Word* d, const Word* x, std::size_t h, const Word* y, std::size_t l) {
  bool less = false;
  std::size_t i = h;
  while (i > l && x[i - 1] == 0) --i;
  if (i == l) less = wordsCompare(x, y, l) < 0;
  if (!less) {
    wordsSub(d, x, h, y, l);
  } else {
    wordsSubN(d, y, x, l);
    std::fill(d + l, d + h, Word{0});
  }
  return less;
}

// r[0..n) += x[0..len) placed o words up, for a sum that fits r's n words (the words
// of x above them are zero).
void addAt(Word* r, std::size_t n, std::size_t o, const Word* x, std::size_t len) {
  while (len > n - o) {
    assert(x[len - 1] == 0);
    --len;
  }
  [[maybe_unused]] const Word c = wordsAdd(r + o, r + o, n - o, x, len);
  assert(c == 0);
}

// x[0..n) /= 3 for an x that 3 divides, by multiplying with the inverse of 3 modulo
// the word base from the bottom up.
void divExactBy3(Word* x, std::size_t n) {
  const Word inverse = static_cast<Word>(~Word{0} / 3 * 2 + 1);  // 3 * inverse = 1 mod B
  Word c = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Word s = x[i];
    const Word t = s - c;
    const Word borrow = s < c;
    const Word q = t * inverse;
    x[i] = q;
    c = borrow + static_cast<Word>((static_cast<DoubleWord>(q) * 3) >> wordBits);
  }
  assert(c == 0);
}

// Karatsuba on n words: with h = ceil(n/2) and x = x0 + x1 B^h,
// a b = a0 b0 + (a0 b0 + a1 b1 - (a0 - a1)(b0 - b1)) B^h + a1 b1 B^2h.
void karatsuba(Word* r, const Word* a, const Word* b, std::size_t n, Word* ws) {
  const std::size_t h = (n + 1) / 2, l = n - h;
  Word* t = ws;
  Word* da = ws + 2 * h;
  Word* db = ws + 3 * h;
  Word* next = ws + 4 * h + 1;
  const bool negA = absDiff(da, a, h, a + h, l);
  const bool negB = absDiff(db, b, h, b + h, l);
  mulBalanced(t, da, db, h, next);
  mulBalanced(r, a, b, h, next);
  mulBalanced(r + 2 * h, a + h, b + h, l, next);
  Word* mid = ws + 2 * h;  // over da and db, no longer needed
  mid[2 * h] = wordsAdd(mid, r, 2 * h, r + 2 * h, 2 * l);
  if (negA == negB)
    wordsSub(mid, mid, 2 * h + 1, t, 2 * h);
  else
    wordsAdd(mid, mid, 2 * h + 1, t, 2 * h);
  addAt(r, 2 * n, h, mid, 2 * h + 1);
}

void karatsubaSquare(Word* r, const Word* a, std::size_t n, Word* ws) {
  const std::size_t h = (n + 1) / 2, l = n - h;
  Word* t = ws;
  Word* da = ws + 2 * h;
  Word* next = ws + 4 * h + 1;
  absDiff(da, a, h, a + h, l);
  sqrBalanced(t, da, h, next);
  sqrBalanced(r, a, h, next);
  sqrBalanced(r + 2 * h, a + h, l, next);
  Word* mid = ws + 2 * h;
  mid[2 * h] = wordsAdd(mid, r, 2 * h, r + 2 * h, 2 * l);
  wordsSub(mid, mid, 2 * h + 1, t, 2 * h);
  addAt(r, 2 * n, h, mid, 2 * h + 1);
}

// e[0..k] = x(1) = x0 + x1 + x2 for pieces of k, k and n2 <= k words.
void evalAtOne(Word* e, const Word* x, std::size_t k, std::size_t n2) {
  e[k] = wordsAddN(e, x, x + k, k);
  e[k] += wordsAdd(e, e, k, x + 2 * k, n2);
}

// e[0..k] = |x(-1)| = |x0 - x1 + x2|; true when x(-1) < 0.
bool evalAtMinusOne(Word* e, const Word* x, std::size_t k, std::size_t n2) {
  e[k] = wordsAdd(e, x, k, x + 2 * k, n2);
  if (e[k] != 0 || wordsCompare(e, x + k, k) >= 0) {
    wordsSub(e, e, k + 1, x + k, k);
    return false;
  }
  wordsSubN(e, x + k, e, k);
  return true;
}

// e[0..k] = x(2) = x0 + 2 x1 + 4 x2 (below 7 B^k).
void evalAtTwo(Word* e, const Word* x, std::size_t k, std::size_t n2) {
  std::memcpy(e, x + 2 * k, n2 * sizeof(Word));
  std::fill(e + n2, e + k + 1, Word{0});
  wordsShiftLeft(e, e, k + 1, 1);
  wordsAdd(e, e, k + 1, x + k, k);
  wordsShiftLeft(e, e, k + 1, 1);
  wordsAdd(e, e, k + 1, x, k);
}

// The products at 0, 1, -1, 2 and infinity give the five coefficients c0..c4 of the
// product of the two quadratics in B^k; every step below keeps its value non-negative.
// v1, vm1 and v2 have 2k + 2 words, c0 = r[0..2k), c4 = r[4k..2n); tmp has 2k + 2 words.
void toomInterpolate(Word* r, std::size_t n, std::size_t k, Word* v1, Word* vm1, bool vm1Negative, Word* v2,
                     Word* tmp) {
  const std::size_t len = 2 * k + 2, n4 = 2 * (n - 2 * k);
  const Word* c0 = r;
  const Word* c4 = r + 4 * k;
  // vm1 = (v1 - v(-1)) / 2 = c1 + c3
  if (vm1Negative)
    wordsAddN(vm1, v1, vm1, len);
  else
    wordsSubN(vm1, v1, vm1, len);
  wordsShiftRight(vm1, vm1, len, 1);
  // v1 = v1 - (c1 + c3) - c0 - c4 = c2
  wordsSubN(v1, v1, vm1, len);
  wordsSub(v1, v1, len, c0, 2 * k);
  wordsSub(v1, v1, len, c4, n4);
  // v2 = ((v2 - c0 - 16 c4 - 4 c2) / 2 - (c1 + c3)) / 3 = c3
  wordsSub(v2, v2, len, c0, 2 * k);
  tmp[n4] = wordsShiftLeft(tmp, c4, n4, 4);
  wordsSub(v2, v2, len, tmp, n4 + 1);
  wordsShiftLeft(tmp, v1, len, 2);
  wordsSubN(v2, v2, tmp, len);
  wordsShiftRight(v2, v2, len, 1);
  wordsSubN(v2, v2, vm1, len);
  divExactBy3(v2, len);
  // vm1 = (c1 + c3) - c3 = c1
  wordsSubN(vm1, vm1, v2, len);
  std::fill(r + 2 * k, r + 4 * k, Word{0});
  addAt(r, 2 * n, k, vm1, len);
  addAt(r, 2 * n, 2 * k, v1, len);
  addAt(r, 2 * n, 3 * k, v2, len);
}

// Toom-3 on n words: three pieces of k = ceil(n/3), k and n - 2k words.
void toom3(Word* r, const Word* a, const Word* b, std::size_t n, Word* ws) {
  const std::size_t k = (n + 2) / 3, n2 = n - 2 * k, len = 2 * k + 2;
  Word* ea = ws;
  Word* eb = ws + k + 1;
  Word* v1 = ws + len;
  Word* vm1 = v1 + len;
  Word* v2 = vm1 + len;
  Word* next = v2 + len;
  evalAtOne(ea, a, k, n2);
  evalAtOne(eb, b, k, n2);
  mulBalanced(v1, ea, eb, k + 1, next);
  const bool negative = evalAtMinusOne(ea, a, k, n2) != evalAtMinusOne(eb, b, k, n2);
  mulBalanced(vm1, ea, eb, k + 1, next);
  evalAtTwo(ea, a, k, n2);
  evalAtTwo(eb, b, k, n2);
  mulBalanced(v2, ea, eb, k + 1, next);
  mulBalanced(r, a, b, k, next);
  mulBalanced(r + 4 * k, a + 2 * k, b + 2 * k, n2, next);
  toomInterpolate(r, n, k, v1, vm1, negative, v2, ws);
}

void toom3Square(Word* r, const Word* a, std::size_t n, Word* ws) {
  const std::size_t k = (n + 2) / 3, n2 = n - 2 * k, len = 2 * k + 2;
  Word* ea = ws;
  Word* v1 = ws + len;
  Word* vm1 = v1 + len;
  Word* v2 = vm1 + len;
  Word* next = v2 + len;
  evalAtOne(ea, a, k, n2);
  sqrBalanced(v1, ea, k + 1, next);
  evalAtMinusOne(ea, a, k, n2);
  sqrBalanced(vm1, ea, k + 1, next);
  evalAtTwo(ea, a, k, n2);
  sqrBalanced(v2, ea, k + 1, next);
  sqrBalanced(r, a, k, next);
  sqrBalanced(r + 4 * k, a + 2 * k, n2, next);
  toomInterpolate(r, n, k, v1, vm1, false, v2, ws);
}

void mulBalanced(Word* r, const Word* a, const Word* b, std::size_t n, Word* ws) {
  if (n < mulKaratsubaWords) return wordsMulBasecase(r, a, n, b, n);
  if (n < mulToom3Words) return karatsuba(r, a, b, n, ws);
  toom3(r, a, b, n, ws);
}

void sqrBalanced(Word* r, const Word* a, std::size_t n, Word* ws) {
  if (n < sqrKaratsubaWords) return wordsSqrBasecase(r, a, n);
  if (n < sqrToom3Words) return karatsubaSquare(r, a, n, ws);
  toom3Square(r, a, n, ws);
}

// r[0..na+nb) = a b for na >= nb >= 1: a is cut into blocks of nb words, each block
// product added in at its place.
void mulUnbalanced(Word* r, const Word* a, std::size_t na, const Word* b, std::size_t nb, Word* ws) {
  assert(na >= nb && nb >= 1);
  if (nb < mulKaratsubaWords) return wordsMulBasecase(r, a, na, b, nb);
  mulBalanced(r, a, b, nb, ws);
  if (na == nb) return;
  Word* block = ws;
  Word* next = ws + 2 * nb;
  for (std::size_t o = nb; o < na; o += nb) {
    const std::size_t len = std::min(nb, na - o);
    if (len == nb)
      mulBalanced(block, a + o, b, nb, next);
    else
      mulUnbalanced(block, b, nb, a + o, len, next);
    // r[o..o+nb) holds the top of the rows so far; the words above are new.
    const Word c = wordsAddN(r + o, r + o, block, nb);
    std::memcpy(r + o + nb, block + nb, len * sizeof(Word));
    [[maybe_unused]] const Word out = wordsIncrement(r + o + nb, len, c);
    assert(out == 0);
  }
}

}  // namespace

void wordsMul(Word* r, const Word* a, std::size_t na, const Word* b, std::size_t nb) {
  static BigInt scratch;
  if (na < nb) {
    std::swap(a, b);
    std::swap(na, nb);
  }
  if (nb < mulKaratsubaWords) return wordsMulBasecase(r, a, na, b, nb);
  Word* ws = growWords(scratch, na == nb ? balancedScratch(nb) : unbalancedScratch(nb));
  mulUnbalanced(r, a, na, b, nb, ws);
}

void wordsSqr(Word* r, const Word* a, std::size_t n) {
  static BigInt scratch;
  if (n < sqrKaratsubaWords) return wordsSqrBasecase(r, a, n);
  sqrBalanced(r, a, n, growWords(scratch, balancedScratch(n)));
}

void bigIntMulToScratch(BigInt& p, const BigInt& a, const BigInt& b) {
  if (a.size == 0 || b.size == 0) {
    p.size = 0;
    bigIntResize(p);  // a scratch number that becomes zero gives up its buffer
    return;
  }
  const bool square = a.limbs == b.limbs && a.size == b.size;
  // The outer loop runs over the shorter operand (over b when the lengths agree).
  const BigInt* outer = &b;
  const BigInt* inner = &a;
  if (bigIntLength(a) < bigIntLength(b)) {
    outer = &a;
    inner = &b;
  }
  const std::uint32_t no = bigIntLength(*outer), ni = bigIntLength(*inner);
  bigIntReserveLimbs(p, no + ni);
  const Limb* u = inner->limbs;
  const Limb* v = outer->limbs;
  if (no <= mulWordLimbs) {
    p.limbs[ni] = limbsMulLimb(p.limbs, u, ni, v[0]);
    for (std::uint32_t i = 1; i < no; ++i) p.limbs[i + ni] = limbsAddMulLimb(p.limbs + i, u, ni, v[i]);
  } else {
#if defined(__SIZEOF_INT128__)
    // Pack the operands into words, multiply, unpack the product.
    static BigInt packed;
    const std::size_t wi = wordsForLimbs(ni), wo = wordsForLimbs(no);
    Word* wu = growWords(packed, 2 * (wi + wo));
    Word* wv = wu + wi;
    Word* wr = wv + wo;
    wordsFromLimbs(wu, u, ni);
    if (square && wi > sqrRowsWords) {
      wordsSqr(wr, wu, wi);
    } else if (square) {
      wordsMulBasecase(wr, wu, wi, wu, wi);
    } else {
      wordsFromLimbs(wv, v, no);
      if (wo < mulKaratsubaWords)
        wordsMulBasecase(wr, wu, wi, wv, wo);
      else
        wordsMul(wr, wu, wi, wv, wo);
    }
    wordsToLimbs(p.limbs, wr, static_cast<std::size_t>(no) + ni);
#else
    // A word is a limb here.
    if (square)
      wordsSqr(p.limbs, u, ni);
    else
      wordsMul(p.limbs, u, ni, v, no);
#endif
  }
  // Normalised here (only the top limb is zero for normalised operands).
  std::uint32_t len = no + ni;
  while (len > 0 && p.limbs[len - 1] == 0) --len;
  if (len == 0) {
    p.size = 0;
    bigIntResize(p);
    return;
  }
  p.size = (a.size < 0) != (b.size < 0) ? -static_cast<std::int32_t>(len) : static_cast<std::int32_t>(len);
}

namespace {

// Whether the bits [lo, hi) of x (lo < hi) hold both a 0 and a 1.
bool mixedBits(const Limb* x, std::uint64_t lo, std::uint64_t hi) {
  bool zero = false, one = false;
  const std::uint64_t first = lo / 32, last = (hi - 1) / 32;
  for (std::uint64_t w = first; w <= last; ++w) {
    Limb m = ~Limb{0};
    if (w == first) m &= ~Limb{0} << (lo % 32);
    if (w == last && (hi - 1) % 32 != 31) m &= (Limb{1} << ((hi - 1) % 32 + 1)) - 1;
    one = one || (x[w] & m) != 0;
    zero = zero || (~x[w] & m) != 0;
  }
  return zero && one;
}

// The schoolbook rows of a b from column k on: r[k..na+nb) = the sum of a[i] b[j] B^(i+j)
// over i + j >= k, divided by B^k; r[0..k) = 0. na >= nb >= 1.
void mulHighRows(Word* r, const Word* a, std::size_t na, const Word* b, std::size_t nb, std::size_t k) {
  std::fill(r, r + na + nb, Word{0});
  for (std::size_t j = 0; j < nb; ++j) {
    const std::size_t start = k > j ? k - j : 0;
    if (start >= na) continue;  // the whole row lies below column k
    Word c = 0;
    const Word d = b[j];
    Word* rj = r + j;
    for (std::size_t i = start; i < na; ++i) {
      const DoubleWord t = static_cast<DoubleWord>(a[i]) * d + rj[i] + c;
      rj[i] = static_cast<Word>(t);
      c = static_cast<Word>(t >> wordBits);
    }
    rj[na] = c;
  }
}

}  // namespace

void bigIntMulRoundedToScratch(BigInt& p, const BigInt& a, const BigInt& b, std::uint32_t keep) {
  const std::uint32_t la = bigIntLength(a), lb = bigIntLength(b);
  const std::size_t wa = wordsForLimbs(std::max(la, lb)), wb = wordsForLimbs(std::min(la, lb));
  const std::uint64_t total = static_cast<std::uint64_t>(la) + lb;
  // Columns below k are left out: with m = wb rows their sum is below m B^(k+1) < B^(k+2).
  // Take k so that at least two limbs of the product lie between that bound and the
  // first discarded bit.
  const std::int64_t spare = static_cast<std::int64_t>(total) - keep - 4;
  const std::int64_t k = spare * 32 / static_cast<std::int64_t>(wordBits) - 2;
  if (a.size == 0 || b.size == 0 || wb < 2 || wb >= mulKaratsubaWords || k < 2 || a.limbs[la - 1] == 0 ||
      b.limbs[lb - 1] == 0)
    return bigIntMulToScratch(p, a, b);
  const BigInt& x = la >= lb ? a : b;
  const BigInt& y = la >= lb ? b : a;
  static BigInt packed;
  Word* wx = growWords(packed, 2 * (wa + wb));
  Word* wy = wx + wa;
  Word* wr = wy + wb;
  wordsFromLimbs(wx, x.limbs, bigIntLength(x));
  wordsFromLimbs(wy, y.limbs, bigIntLength(y));
  mulHighRows(wr, wx, wa, wy, wb, static_cast<std::size_t>(k));
  bigIntReserveLimbs(p, static_cast<std::uint32_t>(total));
  wordsToLimbs(p.limbs, wr, static_cast<std::size_t>(total));
  std::uint32_t len = static_cast<std::uint32_t>(total);
  while (len > 0 && p.limbs[len - 1] == 0) --len;
  // The exact product is this one plus less than 2^low. When the bits from low up to
  // the first discarded bit hold a 0, no carry from below reaches that bit; when they
  // hold a 1, the discarded part stays non-zero. Then both round to the same limbs.
  const std::uint64_t low = static_cast<std::uint64_t>(wordBits) * (static_cast<std::uint64_t>(k) + 2);
  bool decided = false;
  if (len > 0) {
    const std::uint64_t top = 32 * static_cast<std::uint64_t>(len) - 1 - limbLeadingZeros(p.limbs[len - 1]);
    const std::uint64_t kept = 32 * static_cast<std::uint64_t>(keep);
    if (top >= kept) {
      const std::uint64_t firstDiscarded = top - kept;
      decided = firstDiscarded > low && mixedBits(p.limbs, low, firstDiscarded);
    }
  }
  if (!decided) return bigIntMulToScratch(p, a, b);
  p.size = (a.size < 0) != (b.size < 0) ? -static_cast<std::int32_t>(len) : static_cast<std::int32_t>(len);
}

void bigIntMul(BigInt& dest, const BigInt& a, const BigInt& b) {
  // p is a scratch number distinct from a, b and dest, so the operands may alias dest.
  static BigInt p;
  bigIntMulToScratch(p, a, b);
  bigIntAssign(dest, p);
}

void bigIntSquare(BigInt& dest, const BigInt& x) { bigIntMul(dest, x, x); }

BigInt bigIntSquareValue(const BigInt& x) {
  BigInt r;
  bigIntMul(r, x, x);
  return r;
}

void bigIntMulWord(BigInt& dest, const BigInt& a, std::uint32_t w) {
  static BigInt p;
  if (w == 0 || a.size == 0) {
    p.size = 0;
    return bigIntFinish(dest, p, false);
  }
  std::uint32_t n = bigIntLength(a);
  bigIntReserveLimbs(p, n + 1);
  p.limbs[n] = limbsMulLimb(p.limbs, a.limbs, n, w);
  bigIntFinish(dest, p, a.size < 0);
}
