/*
 * Checks how long double values become text, in a fixed form with a chosen number of decimals and
 * in a general form with up to 15 significant digits. Both get the separator as an argument, so no
 * global setting has to be pinned. The rows sit on the edges where rounding, sign or the change to
 * scientific form decides the result, and the largest and smallest values assume the 80-bit
 * extended type.
 */
#include "calculator/arithmetic/NumberFormat.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using TableRows::PrintTo;

using Limits = std::numeric_limits<long double>;

struct FixedCase {
    const char* name;
    // The rows use L literals, since a double literal would be rounded to fewer bits before it
    // reached the function.
    long double value;
    std::int32_t decimals;
    char16_t separator;
    const char* expected;
};

class FormatFixedTable : public testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedTable, Writes) {
    const auto& c = GetParam();
    // Comparing text and not numbers is what tells "0.00" from "-0.00" and "60" from "60.00".
    EXPECT_EQ(FormatFixed(c.value, c.decimals, c.separator), QString::fromUtf8(c.expected));
}

// The value is first brought to 18 significant digits, then rounded to the decimals. 2.675 has no
// exact binary form, but its 18 digits end in zeros after the 5, so it gives 2.68. 10 + 2/3 uses
// two digits before the point and sixteen after, so 18 decimals end in two padding zeros.
// 999999999999999999.5 becomes 10^18 in the first rounding and therefore takes the scientific
// form, where the decimals no longer count.
const FixedCase kFixedCases[] = {
    // Half away from zero on the 18-digit decimal, not on the binary value.
    {"eighth_rounds_up", 0.125L, 2, u'.', "0.13"},
    {"binary_below_half_rounds_up", 2.675L, 2, u'.', "2.68"},
    {"cent_and_a_half", 0.015L, 2, u'.', "0.02"},
    {"one_and_half_cent", 1.005L, 2, u'.', "1.01"},
    {"negative_half_rounds_away", -0.005L, 2, u'.', "-0.01"},
    {"carry_into_new_digit", 99.995L, 2, u'.', "100.00"},
    {"half_at_three_decimals", 0.0005L, 3, u'.', "0.001"},
    {"below_half_at_three_decimals", 0.00049L, 3, u'.', "0.000"},
    {"whole_half_rounds_up", 0.5L, 0, u'.', "1"},
    {"whole_negative_half", -0.5L, 0, u'.', "-1"},
    {"whole_below_half", 0.4L, 0, u'.', "0"},
    {"distance_to_whole_units", 345.6L, 0, u'.', "346"},
    // A value that rounds to zero has no sign.
    {"negative_rounds_to_zero", -0.001L, 2, u'.', "0.00"},
    {"negative_zero", -0.0L, 2, u'.', "0.00"},
    {"negative_tiny_whole", -0.4L, 0, u'.', "0"},
    {"zero_no_decimals", 0.0L, 0, u'.', "0"},
    {"negative_result", -12.5L, 1, u'.', "-12.5"},
    {"pads_with_zeros", 60.0L, 2, u'.', "60.00"},
    {"integer_digits_kept", 1234567.891L, 1, u'.', "1234567.9"},
    // Out-of-range decimals mean two.
    {"decimals_minus_one", 1.0L / 3.0L, -1, u'.', "0.33"},
    {"decimals_25", 1.0L / 3.0L, 25, u'.', "0.33"},
    {"decimals_19", 1.0L / 3.0L, 19, u'.', "0.33"},
    {"decimals_min_int", 1.0L / 3.0L, std::numeric_limits<std::int32_t>::min(), u'.', "0.33"},
    {"decimals_18_uses_18_digits", 1.0L / 3.0L, 18, u'.', "0.333333333333333333"},
    {"decimals_18_pads_after_18_digits", 0.1L, 18, u'.', "0.100000000000000000"},
    {"decimals_18_on_whole_part", 2.0L / 3.0L + 10, 18, u'.', "10.666666666666666700"},
    {"comma_separator", 1.5L, 2, u',', "1,50"},
    {"comma_separator_rounding", 0.125L, 2, u',', "0,13"},
    // The scientific form from 10^18 on, with 18 significant digits.
    {"largest_plain", 999999999999999999.0L, 0, u'.', "999999999999999999"},
    {"largest_plain_with_decimals", 999999999999999999.0L, 2, u'.', "999999999999999999.00"},
    {"half_below_1e18_rounds_to_it", 999999999999999999.5L, 2, u'.', "1E18"},
    {"exactly_1e18", 1e18L, 2, u'.', "1E18"},
    {"scientific_example", 1.5e20L, 2, u'.', "1.5E20"},
    {"scientific_negative", -1.5e20L, 2, u'.', "-1.5E20"},
    {"scientific_comma", 1.5e20L, 2, u',', "1,5E20"},
    {"scientific_18_digits", 123456789012345678901.0L, 2, u'.', "1.23456789012345679E20"},
    {"largest_extended", Limits::max(), 2, u'.', "1.18973149535723177E4932"},
    {"most_negative_extended", -Limits::max(), 0, u'.', "-1.18973149535723177E4932"},
    {"smallest_denormal", Limits::denorm_min(), 18, u'.', "0.000000000000000000"},
    {"negative_denormal", -Limits::denorm_min(), 2, u'.', "0.00"},
    {"tiny_at_18_decimals", 5e-19L, 18, u'.', "0.000000000000000001"},
};

INSTANTIATE_TEST_SUITE_P(NumberFormat, FormatFixedTable, testing::ValuesIn(kFixedCases), RowName());

// There is no decimals field: the number of digits follows from the value, and trailing zeros are
// dropped.
struct GeneralCase {
    const char* name;
    long double value;
    char16_t separator;
    const char* expected;
};

class FormatGeneralTable : public testing::TestWithParam<GeneralCase> {};

TEST_P(FormatGeneralTable, Writes) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatGeneral(c.value, c.separator), QString::fromUtf8(c.expected));
}

// E is the exponent with the value written as 0.ddd times ten to the E: 0.0001 is 0.1E-3 and stays
// plain, while 0.00001 is 0.1E-4 and prints as 1E-5. Rounding to 15 digits comes before that
// choice, so sixteen nines become 1E16 and a value just below 0.0001 prints plain. The same
// rounding hides the binary error of 0.1 + 0.2. Not-a-number and the infinities come out as words,
// with a sign for negative infinity.
const GeneralCase kGeneralCases[] = {
    {"whole_product", 40.0L * 1.5L, u'.', "60"},
    {"fraction_product", 33.3L * 1.459L, u'.', "48.5847"},
    {"zero", 0.0L, u'.', "0"},
    {"negative_zero", -0.0L, u'.', "0"},
    {"negative", -2.5L, u'.', "-2.5"},
    {"sum_with_binary_error", 0.1L + 0.2L, u'.', "0.3"},
    {"fifteen_digits", 1.0L / 3.0L, u'.', "0.333333333333333"},
    {"fifteenth_digit_rounds_half_up", 0.1234567890123455L, u'.', "0.123456789012346"},
    {"comma_separator", 1.5L, u',', "1,5"},
    // Plain from E = -3 to E = 15, scientific outside.
    {"smallest_plain", 0.0001L, u'.', "0.0001"},
    {"smallest_plain_more_digits", 0.00012345L, u'.', "0.00012345"},
    {"rounds_up_into_plain", 0.00009999999999999999L, u'.', "0.0001"},
    {"first_scientific_small", 0.00001L, u'.', "1E-5"},
    {"scientific_small_digits", 1.25e-7L, u',', "1,25E-7"},
    {"largest_plain", 999999999999999.0L, u'.', "999999999999999"},
    {"sixteen_digits_round_to_15", 123456789012345.6L, u'.', "123456789012346"},
    {"first_scientific_large", 1e15L, u'.', "1E15"},
    {"rounds_up_into_scientific", 9999999999999999.0L, u'.', "1E16"},
    {"scientific_example", 1.5e20L, u'.', "1.5E20"},
    {"scientific_negative", -1.5e20L, u'.', "-1.5E20"},
    {"largest_extended", Limits::max(), u'.', "1.18973149535723E4932"},
    {"smallest_denormal", Limits::denorm_min(), u'.', "3.64519953188247E-4951"},
    {"not_a_number", Limits::quiet_NaN(), u'.', "NAN"},
    {"infinity", Limits::infinity(), u'.', "INF"},
    {"negative_infinity", -Limits::infinity(), u'.', "-INF"},
};

// The prefix is shared with the fixed table; the suite names differ, so the full test names do not
// clash.
INSTANTIATE_TEST_SUITE_P(NumberFormat, FormatGeneralTable, testing::ValuesIn(kGeneralCases),
                         RowName());

} // namespace
