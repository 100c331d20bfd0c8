/*
 * Runs tables of short texts through the search, field, syntax-check and splitting functions and
 * compares results with the values in each row. Search positions count from 0, field numbers from
 * 1. Most rows pin edge cases: empty text, out-of-range numbers, stray signs and missing parts.
 * Failure messages print the row's text, so a failing row can be found in its table.
 */
#include "exact/text_splitter.h"

#include <gtest/gtest.h>

#include <string>

#include "bigint/allocator.h"
#include "tests/support/bigint_support.h"

namespace {

using namespace tessan_test;

// The start index is inclusive: 'b' in "abcabc" is found at 1 from 1, but at 4 from 2. A negative
// start searches from the front, a start at or past the end finds nothing, and the terminating
// zero does not count as a match.
TEST(TextSearch, FindCharFrom) {
  struct Case {
    const char* text;
    char c;
    std::int32_t start;
    bool found;
    std::int32_t position;
  } cases[] = {
      {"", 'a', 0, false, 0},      {"abc", '\0', 0, false, 0},  {"abcabc", 'b', 0, true, 1},
      {"abcabc", 'b', 1, true, 1}, {"abcabc", 'b', 2, true, 4}, {"abcabc", 'b', 5, false, 0},
      {"abc", 'c', 3, false, 0},   {"abc", 'a', -5, true, 0},   {"abc", 'a', 100, false, 0},
  };
  for (const Case& t : cases) {
    // No row expects -1, so a search that reports a hit without writing the position fails.
    std::int32_t pos = -1;
    EXPECT_EQ(findCharFrom(pos, t.text, t.c, t.start), t.found) << t.text << " " << t.start;
    if (t.found) {
      EXPECT_EQ(pos, t.position) << t.text << " " << t.start;
    }
  }
}

// An empty pattern is never a hit. "aab" with "ab" needs a retry after a partial match: index 0
// matches 'a' but not 'b', and the hit is at 1.
TEST(TextSearch, FindTextFrom) {
  struct Case {
    const char* text;
    const char* pattern;
    std::int32_t start;
    bool found;
    std::int32_t position;
  } cases[] = {
      {"", "a", 0, false, 0},       {"abc", "", 0, false, 0},     {"abab", "ab", 0, true, 0},
      {"abab", "ab", 1, true, 2},   {"abab", "ab", 3, false, 0},  {"aab", "ab", 0, true, 1},
      {"abc", "abcd", 0, false, 0}, {"xxab", "abx", 0, false, 0}, {"a, b, c", ", ", 2, true, 4},
      {"aaa", "aa", 1, true, 1},    {"abc", "bc", -3, true, 1},   {"abc", "c", 9, false, 0},
  };
  for (const Case& t : cases) {
    std::int32_t pos = -1;
    EXPECT_EQ(findTextFrom(pos, t.text, t.pattern, t.start), t.found) << t.text << " " << t.pattern;
    if (t.found) {
      EXPECT_EQ(pos, t.position) << t.text << " " << t.pattern;
    }
  }
}

// The count is one more than the delimiters found, so an empty text has one field. Overlapping
// delimiters count separately: "aa" occurs in "aaa" at 0 and 1, giving 3.
TEST(TextFields, Count) {
  struct Case {
    const char* text;
    const char* delimiter;
    std::int32_t count;
  } cases[] = {
      {"", ",", 1},   {"abc", ",", 1},  {"a,b,c", ",", 3},    {"a,", ",", 2},   {"1,,", ",", 3},  {",", ",", 2},
      {"abc", "", 1}, {"ab", "abc", 1}, {"a, b, c", ", ", 3}, {"aaa", "aa", 3}, {",,,,", ",", 5},
  };
  for (const Case& t : cases) EXPECT_EQ(textFieldCount(t.text, t.delimiter), t.count) << t.text;
}

// A number below 1 or past the last field gives an empty text, except when the delimiter does not
// occur: then the whole text comes back whatever the number, as "abc" does for 7 and -1.
TEST(TextFields, Field) {
  struct Case {
    const char* text;
    const char* delimiter;
    std::int32_t n;
    const char* field;
  } cases[] = {
      {"a,b,c", ",", 1, "a"},
      {"a,b,c", ",", 2, "b"},
      {"a,b,c", ",", 3, "c"},
      {"a,b,c", ",", 4, ""},
      {"a,b,c", ",", 99, ""},
      {",b", ",", 1, ""},
      {",b", ",", 2, "b"},
      {"abc", ",", 1, "abc"},
      {"abc", ",", 7, "abc"},
      {"abc", ",", -1, "abc"},
      {"a,", ",", 2, ""},
      {"a,", ",", 1, "a"},
      {"1,,", ",", 2, ""},
      {"1,,", ",", 3, ""},
      {"x, yy, zzz", ", ", 2, "yy"},
      {"x, yy, zzz", ", ", 3, "zzz"},
      {"a,b,c", ",", 0, ""},
      {"a,b,c", ",", -7, ""},
      {"", ",", 2, ""},
      {"ab", "abc", 3, "ab"},
      {"aaa", "aa", 2, ""},
  };
  for (const Case& t : cases) {
    EXPECT_EQ(take(textField(t.text, t.delimiter, t.n)), t.field) << t.text << " n=" << t.n;
  }
}

// The accepted syntax is loose: a lone sign or point passes, and "5e-" passes while "1e" does not.
// Spaces between digits are refused for integers but allowed for decimals. Complex texts may have
// parentheses in odd places, as in ")1,2(", but not an empty part beside the comma.
TEST(NumberSyntax, Checkers) {
  using Checker = bool (*)(const char*);
  struct Case {
    Checker check;
    const char* name;
    const char* text;
    bool accepted;
  } cases[] = {
      {isIntegerText, "int", "-12", true},
      {isIntegerText, "int", "+7", true},
      {isIntegerText, "int", "0", true},
      {isIntegerText, "int", "-", true},
      {isIntegerText, "int", "", false},
      {isIntegerText, "int", "1.5", false},
      {isIntegerText, "int", "1 2", false},
      {isIntegerText, "int", "1-", false},
      {isDecimalText, "dec", "3.25", true},
      {isDecimalText, "dec", "-0.5", true},
      {isDecimalText, "dec", "5.", true},
      {isDecimalText, "dec", ".5", true},
      {isDecimalText, "dec", "1 2.3 4", true},
      {isDecimalText, "dec", "-", true},
      {isDecimalText, "dec", ".", true},
      {isDecimalText, "dec", "1.2.3", false},
      {isDecimalText, "dec", "1.-2", false},
      {isDecimalText, "dec", "a1", false},
      {isDecimalText, "dec", "   ", false},
      {isDecimalText, "dec", "1.+2", false},
      {isScientificText, "sci", "1.5e-3", true},
      {isScientificText, "sci", "2E10", true},
      {isScientificText, "sci", "-e5", true},
      {isScientificText, "sci", "5e-", true},
      {isScientificText, "sci", "1e", false},
      {isScientificText, "sci", "1e2e3", false},
      {isScientificText, "sci", "1e2.5", false},
      {isScientificText, "sci", "e5", false},
      {isFractionText, "frac", "1/3", true},
      {isFractionText, "frac", "-2.5e3/7", true},
      {isFractionText, "frac", "4", true},
      {isFractionText, "frac", "1/", false},
      {isFractionText, "frac", "/2", false},
      {isFractionText, "frac", "1/2/3", false},
      {isComplexText, "cplx", "(1/2, -3e2/5)", true},
      {isComplexText, "cplx", "(7)", true},
      {isComplexText, "cplx", "1,2", true},
      {isComplexText, "cplx", ")1,2(", true},
      {isComplexText, "cplx", "(1,2,3)", false},
      {isComplexText, "cplx", "(,1)", false},
      {isComplexText, "cplx", "(1,)", false},
      {isComplexText, "cplx", "()", false},
  };
  for (const Case& t : cases) EXPECT_EQ(t.check(t.text), t.accepted) << t.name << " \"" << t.text << "\"";
  EXPECT_FALSE(isIntegerText(nullptr));
  EXPECT_FALSE(isComplexText(nullptr));
}

// Refused texts still give two defined outputs. A part that is not reached keeps its default ("0"
// and "0" for scientific, "0" and "1" for fractions, "0/1" twice for complex), while a part that
// fails is handed back: "x/2" gives "x" and "1", "1/y" gives "1" and "y". Too many separators
// leave both defaults. A leading plus is dropped from complex parts but kept in an exponent.
TEST(NumberSyntax, Splitters) {
  using Splitter = bool (*)(char*&, char*&, const char*);
  struct Case {
    Splitter split;
    const char* text;
    bool ok;
    const char* first;
    const char* second;
  } cases[] = {
      {splitScientificText, "2.5E+3", true, "2.5", "+3"}, {splitScientificText, "1 . 5", true, "1.5", "0"},
      {splitScientificText, "1e", false, "1", ""},        {splitScientificText, "x1e5", false, "x1", "0"},
      {splitScientificText, "1e2e3", false, "0", "0"},    {splitScientificText, "", false, "0", "0"},
      {splitScientificText, "  ", false, "0", "0"},       {splitFractionText, "3", true, "3", "1"},
      {splitFractionText, "1/2", true, "1", "2"},         {splitFractionText, "x/2", false, "x", "1"},
      {splitFractionText, "1/y", false, "1", "y"},        {splitFractionText, "1/2/3", false, "0", "1"},
      {splitComplexText, "(+1/2,+3)", true, "1/2", "3"},  {splitComplexText, "(5)", true, "5", "0/1"},
      {splitComplexText, "(1,2,3)", false, "0/1", "0/1"}, {splitComplexText, "(a,2)", false, "a", "0/1"},
      {splitComplexText, "()", false, "0/1", "0/1"},      {splitComplexText, nullptr, false, "0/1", "0/1"},
  };
  for (const Case& t : cases) {
    char* a = nullptr;
    char* b = nullptr;
    EXPECT_EQ(t.split(a, b, t.text), t.ok) << (t.text ? t.text : "(null)");
    // Both outputs are compared even when the split is refused.
    EXPECT_EQ(take(a), t.first) << (t.text ? t.text : "(null)");
    EXPECT_EQ(take(b), t.second) << (t.text ? t.text : "(null)");
  }
}

TEST(NumberSyntax, InputIsNotChanged) {
  // A writable array with inner and outer spaces would reveal a splitter that strips them in
  // place; the results must lack those spaces while the array keeps them.
  char text[] = " (1/2 , -3E2/5) ";
  const std::string before = text;
  char* a = nullptr;
  char* b = nullptr;
  EXPECT_TRUE(splitComplexText(a, b, text));
  EXPECT_EQ(take(a), "1/2");
  EXPECT_EQ(take(b), "-3E2/5");
  EXPECT_TRUE(isComplexText(text));
  EXPECT_EQ(std::string(text), before);
}

TEST(NumberSyntax, LongTexts) {
  // Long texts are scanned without recursion, and a long run of delimiters counts each.
  std::string digits(200000, '7');
  // The first part nests the whole syntax, a decimal mantissa with an exponent over a denominator,
  // with 200000 digits in each run.
  EXPECT_TRUE(isComplexText(("(" + digits + "." + digits + "e-" + digits + "/3," + digits + ")").c_str()));
  std::string commas(5000, ',');
  EXPECT_EQ(textFieldCount(commas.c_str(), ","), 5001);
  EXPECT_EQ(take(textField(commas.c_str(), ",", 5001)), "");
  // One comma at most may separate complex parts, so the same run is refused here.
  EXPECT_FALSE(isComplexText(commas.c_str()));
}

}  // namespace
