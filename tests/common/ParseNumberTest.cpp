/*
 * Checks ParseNumber, which reads a long double written with the decimal separator its caller
 * names. The table covers the grammar and the ends of the range; single tests cover the sign of
 * zero, denormals, the process locale and very long texts. Spaces around the number are dropped,
 * but a tab or a no-break space is refused. Too large a number gives nullopt, while one too small
 * gives zero. The range rows expect the 80-bit extended long double.
 */
#include "common/ParseNumber.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using TableRows::PrintTo;

struct NumberCase {
    const char* name;
    std::u16string text;
    char16_t separator;
    std::optional<long double> expected;
};

class ParseNumberTable : public testing::TestWithParam<NumberCase> {};

TEST_P(ParseNumberTable, ReadsOrRejects) {
    const auto& c = GetParam();
    const auto value = ParseNumber(c.text, c.separator);
    // Stopping here when only one side has a value keeps the code below from dereferencing an
    // empty optional.
    ASSERT_EQ(value.has_value(), c.expected.has_value());
    if (value) {
        // The comparison has no tolerance: the parser must give the very long double that the
        // compiler makes of the literal.
        EXPECT_EQ(*value, *c.expected);
    }
}

// An exponent without digits is ignored, so "7e-" is 7, and a lone separator counts as 0. "e5" has
// neither digit nor separator before the exponent and is refused.
const NumberCase kNumberCases[] = {
    {"integer", u"42", u'.', 42.0L},
    {"fraction_dot", u"1.5", u'.', 1.5L},
    {"fraction_comma", u"1,5", u',', 1.5L},
    {"dot_when_comma_expected", u"1.5", u',', std::nullopt},
    {"comma_when_dot_expected", u"1,5", u'.', std::nullopt},
    {"thousands_separator", u"1,000.5", u'.', std::nullopt},
    {"lone_separator", u".", u'.', 0.0L},
    {"lone_comma_separator", u",", u',', 0.0L},
    {"separator_without_digits_after", u"5.", u'.', 5.0L},
    {"separator_without_digits_before", u".25", u'.', 0.25L},
    {"signed_separator", u"-.5", u'.', -0.5L},
    {"plus", u"+7", u'.', 7.0L},
    {"minus", u"-7", u'.', -7.0L},
    {"lone_plus", u"+", u'.', std::nullopt},
    {"lone_minus", u"-", u'.', std::nullopt},
    {"two_signs", u"--1", u'.', std::nullopt},
    {"spaces_around", u"  3.5  ", u'.', 3.5L},
    {"space_after_sign", u"- 3", u'.', std::nullopt},
    {"tab_before", u"\t3", u'.', std::nullopt},
    {"nbsp_before", u"\u00A03", u'.', std::nullopt},
    {"empty", u"", u'.', std::nullopt},
    {"spaces_only", u"   ", u'.', std::nullopt},
    {"exponent", u"1.5E3", u'.', 1500.0L},
    {"exponent_lower", u"1.5e3", u'.', 1500.0L},
    {"exponent_negative", u"25e-2", u'.', 0.25L},
    {"exponent_plus", u"2e+2", u'.', 200.0L},
    {"exponent_without_digits", u"7e", u'.', 7.0L},
    {"exponent_sign_without_digits", u"7e-", u'.', 7.0L},
    {"exponent_only", u"e5", u'.', std::nullopt},
    {"separator_exponent", u".e5", u'.', 0.0L},
    {"exponent_then_space", u"1e2 ", u'.', 100.0L},
    {"hex_is_no_number", u"$10", u'.', std::nullopt},
    {"letters", u"abc", u'.', std::nullopt},
    {"trailing_letter", u"12a", u'.', std::nullopt},
    {"inf_word", u"inf", u'.', std::nullopt},
    {"nan_word", u"nan", u'.', std::nullopt},
    {"embedded_nul", std::u16string{u'1', u'\0', u'2'}, u'.', std::nullopt},
    {"largest_extended", u"1.18973149535723176502e4932", u'.',
     std::numeric_limits<long double>::max()},
    {"beyond_extended", u"1.2e4932", u'.', std::nullopt},
    {"far_beyond_extended", u"1e99999999999999999999", u'.', std::nullopt},
    {"underflow_is_zero", u"1e-99999", u'.', 0.0L},
    {"zero_with_huge_exponent", u"0e99999999999999999999", u'.', 0.0L},
};

INSTANTIATE_TEST_SUITE_P(Grammar, ParseNumberTable, testing::ValuesIn(kNumberCases), RowName());

TEST(ParseNumber, NegativeZeroKeepsItsSign) {
    const auto value = ParseNumber(u"-0", u'.');
    ASSERT_TRUE(value);
    // -0 equals 0 in a comparison, so only signbit can tell them apart.
    EXPECT_TRUE(std::signbit(*value));
}

TEST(ParseNumber, DenormalIsKeptNotFlushed) {
    const auto value = ParseNumber(u"1e-4940", u'.');
    ASSERT_TRUE(value);
    EXPECT_GT(*value, 0.0L);
    // min() is the smallest normal value, about 3.4e-4932, so 1e-4940 can only be held as a
    // denormal.
    EXPECT_LT(*value, std::numeric_limits<long double>::min());
}

TEST(ParseNumber, IgnoresTheProcessLocale) {
    // The GUI library sets the C locale from the environment; the grammar must not follow it.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because a later setlocale call may overwrite the string it returned.
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no comma locale installed";
    // EXPECT lets a failure still reach the line that restores the locale, which the whole process
    // shares.
    EXPECT_EQ(ParseNumber(u"1.5", u'.'), 1.5L);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ParseNumber, VeryLongTextsDoNotCrash) {
    EXPECT_EQ(ParseNumber(std::u16string(200000, u'1'), u'.'), std::nullopt); // beyond range
    // The 1 stands at decimal place 200,001, far below the smallest denormal, so the result
    // underflows to zero.
    EXPECT_EQ(ParseNumber(u"0." + std::u16string(200000, u'0') + u"1", u'.'), 0.0L);
    EXPECT_EQ(ParseNumber(std::u16string(200000, u' ') + u"2", u'.'), 2.0L);
}

} // namespace
