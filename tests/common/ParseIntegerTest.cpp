/*
 * Pins down which texts ParseInteger takes as a 32-bit integer, with a table of short texts and a
 * test of very long digit runs. Leading spaces are skipped; then a decimal number with an optional
 * sign, or an unsigned hex number after $, x or 0x, must fill the rest of the text. A refused text
 * gives nullopt, and so does a number that does not fit.
 */
#include "common/ParseInteger.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using TableRows::PrintTo;

struct IntegerCase {
    const char* name;
    std::u16string text;
    std::optional<std::int32_t> expected;
};

class ParseIntegerTable : public testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerTable, ReadsOrRejects) {
    EXPECT_EQ(ParseInteger(GetParam().text), GetParam().expected);
}

// Hex digits give the 32-bit pattern, so $FFFFFFFF is -1 and $80000000 is INT32_MIN, although
// decimal 2147483648 is refused. $100000000 needs a 33rd bit and is refused too.
const IntegerCase kIntegerCases[] = {
    {"plain", u"42", 42},
    {"leading_spaces", u"   42", 42},
    {"trailing_space", u"42 ", std::nullopt},
    {"leading_tab", u"\t42", std::nullopt},
    {"plus", u"+42", 42},
    {"minus", u"-42", -42},
    {"leading_zeros", u"000000000000000000042", 42},
    {"max", u"2147483647", 2147483647},
    {"above_max", u"2147483648", std::nullopt},
    {"min", u"-2147483648", INT32_MIN},
    {"below_min", u"-2147483649", std::nullopt},
    {"huge", u"99999999999999999999999999", std::nullopt},
    {"dollar_hex", u"$FF00", 65280},
    {"0x_hex", u"0xFF00", 65280},
    {"0X_hex", u"0XFF00", 65280},
    {"x_hex", u"xFF00", 65280},
    {"X_hex_leading_zero", u"X00FF00", 65280},
    {"lower_hex_digits", u"$ff00", 65280},
    {"hex_top_bit", u"$FFFFFFFF", -1},
    {"hex_min", u"$80000000", INT32_MIN},
    {"hex_too_wide", u"$100000000", std::nullopt},
    {"hex_without_digits", u"$", std::nullopt},
    {"0x_without_digits", u"0x", std::nullopt},
    {"minus_hex", u"-$10", std::nullopt},
    {"plus_hex", u"+$10", std::nullopt},
    {"hex_bad_digit", u"$1G", std::nullopt},
    {"hex_trailing_space", u"$10 ", std::nullopt},
    {"spaces_then_hex", u"  $10", 16},
    {"zero", u"0", 0},
    {"minus_zero", u"-0", 0},
    {"empty", u"", std::nullopt},
    {"spaces_only", u"   ", std::nullopt},
    {"lone_sign", u"-", std::nullopt},
    {"letters", u"abc", std::nullopt},
    {"decimal_fraction", u"1.5", std::nullopt},
    {"embedded_nul", std::u16string{u'4', u'\0', u'2'}, std::nullopt},
    {"fullwidth_digit", u"\uFF14", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Rules, ParseIntegerTable, testing::ValuesIn(kIntegerCases), RowName());

TEST(ParseInteger, VeryLongDigitRunIsNoNumber) {
    EXPECT_EQ(ParseInteger(std::u16string(100000, u'9')), std::nullopt);
    // Leading zeros do not count towards the size, however many there are.
    EXPECT_EQ(ParseInteger(std::u16string(100000, u'0') + u"7"), 7);
}

} // namespace
