// Division: by one limb, schoolbook long division in words, and divide and conquer
// above the threshold of thresholds.h.
//
// Every method gives the exact truncated quotient and remainder, so the choice never
// shows in a result. The long division is the classical one: a trial digit from the
// top two remainder words and the top divisor word, refined with the second divisor
// word, never below the true digit, then lowered by adding the divisor back while the
// remainder is negative. The divide-and-conquer steps divide the top half by the top
// half of the divisor and correct the quotient by the product of it with the rest.
#include <cmath>
#include <cstring>

#include "bigint/allocator.h"
#include "bigint/internal.h"
#include "bigint/limbs.h"
#include "bigint/thresholds.h"

std::uint32_t bigIntDivLimb(BigInt& dest, const BigInt& a, const BigInt& d) {
  static BigInt q;
  if (d.size == 0 || bigIntLength(d) > 1) return 0;
  Limb e = d.limbs[0];
  std::uint32_t n = bigIntLength(a);
  Limb r = 0;
  if (n == 0) {
    q.size = 0;
  } else {
    bigIntReserveLimbs(q, n);
    r = limbsDivLimb(q.limbs, a.limbs, n, e);
  }
  bigIntFinish(dest, q, (a.size < 0) != (d.size < 0));
  return r;
}

int bigIntDivSmall(BigInt& dest, const BigInt& a, std::int32_t v) {
  static BigInt divisor;
  if (divisor.alloc == 0) bigIntReserveLimbs(divisor, 1);
  divisor.size = 1;
  divisor.limbs[0] = static_cast<std::uint32_t>(v);
  return static_cast<int>(bigIntDivLimb(dest, a, divisor));
}

std::uint32_t bigIntTrialDigit(const std::uint32_t window[3], const std::uint32_t head[2]) {
  static const double two32 = std::pow(2.0, 32.0);
  // Each step is one rounded double operation, the same on every target.
  volatile double x = static_cast<double>(window[0]) * two32 + static_cast<double>(window[1]);
  x = x * two32 + static_cast<double>(window[2]);
  volatile double y = static_cast<double>(head[0]) * two32 + static_cast<double>(head[1]);
  volatile double t = x / y;
  t = t + 0.01;
  if (t >= 4294967296.0) return 0xFFFFFFFFu;
  return static_cast<std::uint32_t>(t);
}

Word wordsDivBasecase(Word* q, Word* a, std::size_t m, const Word* b, std::size_t n) {
  assert(m >= n && n >= 1 && (b[n - 1] >> (wordBits - 1)) != 0);
  Word qh = 0;
  if (wordsCompare(a + m - n, b, n) >= 0) {
    wordsSubN(a + m - n, a + m - n, b, n);
    qh = 1;
  }
  if (n == 1) {
    Word r = a[m - 1];
    for (std::size_t j = m - 1; j-- > 0;) q[j] = wordsDivWide(r, a[j], b[0], &r);
    a[0] = r;
    return qh;
  }
  const Word d1 = b[n - 1], d0 = b[n - 2];
  for (std::size_t j = m - n; j-- > 0;) {
    const Word top = a[j + n];
    Word digit;
    if (top >= d1) {
      digit = ~Word{0};  // the top word equals d1: the largest digit, lowered below if need be
    } else {
      Word rem;
      digit = wordsDivWide(top, a[j + n - 1], d1, &rem);
      DoubleWord p = static_cast<DoubleWord>(digit) * d0;
      while (p > ((static_cast<DoubleWord>(rem) << wordBits) | a[j + n - 2])) {
        --digit;
        rem += d1;
        if (rem < d1) break;  // rem has reached B: the test can no longer fail
        p -= d0;
      }
    }
    const Word borrow = wordsSubMul1(a + j, b, n, digit);
    a[j + n] = top - borrow;
    if (borrow > top) {
      // The window a[j..j+n] went negative: add the divisor back until the addition
      // carries out of its top word.
      do {
        --digit;
      } while (wordsAdd(a + j, a + j, n + 1, b, n) == 0);
    }
    q[j] = digit;
  }
  return qh;
}

namespace {

// a[0..n+k) divided by the normalised b[0..n), k <= n, a[k..n+k) < 2b: q[0..k) and
// the returned top quotient word (0 or 1), the remainder in a[0..n). ws: n words.
Word divBlock(Word* q, Word* a, const Word* b, std::size_t n, std::size_t k, Word* ws) {
  if (k < divDivideConquerWords) return wordsDivBasecase(q, a, n + k, b, n);
  if (k == n) {
    const std::size_t lo = n / 2, hi = n - lo;
    const Word qh = divBlock(q + lo, a + lo, b, n, hi, ws);
    [[maybe_unused]] const Word ql = divBlock(q, a, b, n, lo, ws);
    assert(ql == 0);
    return qh;
  }
  // The top 2k words by the top k divisor words give a quotient never below the true
  // one; subtracting its product with the low n - k divisor words, and adding the
  // divisor back while the remainder is negative, corrects it.
  Word qh = divBlock(q, a + n - k, b + n - k, k, k, ws);
  wordsMul(ws, q, k, b, n - k);
  Word borrow = wordsSubN(a, a, ws, n);
  if (qh != 0) borrow += wordsSubN(a + k, a + k, b, n - k);
  while (borrow != 0) {
    qh -= wordsDecrement(q, k, 1);
    borrow -= wordsAddN(a, a, b, n);
  }
  return qh;
}

}  // namespace

void wordsDivRem(Word* q, Word* a, std::size_t m, const Word* b, std::size_t n) {
  static BigInt scratch;
  const std::size_t qn = m - n;
  if (qn < divDivideConquerWords || n < divDivideConquerWords) {
    q[qn] = wordsDivBasecase(q, a, m, b, n);
    return;
  }
  Word* ws = growWords(scratch, n);
  // Quotient blocks of n words from the top; the first takes what is left over.
  std::size_t k = qn % n;
  if (k == 0) k = n;
  std::size_t pos = qn - k;
  q[qn] = divBlock(q + pos, a + pos, b, n, k, ws);
  while (pos > 0) {
    pos -= n;
    [[maybe_unused]] const Word top = divBlock(q + pos, a + pos, b, n, n, ws);
    assert(top == 0);
  }
}

namespace {

// quotient = abs(a) / abs(b) truncated, remainder (when asked for) = abs(a) mod abs(b),
// both non-negative scratch numbers; abs(a) > abs(b) and b has at least two limbs.
void divideMagnitudes(BigInt& quotient, BigInt* remainder, const BigInt& a, const BigInt& b) {
  static BigInt work;
  const std::uint32_t na = bigIntEffectiveLength(a), nb = bigIntEffectiveLength(b);
  const std::size_t m = wordsForLimbs(na) + 1, n = wordsForLimbs(nb);
  Word* wa = growWords(work, 2 * m + n + 1);
  Word* wb = wa + m;
  Word* wq = wb + n;
  wordsFromLimbs(wa, a.limbs, na);
  wordsFromLimbs(wb, b.limbs, nb);
  // Scale both by the same power of two so that the divisor's top bit is set; the
  // quotient stays the same and the remainder is scaled with them.
  const unsigned shift = wordLeadingZeros(wb[n - 1]);
  wa[m - 1] = 0;
  if (shift != 0) {
    wordsShiftLeft(wb, wb, n, shift);
    wa[m - 1] = wordsShiftLeft(wa, wa, m - 1, shift);
  }
  wordsDivRem(wq, wa, m, wb, n);
  const std::size_t ql = (m - n + 1) * limbsPerWord;
  bigIntReserveLimbs(quotient, static_cast<std::uint32_t>(std::min<std::size_t>(ql, na - nb + 1)));
  wordsToLimbs(quotient.limbs, wq, bigIntLength(quotient));
  bigIntNormalize(quotient);
  if (remainder != nullptr) {
    if (shift != 0) wordsShiftRight(wa, wa, n, shift);
    bigIntReserveLimbs(*remainder, nb);
    wordsToLimbs(remainder->limbs, wa, nb);
    bigIntNormalize(*remainder);
  }
}

}  // namespace

bool bigIntDiv(BigInt& dest, const BigInt& a, const BigInt& b) {
  static BigInt quotient;
  if (b.size == 0) return false;
  if (a.size == 0) {
    quotient.size = 0;
    bigIntFinish(dest, quotient, false);
    return true;
  }
  if (bigIntEffectiveLength(b) == 1) {
    bigIntDivLimb(dest, a, b);
    return true;
  }
  const bool negative = (a.size < 0) != (b.size < 0);
  const int c = bigIntCompareAbs(a, b);
  if (c <= 0) {
    if (c < 0) {
      quotient.size = 0;
    } else {
      bigIntReserveLimbs(quotient, 1);
      quotient.limbs[0] = 1;
    }
    bigIntFinish(dest, quotient, negative);
    return true;
  }
  divideMagnitudes(quotient, nullptr, a, b);
  bigIntFinish(dest, quotient, negative);
  return true;
}

bool bigIntDivMod(BigInt& q, BigInt& r, const BigInt& a, const BigInt& b) {
  static BigInt ca, cb, quotient, remainder;
  if (b.size == 0) return false;
  if (a.size == 0) {
    q.size = 0;
    r.size = 0;
    return true;
  }
  bigIntAssignGrow(ca, a);
  bigIntAssignGrow(cb, b);
  if (bigIntEffectiveLength(cb) == 1) {
    r.size = 1;
    bigIntResize(r);
    r.limbs[0] = bigIntDivLimb(q, ca, cb);
    if (r.limbs[0] == 0)
      r.size = 0;
    else if (ca.size < 0)
      r.size = -1;
    return true;
  }
  const bool negative = (ca.size < 0) != (cb.size < 0);
  const int c = bigIntCompareAbs(ca, cb);
  if (c < 0) {
    // q = 0, r = a
    quotient.size = 0;
    bigIntFinish(q, quotient, false);
    bigIntAssignGrow(remainder, ca);
    bigIntNormalize(remainder);
    bigIntAssign(r, remainder);
    return true;
  }
  if (c == 0) {
    bigIntReserveLimbs(quotient, 1);
    quotient.limbs[0] = 1;
    bigIntFinish(q, quotient, negative);
    remainder.size = 0;
    bigIntFinish(r, remainder, false);
    return true;
  }
  divideMagnitudes(quotient, &remainder, ca, cb);
  bigIntFinish(q, quotient, negative);
  bigIntFinish(r, remainder, ca.size < 0 && remainder.size != 0);
  return true;
}
