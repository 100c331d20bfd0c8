/*
 * Does multi-precision arithmetic on caller-supplied arrays, lowest element first, in 32-bit limbs
 * and in Words, which hold two limbs where a 128-bit integer type exists and one otherwise.
 * Nothing is allocated or kept between calls. A carry, borrow, remainder or set of shifted-out
 * bits that does not fit the result array is the return value, so long operations are built by
 * passing it on to the next. On x86-64 the limb and word additions and subtractions share one
 * add-with-carry loop, and portable loops give the same sums elsewhere.
 */
#include "bigint/limbs.h"

#include <cstring>

namespace {

#if defined(__x86_64__)
// r = a + b (subtract false) or a - b (subtract true) over n >= 1 64-bit words read
// from any 4-byte aligned addresses, in one add-with-carry chain; the carry or borrow
// out. r may be a or b.
inline unsigned long chainWords(void* r, const void* a, const void* b, std::size_t n, bool subtract) {
  std::size_t i = 0;
  unsigned long c;
  // The carry lives in the processor flag from one round to the next. That is why the index moves
  // by leaq and the count by decq, neither of which changes the carry flag; an ordinary add or
  // compare in the loop would lose it. The count is tested after the first round, so n = 0 would
  // wrap and run on.
  if (subtract)
    __asm__ volatile(
        "xorl %k[c], %k[c]\n\t"  // also clears the carry flag
        "1:\n\t"
        "movq (%[a],%[i],8), %%rax\n\t"
        "sbbq (%[b],%[i],8), %%rax\n\t"
        "movq %%rax, (%[r],%[i],8)\n\t"
        "leaq 1(%[i]), %[i]\n\t"
        "decq %[n]\n\t"
        "jnz 1b\n\t"
        "setc %b[c]\n\t"
        : [i] "+r"(i), [n] "+r"(n), [c] "=&r"(c)
        : [a] "r"(a), [b] "r"(b), [r] "r"(r)
        : "rax", "cc", "memory");
  else
    __asm__ volatile(
        "xorl %k[c], %k[c]\n\t"
        "1:\n\t"
        "movq (%[a],%[i],8), %%rax\n\t"
        "adcq (%[b],%[i],8), %%rax\n\t"
        "movq %%rax, (%[r],%[i],8)\n\t"
        "leaq 1(%[i]), %[i]\n\t"
        "decq %[n]\n\t"
        "jnz 1b\n\t"
        "setc %b[c]\n\t"
        : [i] "+r"(i), [n] "+r"(n), [c] "=&r"(c)
        : [a] "r"(a), [b] "r"(b), [r] "r"(r)
        : "rax", "cc", "memory");
  // setc writes only the low byte of c; the xorl before the loop cleared the rest, so the value is
  // exactly 0 or 1.
  return c;
}
#endif

}  // namespace

// The highest differing limb decides: {5, 1} against {9, 0} gives 1 because 1 > 0 at the top.
// Equal arrays and n = 0 give 0.
int limbsCompare(const Limb* a, const Limb* b, std::size_t n) {
  while (n > 0) {
    --n;
    if (a[n] != b[n]) return a[n] > b[n] ? 1 : -1;
  }
  return 0;
}

Limb limbsAdd(Limb* r, const Limb* a, std::size_t na, const Limb* b, std::size_t nb) {
  // r must coincide with an operand or be apart from it, since a partial overlap would overwrite
  // limbs not yet read. With r == b, b's storage needs room for na limbs.
  assert(r == a || r + na <= a || a + na <= r);
  assert(r == b || r + na <= b || b + nb <= r);
  assert(na >= nb);
  DoubleLimb carry = 0;
  std::size_t i = 0;
#if defined(__x86_64__)
  // Two limbs at a time as one 64-bit word, in one add-with-carry chain (the same sum).
  if (nb >= 2) {
    // With nb = 5, two words cover limbs 0 to 3 and i becomes 4. The chain's carry has the weight
    // of limb 4, so the loop below takes it over unchanged.
    carry = chainWords(r, a, b, nb / 2, false);
    i = nb & ~std::size_t{1};
  }
#elif defined(__SIZEOF_INT128__)
  // Two limbs at a time as one 64-bit word (the same sum, half the carry chain).
  for (; i + 2 <= nb; i += 2) {
    std::uint64_t x, y;
    std::memcpy(&x, a + i, sizeof x);
    std::memcpy(&y, b + i, sizeof y);
    const unsigned __int128 t = static_cast<unsigned __int128>(x) + y + carry;
    const std::uint64_t lo = static_cast<std::uint64_t>(t);
    std::memcpy(r + i, &lo, sizeof lo);
    carry = static_cast<DoubleLimb>(t >> 64);
  }
#endif
  for (; i < nb; ++i) {
    carry += static_cast<DoubleLimb>(a[i]) + b[i];
    r[i] = static_cast<Limb>(carry);
    carry >>= 32;
  }
  for (; i < na; ++i) {
    if (carry == 0) {
      // Nothing more to carry: the rest is a copy (none when r is a).
      if (r != a) std::memmove(r + i, a + i, (na - i) * sizeof(Limb));
      return 0;
    }
    carry += a[i];
    r[i] = static_cast<Limb>(carry);
    carry >>= 32;
  }
  return static_cast<Limb>(carry);
}

// When a < b the result wraps to a - b + 2^(32 na) and the returned borrow is 1.
Limb limbsSub(Limb* r, const Limb* a, std::size_t na, const Limb* b, std::size_t nb) {
  assert(r == a || r + na <= a || a + na <= r);
  assert(r == b || r + na <= b || b + nb <= r);
  assert(na >= nb);
  Limb borrow = 0;
  std::size_t i = 0;
#if defined(__x86_64__)
  if (nb >= 2) {
    borrow = static_cast<Limb>(chainWords(r, a, b, nb / 2, true));
    i = nb & ~std::size_t{1};
  }
#endif
  for (; i < nb; ++i) {
    // A negative difference wraps in 64 bits and leaves bit 32 set, which is the next borrow: 0 -
    // 1 stores 0xFFFFFFFF and borrows 1.
    DoubleLimb t = static_cast<DoubleLimb>(a[i]) - b[i] - borrow;
    r[i] = static_cast<Limb>(t);
    borrow = static_cast<Limb>(t >> 32) & 1u;
  }
  for (; i < na; ++i) {
    DoubleLimb t = static_cast<DoubleLimb>(a[i]) - borrow;
    r[i] = static_cast<Limb>(t);
    borrow = static_cast<Limb>(t >> 32) & 1u;
  }
  return borrow;
}

Limb limbsMulLimb(Limb* r, const Limb* a, std::size_t n, Limb d) {
  assert(r == a || r + n <= a || a + n <= r);
  DoubleLimb carry = 0;
  for (std::size_t i = 0; i < n; ++i) {
    carry += static_cast<DoubleLimb>(a[i]) * d;
    r[i] = static_cast<Limb>(carry);
    carry >>= 32;
  }
  return static_cast<Limb>(carry);
}

// The returned carry has weight 2^(32 n) and is not added to r[n]; that is left to the caller.
Limb limbsAddMulLimb(Limb* r, const Limb* a, std::size_t n, Limb d) {
  assert(n == 0 || r + n <= a || a + n <= r);
  // r[i] + a[i] d + carry <= (2^32-1) + (2^32-1)^2 + (2^32-1) = 2^64 - 1: no overflow.
  DoubleLimb carry = 0;
  for (std::size_t i = 0; i < n; ++i) {
    carry += static_cast<DoubleLimb>(a[i]) * d + r[i];
    r[i] = static_cast<Limb>(carry);
    carry >>= 32;
  }
  return static_cast<Limb>(carry);
}

Limb limbsSubMulLimb(Limb* r, const Limb* a, std::size_t n, Limb d) {
  assert(n == 0 || r + n <= a || a + n <= r);
  DoubleLimb carry = 0;  // product carry plus borrow
  for (std::size_t i = 0; i < n; ++i) {
    carry += static_cast<DoubleLimb>(a[i]) * d;
    Limb lo = static_cast<Limb>(carry);
    carry >>= 32;
    Limb ri = r[i];
    r[i] = ri - lo;
    // The high half can reach 2^32 - 1 only when lo is 0, and then there is no borrow to add, so
    // the carry still fits a limb.
    carry += (lo > ri);
  }
  return static_cast<Limb>(carry);
}

Limb limbsShiftLeft(Limb* r, const Limb* a, std::size_t n, unsigned bits) {
  assert(r >= a || r + n <= a);
  assert(bits > 0 && bits < 32);
  if (n == 0) return 0;
  // Taken before the loop, which may overwrite a's top limb. Running from the top down lets r be a
  // or lie above it. A shift of 0 is excluded because 32 - bits would then be an undefined shift
  // by 32.
  Limb out = a[n - 1] >> (32 - bits);
  for (std::size_t i = n - 1; i > 0; --i) r[i] = (a[i] << bits) | (a[i - 1] >> (32 - bits));
  r[0] = a[0] << bits;
  return out;
}

Limb limbsShiftRight(Limb* r, const Limb* a, std::size_t n, unsigned bits) {
  assert(r <= a || a + n <= r);
  assert(bits > 0 && bits < 32);
  if (n == 0) return 0;
  // The dropped bits come back left-justified: 0x13 shifted by 4 leaves 1 and returns 0x30000000.
  Limb out = a[0] << (32 - bits);
  for (std::size_t i = 0; i + 1 < n; ++i) r[i] = (a[i] >> bits) | (a[i + 1] << (32 - bits));
  r[n - 1] = a[n - 1] >> bits;
  return out;
}

Limb limbsDivLimb(Limb* q, const Limb* a, std::size_t n, Limb d) {
  assert(q == a || q + n <= a || a + n <= q);
  assert(d != 0);
  DoubleLimb r = 0;
  while (n > 0) {
    --n;
    // r < d holds on each round, so t / d fits a limb. For a = {0, 1} and d = 3, the top limb
    // gives quotient 0 and remainder 1, then 2^32 / 3 gives 1431655765 and remainder 1.
    DoubleLimb t = (r << 32) | a[n];
    q[n] = static_cast<Limb>(t / d);
    r = t % d;
  }
  return static_cast<Limb>(r);
}

unsigned limbLeadingZeros(Limb w) {
  // __builtin_clz is undefined for 0, so zero is answered here.
  if (w == 0) return 32;
  return static_cast<unsigned>(__builtin_clz(w));
}

// Carries are put off: each call adds less than 2^32 to a column, so many rows can be summed
// before limbsResolveColumns. hi[i] has the weight of lo[i + 1].
void limbsMulAccumulateSplit(DoubleLimb* lo, DoubleLimb* hi, const Limb* a, std::size_t n, Limb d) {
  for (std::size_t i = 0; i < n; ++i) {
    DoubleLimb t = static_cast<DoubleLimb>(a[i]) * d;
    lo[i] += static_cast<Limb>(t);
    hi[i] += t >> 32;
  }
}

Limb limbsResolveColumns(Limb* r, const DoubleLimb* lo, const DoubleLimb* hi, std::size_t n) {
  DoubleLimb carry = 0;
  for (std::size_t k = 0; k < n; ++k) {
    carry += lo[k];
    // The high halves move up one column here. For one product (2^32 - 1)^2, lo = 1 and hi =
    // 0xFFFFFFFE, so r[0] = 1 and 0xFFFFFFFE is returned. Each column's sum with its carry must
    // stay below 2^64.
    if (k > 0) carry += hi[k - 1];
    r[k] = static_cast<Limb>(carry);
    carry >>= 32;
  }
  return static_cast<Limb>(carry + (n > 0 ? hi[n - 1] : 0));
}

// ---- word kernels -------------------------------------------------------------------

void wordsFromLimbs(Word* w, const Limb* l, std::size_t nl) {
#if defined(__SIZEOF_INT128__)
  // Loops rather than memcpy: the operands are often a few limbs long.
  std::size_t i = 0;
  for (; 2 * i + 1 < nl; ++i) w[i] = l[2 * i] | (static_cast<Word>(l[2 * i + 1]) << 32);
  // An odd last limb fills a word with a zero upper half: nl = 5 writes three words.
  if (2 * i < nl) w[i] = l[2 * i];
#else
  for (std::size_t i = 0; i < nl; ++i) w[i] = l[i];
#endif
}

void wordsToLimbs(Limb* l, const Word* w, std::size_t nl) {
#if defined(__SIZEOF_INT128__)
  std::size_t i = 0;
  for (; 2 * i + 1 < nl; ++i) {
    l[2 * i] = static_cast<Limb>(w[i]);
    l[2 * i + 1] = static_cast<Limb>(w[i] >> 32);
  }
  // For odd nl the upper half of the last word is dropped.
  if (2 * i < nl) l[2 * i] = static_cast<Limb>(w[i]);
#else
  for (std::size_t i = 0; i < nl; ++i) l[i] = w[i];
#endif
}

int wordsCompare(const Word* a, const Word* b, std::size_t n) {
  while (n > 0) {
    --n;
    if (a[n] != b[n]) return a[n] > b[n] ? 1 : -1;
  }
  return 0;
}

Word wordsAddN(Word* r, const Word* a, const Word* b, std::size_t n) {
#if defined(__x86_64__) && defined(__SIZEOF_INT128__)
  return n == 0 ? 0 : chainWords(r, a, b, n, false);
#else
  Word c = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Word s = a[i] + c;
    c = s < c;
    const Word t = s + b[i];
    // The two additions cannot both wrap: if a[i] + c wraps, s is 0 and adding b[i] cannot. So c
    // stays 0 or 1.
    c += t < s;
    r[i] = t;
  }
  return c;
#endif
}

Word wordsSubN(Word* r, const Word* a, const Word* b, std::size_t n) {
#if defined(__x86_64__) && defined(__SIZEOF_INT128__)
  return n == 0 ? 0 : chainWords(r, a, b, n, true);
#else
  Word c = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Word ai = a[i], bi = b[i];
    const Word t = ai - bi;
    const Word c1 = ai < bi;
    r[i] = t - c;
    // If ai < bi, the wrapped t is at least 1 and cannot be below c, so the borrow also stays 0 or
    // 1.
    c = c1 + (t < c);
  }
  return c;
#endif
}

// c may be any word at first; after one step it is at most 1, and the loop ends as soon as it is
// absorbed.
Word wordsIncrement(Word* r, std::size_t n, Word c) {
  for (std::size_t i = 0; i < n && c != 0; ++i) {
    r[i] += c;
    c = r[i] < c;
  }
  return c;
}

Word wordsDecrement(Word* r, std::size_t n, Word c) {
  for (std::size_t i = 0; i < n && c != 0; ++i) {
    // The old value is kept because the borrow test needs it after r[i] is overwritten.
    const Word t = r[i];
    r[i] = t - c;
    c = t < c;
  }
  return c;
}

Word wordsAdd(Word* r, const Word* a, std::size_t na, const Word* b, std::size_t nb) {
  assert(na >= nb);
  Word c = wordsAddN(r, a, b, nb);
  // The upper words must be in r before the carry runs through them, as wordsIncrement works in
  // place.
  if (r != a) std::memmove(r + nb, a + nb, (na - nb) * sizeof(Word));
  return wordsIncrement(r + nb, na - nb, c);
}

Word wordsSub(Word* r, const Word* a, std::size_t na, const Word* b, std::size_t nb) {
  assert(na >= nb);
  Word c = wordsSubN(r, a, b, nb);
  if (r != a) std::memmove(r + nb, a + nb, (na - nb) * sizeof(Word));
  return wordsDecrement(r + nb, na - nb, c);
}

Word wordsMul1(Word* r, const Word* a, std::size_t n, Word d) {
  Word c = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const DoubleWord t = static_cast<DoubleWord>(a[i]) * d + c;
    r[i] = static_cast<Word>(t);
    c = static_cast<Word>(t >> wordBits);
  }
  return c;
}

Word wordsAddMul1(Word* r, const Word* a, std::size_t n, Word d) {
  // r[i] + a[i] d + c <= (B - 1) + (B - 1)^2 + (B - 1) = B^2 - 1: no overflow.
  Word c = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const DoubleWord t = static_cast<DoubleWord>(a[i]) * d + r[i] + c;
    r[i] = static_cast<Word>(t);
    c = static_cast<Word>(t >> wordBits);
  }
  return c;
}

Word wordsSubMul1(Word* r, const Word* a, std::size_t n, Word d) {
  Word c = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const DoubleWord t = static_cast<DoubleWord>(a[i]) * d + c;
    const Word lo = static_cast<Word>(t);
    const Word ri = r[i];
    r[i] = ri - lo;
    // As in limbsSubMulLimb, a maximal high half comes with lo = 0, so adding the borrow cannot
    // overflow.
    c = static_cast<Word>(t >> wordBits) + (ri < lo);
  }
  return c;
}

Word wordsShiftLeft(Word* r, const Word* a, std::size_t n, unsigned bits) {
  assert(bits > 0 && bits < wordBits);
  if (n == 0) return 0;
  const Word out = a[n - 1] >> (wordBits - bits);
  // Going downward reads a[i - 1] before it can be overwritten when r is a; wordsShiftRight goes
  // upward for the same reason.
  for (std::size_t i = n - 1; i > 0; --i) r[i] = (a[i] << bits) | (a[i - 1] >> (wordBits - bits));
  r[0] = a[0] << bits;
  return out;
}

Word wordsShiftRight(Word* r, const Word* a, std::size_t n, unsigned bits) {
  assert(bits > 0 && bits < wordBits);
  if (n == 0) return 0;
  const Word out = a[0] << (wordBits - bits);
  for (std::size_t i = 0; i + 1 < n; ++i) r[i] = (a[i] >> bits) | (a[i + 1] << (wordBits - bits));
  r[n - 1] = a[n - 1] >> bits;
  return out;
}

Word wordsDivWide(Word hi, Word lo, Word d, Word* rem) {
  // hi < d keeps the quotient within one word; otherwise the divide instruction traps and the
  // portable branch truncates. For hi = 1, lo = 0, d = 2 the quotient is 2^(wordBits - 1).
  assert(hi < d);
#if defined(__x86_64__) && defined(__SIZEOF_INT128__)
  Word q, r;
  __asm__("divq %4" : "=a"(q), "=d"(r) : "a"(lo), "d"(hi), "rm"(d));
  *rem = r;
  return q;
#elif defined(__i386__) && !defined(__SIZEOF_INT128__)
  Word q, r;
  __asm__("divl %4" : "=a"(q), "=d"(r) : "a"(lo), "d"(hi), "rm"(d));
  *rem = r;
  return q;
#else
  const DoubleWord n = (static_cast<DoubleWord>(hi) << wordBits) | lo;
  *rem = static_cast<Word>(n % d);
  return static_cast<Word>(n / d);
#endif
}

unsigned wordLeadingZeros(Word w) {
  // Unlike limbLeadingZeros, zero is a precondition failure here, because the builtins have no
  // defined result for it.
  assert(w != 0);
  if constexpr (sizeof(Word) == 8)
    return static_cast<unsigned>(__builtin_clzll(w));
  else
    return static_cast<unsigned>(__builtin_clz(w));
}
