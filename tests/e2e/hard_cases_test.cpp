// Hard cases of the special-function methods through the built plugin, one table per
// method family (tests/e2e/data, made by tools/gen_hard_cases.py from mpmath): large
// arguments and orders, negative arguments, arguments next to zeros and poles, tiny
// arguments, results at the edge of the exponent range, at 16, 50 and 200 output digits.
//
// The verdict for each row: the shown value is right to the shown digits (it differs
// from the true value by at most one unit of its last digit, the last digit being the
// one at the output precision, or a later one when more are shown), or a message (the
// precision message or a range message of the method) is shown. A true value outside
// the exponent range ("none") must bring a message. All rows of a group run in one host
// process, in table order, so caches carry over from row to row as they would for a user.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/e2e_runner.h"

namespace {

using namespace tessan_test;

struct HardCase {
  const char* commands;  // host commands, each ending in a newline
  int digits;            // output digits
  const char* truth;     // "<integer>e<exponent>", "0", or "none"
};

// A decimal number as sign, digits (no leading zeros; empty for zero) and the exponent
// of the last digit.
struct Decimal {
  bool negative = false;
  std::string digits;
  std::int64_t exponent = 0;

  bool isZero() const { return digits.empty(); }
  // Exponent of the leading digit.
  std::int64_t lead() const { return exponent + static_cast<std::int64_t>(digits.size()) - 1; }
};

// Reads "[-]d[.ddd][e[-]n]" and "[-]ddd[e[-]n]"; false for anything else.
bool parseDecimal(const std::string& text, Decimal& out) {
  std::size_t i = 0;
  out = Decimal{};
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) out.negative = text[i++] == '-';
  std::string digits;
  std::int64_t fractionDigits = 0;
  bool point = false, any = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      digits += c;
      any = true;
      if (point) ++fractionDigits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!any) return false;
  std::int64_t exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativeExponent = text[i++] == '-';
    if (i == text.size()) return false;
    for (; i < text.size(); ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      exponent = exponent * 10 + (text[i] - '0');
      if (exponent > 4000000000LL) return false;
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != text.size()) return false;
  exponent -= fractionDigits;
  std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) {
    out.digits.clear();
    out.exponent = 0;
    out.negative = false;
    return true;
  }
  digits.erase(0, first);
  std::size_t last = digits.find_last_not_of('0');
  exponent += static_cast<std::int64_t>(digits.size() - 1 - last);
  digits.erase(last + 1);
  out.digits = digits;
  out.exponent = exponent;
  return true;
}

// Digits of a non-negative integer, most significant first, as numbers 0..9.
using Digits = std::vector<int>;

Digits scaled(const std::string& digits, std::int64_t zeros) {
  Digits d;
  for (char c : digits) d.push_back(c - '0');
  d.insert(d.end(), static_cast<std::size_t>(zeros), 0);
  return d;
}

int compareDigits(Digits a, Digits b) {
  while (!a.empty() && a.front() == 0) a.erase(a.begin());
  while (!b.empty() && b.front() == 0) b.erase(b.begin());
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

// a - b for a >= b.
Digits subtractDigits(const Digits& a, const Digits& b) {
  Digits r = a;
  int borrow = 0;
  for (std::size_t k = 0; k < r.size(); ++k) {
    std::size_t i = r.size() - 1 - k;
    int bd = k < b.size() ? b[b.size() - 1 - k] : 0;
    int v = r[i] - bd - borrow;
    borrow = v < 0;
    r[i] = v < 0 ? v + 10 : v;
  }
  return r;
}

Digits addDigits(const Digits& a, const Digits& b) {
  Digits r;
  int carry = 0;
  for (std::size_t k = 0; k < std::max(a.size(), b.size()); ++k) {
    int v = carry + (k < a.size() ? a[a.size() - 1 - k] : 0) + (k < b.size() ? b[b.size() - 1 - k] : 0);
    r.insert(r.begin(), v % 10);
    carry = v / 10;
  }
  if (carry) r.insert(r.begin(), carry);
  return r;
}

// |shown - truth| <= one unit of the last shown digit, the digit at `digits`
// significant places or a later one that is shown.
bool rightToShownDigits(const Decimal& shown, const Decimal& truth, int digits) {
  if (shown.isZero() || truth.isZero()) return shown.isZero() && truth.isZero();
  if (std::llabs(shown.lead() - truth.lead()) > 1) return false;
  const std::int64_t unit = std::min(shown.lead() - digits + 1, shown.exponent);
  const std::int64_t base = std::min({unit, shown.exponent, truth.exponent});
  const Digits s = scaled(shown.digits, shown.exponent - base);
  const Digits t = scaled(truth.digits, truth.exponent - base);
  const Digits u = scaled("1", unit - base);
  Digits difference;
  if (shown.negative == truth.negative) {
    difference = compareDigits(s, t) >= 0 ? subtractDigits(s, t) : subtractDigits(t, s);
  } else {
    difference = addDigits(s, t);
  }
  return compareDigits(difference, u) <= 0;
}

struct RowOutcome {
  std::vector<std::string> messages;
  std::string shown;  // the last X line's text
};

// The output, cut at the marker that follows each row.
std::vector<RowOutcome> splitRows(const std::string& out) {
  std::vector<RowOutcome> rows(1);
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("KxGetInternalPrecision:", 0) == 0) {
      rows.emplace_back();
    } else if (line.rfind("message: ", 0) == 0) {
      rows.back().messages.push_back(line.substr(9));
    } else if (line.rfind("X: ", 0) == 0) {
      rows.back().shown = line.substr(3);
    }
  }
  rows.pop_back();  // after the last marker
  return rows;
}

std::string oneLine(std::string s) {
  std::replace(s.begin(), s.end(), '\n', ';');
  return s;
}

void runGroup(const char* group, const HardCase* cases, std::size_t count) {
  std::string input;
  for (std::size_t i = 0; i < count; ++i) input += std::string(cases[i].commands) + "KxGetInternalPrecision\n";
  HostRun run = runHost({}, input);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<RowOutcome> rows = splitRows(run.out);
  ASSERT_EQ(rows.size(), count) << "the host stopped early:\n" << run.out << run.err;
  int right = 0, withMessage = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const HardCase& c = cases[i];
    const RowOutcome& r = rows[i];
    if (!r.messages.empty()) {
      ++withMessage;
      continue;
    }
    const std::string truthText = c.truth;
    if (truthText == "none") {
      ADD_FAILURE() << oneLine(c.commands) << " shows " << r.shown << " for a value outside the exponent range";
      continue;
    }
    Decimal shown, truth;
    ASSERT_TRUE(parseDecimal(truthText, truth)) << truthText;
    if (!parseDecimal(r.shown, shown)) {
      ADD_FAILURE() << oneLine(c.commands) << " shows \"" << r.shown << "\"";
      continue;
    }
    if (rightToShownDigits(shown, truth, c.digits)) {
      ++right;
    } else {
      ADD_FAILURE() << oneLine(c.commands) << " shows " << r.shown << ", true value " << truthText;
    }
  }
  std::printf("%s: %d of %zu rows right to the shown digits, %d with a message\n", group, right, count, withMessage);
}

const HardCase gammaCases[] = {
#include "tests/e2e/data/hard_cases_gamma.inc"
};
const HardCase lnfactCases[] = {
#include "tests/e2e/data/hard_cases_lnfact.inc"
};
const HardCase betaCases[] = {
#include "tests/e2e/data/hard_cases_beta.inc"
};
const HardCase ibetaCases[] = {
#include "tests/e2e/data/hard_cases_ibeta.inc"
};
const HardCase erfCases[] = {
#include "tests/e2e/data/hard_cases_erf.inc"
};
const HardCase fresnelCases[] = {
#include "tests/e2e/data/hard_cases_fresnel.inc"
};
const HardCase besselJCases[] = {
#include "tests/e2e/data/hard_cases_bessel_j.inc"
};
const HardCase besselYCases[] = {
#include "tests/e2e/data/hard_cases_bessel_y.inc"
};
const HardCase besselICases[] = {
#include "tests/e2e/data/hard_cases_bessel_i.inc"
};
const HardCase besselKCases[] = {
#include "tests/e2e/data/hard_cases_bessel_k.inc"
};
const HardCase sphericalCases[] = {
#include "tests/e2e/data/hard_cases_spherical.inc"
};
const HardCase zerosCases[] = {
#include "tests/e2e/data/hard_cases_zeros.inc"
};
const HardCase kummerCases[] = {
#include "tests/e2e/data/hard_cases_kummer.inc"
};
const HardCase hypergeometricCases[] = {
#include "tests/e2e/data/hard_cases_hypergeometric.inc"
};
const HardCase expintCases[] = {
#include "tests/e2e/data/hard_cases_expint.inc"
};
const HardCase eulerCases[] = {
#include "tests/e2e/data/hard_cases_euler.inc"
};
const HardCase bernoulliCases[] = {
#include "tests/e2e/data/hard_cases_bernoulli.inc"
};

#define RUN_GROUP(cases) runGroup(#cases, cases, sizeof(cases) / sizeof(cases[0]))

TEST(HardCases, Gamma) { RUN_GROUP(gammaCases); }
TEST(HardCases, LnFactorial) { RUN_GROUP(lnfactCases); }
TEST(HardCases, Fresnel) { RUN_GROUP(fresnelCases); }
TEST(HardCases, Euler) { RUN_GROUP(eulerCases); }
TEST(HardCases, Bernoulli) { RUN_GROUP(bernoulliCases); }

TEST(HardCases, Beta) { RUN_GROUP(betaCases); }
TEST(HardCases, IncompleteBeta) { RUN_GROUP(ibetaCases); }
TEST(HardCases, ErrorFunctions) { RUN_GROUP(erfCases); }
TEST(HardCases, BesselJ) { RUN_GROUP(besselJCases); }
TEST(HardCases, BesselY) { RUN_GROUP(besselYCases); }
TEST(HardCases, BesselI) { RUN_GROUP(besselICases); }
TEST(HardCases, BesselK) { RUN_GROUP(besselKCases); }
TEST(HardCases, Spherical) { RUN_GROUP(sphericalCases); }
TEST(HardCases, BesselZeros) { RUN_GROUP(zerosCases); }
TEST(HardCases, Kummer) { RUN_GROUP(kummerCases); }
TEST(HardCases, Hypergeometric) { RUN_GROUP(hypergeometricCases); }
TEST(HardCases, ExponentialIntegral) { RUN_GROUP(expintCases); }

// The verdict itself, on texts whose answer is known.
TEST(HardCaseVerdict, OneUnitOfTheLastShownDigit) {
  struct Check {
    const char* shown;
    const char* truth;
    int digits;
    bool right;
  } checks[] = {
      {"1.772453850905516", "17724538509055160272981674833e-28", 16, true},
      {"1.772453850905517", "17724538509055160272981674833e-28", 16, true},
      {"1.772453850905518", "17724538509055160272981674833e-28", 16, false},
      {"0.5", "4999999999999999999e-19", 16, true},
      {"0.5", "4999999999999999e-16", 16, true},
      {"0.5", "4999999999999998e-16", 16, false},
      {"0.5", "4999999999999999e-16", 17, false},
      {"-5.77e-61", "-577e-63", 3, true},
      {"5.77e-61", "-577e-63", 3, false},
      {"0", "-577e-63", 3, false},
      {"0", "0", 16, true},
      {"1e3", "9999999e-4", 4, true},
      {"9.99e2", "1001e0", 3, false},
      {"120", "120e0", 16, true},
      {"5.365452162253403e645017545", "53654521622534032e645017529", 16, true},
  };
  for (const Check& c : checks) {
    Decimal shown, truth;
    ASSERT_TRUE(parseDecimal(c.shown, shown)) << c.shown;
    ASSERT_TRUE(parseDecimal(c.truth, truth)) << c.truth;
    EXPECT_EQ(rightToShownDigits(shown, truth, c.digits), c.right) << c.shown << " vs " << c.truth;
  }
}

}  // namespace
