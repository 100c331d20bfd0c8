// The Bernoulli texts, checked independently of their generator: known values, the
// denominators by von Staudt-Clausen, every numerator through the defining recurrence
// modulo a large prime, the signs, and the sharing of equal texts.
#include "special/bernoulli_texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int entries = bernoulliTableEntries;

bool isPrime(int n) {
  if (n < 2) return false;
  for (int d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}

// Decimal text of the product of the primes p with (p - 1) dividing 2i (i >= 1), by
// schoolbook multiplication in base 10^9: the denominator of B(2i) by von Staudt-Clausen.
std::string vonStaudtClausenDenominator(int i) {
  std::vector<std::uint32_t> product{1};
  for (int p = 2; p <= 2 * i + 1; ++p) {
    if (!isPrime(p) || (2 * i) % (p - 1) != 0) continue;
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : product) {
      std::uint64_t t = static_cast<std::uint64_t>(limb) * static_cast<std::uint32_t>(p) + carry;
      limb = static_cast<std::uint32_t>(t % 1000000000u);
      carry = t / 1000000000u;
    }
    if (carry != 0) product.push_back(static_cast<std::uint32_t>(carry));
  }
  std::string text = std::to_string(product.back());
  for (std::size_t k = product.size() - 1; k-- > 0;) {
    std::string part = std::to_string(product[k]);
    text += std::string(9 - part.size(), '0') + part;
  }
  return text;
}

// Residue of a decimal text (with optional "-") modulo m.
std::uint64_t residue(const char* text, std::uint64_t m) {
  bool negative = text[0] == '-';
  std::uint64_t r = 0;
  for (const char* c = text + (negative ? 1 : 0); *c != '\0'; ++c)
    r = (r * 10 + static_cast<std::uint64_t>(*c - '0')) % m;
  return negative ? (m - r) % m : r;
}

std::uint64_t power(std::uint64_t base, std::uint64_t exponent, std::uint64_t m) {
  std::uint64_t result = 1;
  for (base %= m; exponent != 0; exponent >>= 1) {
    if (exponent & 1) result = result * base % m;
    base = base * base % m;
  }
  return result;
}

TEST(BernoulliTexts, KnownEntries) {
  struct Known {
    int i;
    const char* numerator;
    const char* denominator;
  };
  const Known known[] = {
      {0, "1", "1"},
      {1, "1", "6"},
      {2, "-1", "30"},
      {3, "1", "42"},
      {4, "-1", "30"},
      {5, "5", "66"},
      {6, "-691", "2730"},
      {7, "7", "6"},
      {8, "-3617", "510"},
      {9, "43867", "798"},
      {10, "-174611", "330"},
      {420, nullptr, "5145485882746933233510"},
      {500, nullptr, "342999030"},
  };
  for (const Known& k : known) {
    if (k.numerator != nullptr) {
      EXPECT_STREQ(bernoulliNumeratorText(k.i), k.numerator) << "B" << 2 * k.i;
    }
    EXPECT_STREQ(bernoulliDenominatorText(k.i), k.denominator) << "B" << 2 * k.i;
  }
  EXPECT_EQ(bernoulliNumeratorText(500)[0], '-');
  EXPECT_EQ(std::strlen(bernoulliNumeratorText(500)), 1u + 1779u);  // the sign and 1779 digits
}

TEST(BernoulliTexts, DenominatorsFollowVonStaudtClausen) {
  for (int i = 1; i < entries; ++i)
    ASSERT_EQ(bernoulliDenominatorText(i), vonStaudtClausenDenominator(i)) << "B" << 2 * i;
}

TEST(BernoulliTexts, SyntaxAndSigns) {
  int negatives = 0;
  for (int i = 0; i < entries; ++i) {
    const char* numerator = bernoulliNumeratorText(i);
    bool negative = numerator[0] == '-';
    negatives += negative;
    EXPECT_EQ(negative, i % 2 == 0 && i >= 2) << "B" << 2 * i;
    for (const char* text : {numerator + (negative ? 1 : 0), bernoulliDenominatorText(i)}) {
      ASSERT_NE(text[0], '\0');
      EXPECT_NE(text[0], '0') << "B" << 2 * i;
      EXPECT_EQ(std::strspn(text, "0123456789"), std::strlen(text)) << "B" << 2 * i;
    }
  }
  EXPECT_EQ(negatives, 250);
}

// With m = 2n, sum_{k=0}^{2n} C(2n+1, k) B_k = 0, B_1 = -1/2, B_k = 0 for odd k > 1.
// Modulo a prime above 1001 no denominator vanishes, so this checks every numerator.
// Also: each numerator is prime to each prime of its denominator (lowest terms).
TEST(BernoulliTexts, NumeratorsSatisfyTheRecurrenceModuloAPrime) {
  const std::uint64_t m = 1000000007u;
  std::vector<std::uint64_t> factorial(2 * entries + 2, 1);
  for (std::size_t k = 1; k < factorial.size(); ++k) factorial[k] = factorial[k - 1] * k % m;
  auto inverse = [&](std::uint64_t a) { return power(a, m - 2, m); };
  auto binomial = [&](int n, int k) {
    return factorial[n] * inverse(factorial[k]) % m * inverse(factorial[n - k]) % m;
  };
  std::vector<std::uint64_t> b(entries);
  for (int i = 0; i < entries; ++i)
    b[i] = residue(bernoulliNumeratorText(i), m) * inverse(residue(bernoulliDenominatorText(i), m)) % m;
  const std::uint64_t minusHalf = (m - inverse(2)) % m;
  for (int n = 1; n < entries; ++n) {
    std::uint64_t sum = (1 + static_cast<std::uint64_t>(2 * n + 1) % m * minusHalf) % m;
    for (int k = 1; k <= n; ++k) sum = (sum + binomial(2 * n + 1, 2 * k) * b[k]) % m;
    ASSERT_EQ(sum, 0u) << "B" << 2 * n;
  }
  for (int i = 1; i < entries; ++i) {
    for (int p = 2; p <= 2 * i + 1; ++p) {
      if (isPrime(p) && (2 * i) % (p - 1) == 0) {
        EXPECT_NE(residue(bernoulliNumeratorText(i), static_cast<std::uint64_t>(p)), 0u)
            << "B" << 2 * i << " not in lowest terms";
      }
    }
  }
}

TEST(BernoulliTexts, EqualTextsAreStoredOnce) {
  std::set<std::string> texts;
  std::set<const char*> addresses;
  for (int i = 0; i < entries; ++i) {
    for (const char* text : {bernoulliNumeratorText(i), bernoulliDenominatorText(i)}) {
      texts.insert(text);
      addresses.insert(text);
    }
  }
  EXPECT_EQ(texts.size(), 782u);
  EXPECT_EQ(addresses.size(), 782u);
}

}  // namespace
