/*
 * Checks the fuel arithmetic without a form: FakeFields keeps nine texts, and the functions under
 * test read and write them through IFuelFields. Calculate takes the decimals from a callback once
 * for each result and works out distance, mpg, litreperkm and cost in that order, each later one
 * from the distance text already written. An error ends the run but leaves the earlier results
 * standing, so the tables compare all nine texts as well as the error. UpdateTotalPrice and
 * ClearFields are tested over the same fake.
 */
#include "calculator/arithmetic/FuelCalculation.h"

#include "common/DecimalSeparator.h"
#include "runtime/Exceptions.h"
#include "support/ErrorOf.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using TableRows::PrintTo;

// Index casts a FuelField straight to an array position, so the enumerators must run from 0 to 8
// in the order of these texts.
constexpr std::size_t kFieldCount = 9;
using Texts = std::array<const char*, kFieldCount>;

// The nine texts in the order of FuelField, as the form's edits would hold them. Setting
// `filled` or `price` runs the total-price rule as the form's change handlers do.
class FakeFields : public IFuelFields {
public:
    // The texts go in directly, without the total-price rule. A row can thus start with a total
    // that does not fit filled and price, such as an empty one beside 5 and 4.
    explicit FakeFields(const Texts& texts) {
        for (std::size_t i = 0; i < kFieldCount; ++i)
            m_texts[i] = QString::fromUtf8(texts[i]);
    }

    QString FieldText(FuelField field) const override { return m_texts[Index(field)]; }
    // The text is stored before the rule runs, because UpdateTotalPrice reads filled and price
    // back through FieldText. Its write to total comes through here again and is recorded too, but
    // does not start the rule a second time. If the rule throws, the new text stays.
    void SetFieldText(FuelField field, const QString& text) override {
        m_written.push_back(field);
        m_texts[Index(field)] = text;
        if (field == FuelField::filled || field == FuelField::price)
            UpdateTotalPrice(*this);
    }

    // Converted to std::string so that a failed comparison prints readable texts.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const QString& text : m_texts)
            out.push_back(text.toStdString());
        return out;
    }
    const std::vector<FuelField>& Written() const { return m_written; }

private:
    static std::size_t Index(FuelField field) { return static_cast<std::size_t>(field); }

    std::array<QString, kFieldCount> m_texts;
    // Holds writes in call order, including repeats and those made by the total-price rule, so an
    // unexpected extra write shows up.
    std::vector<FuelField> m_written;
};

std::vector<std::string> ToVector(const Texts& texts) {
    return {texts.begin(), texts.end()};
}

// Tests that print or parse numbers pin the separator and restore the default after.
class SeparatorFixture {
public:
    // The separator is global to the process, so a change left behind would alter how later tests
    // read and print numbers.
    explicit SeparatorFixture(char16_t separator) { SetDecimalSeparator(separator); }
    // Puts back the point, not the separator found at the start, so nesting two of these would
    // lose the outer one's setting.
    ~SeparatorFixture() { SetDecimalSeparator(u'.'); }
    // A copy would reset the separator a second time when it goes out of scope.
    SeparatorFixture(const SeparatorFixture&) = delete;
    SeparatorFixture& operator=(const SeparatorFixture&) = delete;
};

// ---------------------------------------------------------------------------------------
// Calculate

struct CalculateCase {
    const char* name;
    // begodo, endodo, filled, price, total, distance, mpg, litreperkm, cost
    Texts before;
    // The decimals text for each of the four results, in order.
    std::array<const char*, 4> decimals;
    char16_t separator;
    // All nine texts, so a row also proves that the inputs and the results after an error were
    // left alone.
    Texts after;
    const char* error; // "" when Calculate finishes
};

class CalculateTable : public testing::TestWithParam<CalculateCase> {};

TEST_P(CalculateTable, WritesResultsInOrderAndStopsAtTheFirstError) {
    const auto& c = GetParam();
    // Must stand before the call, since both the parsing and the printing depend on the separator.
    SeparatorFixture separator(c.separator);
    FakeFields fields(c.before);
    std::size_t reads = 0;
    const DecimalsSource decimals = [&] {
        // Call n gets text n, which lets a row give each result its own decimals. The index stops
        // at 3, so a call too many repeats the last text and at() does not throw.
        return QString::fromUtf8(c.decimals.at(std::min<std::size_t>(reads++, 3)));
    };

    // ErrorOf turns an exception into "Class: message" and a normal finish into "", so one
    // comparison covers both. The fields are checked after it in either case.
    EXPECT_EQ(ErrorOf([&] { Calculate(fields, decimals); }), c.error);
    EXPECT_EQ(fields.Texts(), ToVector(c.after));
}

// Inputs of a typical tankful: 345.6 travelled on 33.3 at 1.459, total 48.5847.
#define TANK "1000", "1345.6", "33.3", "1.459", "48.5847"
// Texts that are not numbers mark results not yet written: an "l" left in a row means that
// litreperkm was never reached.
#define OLD "d", "m", "l", "c"
constexpr std::array<const char*, 4> kTwo = {"2", "2", "2", "2"};

// With two decimals: 1345.6 - 1000 = 345.60, 345.6 / 33.3 = 10.38, 100 * 33.3 / 345.6 = 9.64 and
// 48.5847 / 345.6 = 0.14. With none for the distance, the text "346" is used from there on, so mpg
// is 346 / 33.3 = 10.3904. A distance of 0.4 likewise becomes "0": mpg is still 0 / 10, then
// litreperkm divides by zero. Zero by zero is a different error, EInvalidOp. The total is needed
// for cost alone, so a bad one still leaves three results.
const CalculateCase kCalculateCases[] = {
    {"typical", {TANK, OLD}, kTwo, u'.', {TANK, "345.60", "10.38", "9.64", "0.14"}, ""},
    {"comma_separator",
     {"1000", "1345,6", "33,3", "1,459", "48,5847", OLD},
     kTwo,
     u',',
     {"1000", "1345,6", "33,3", "1,459", "48,5847", "345,60", "10,38", "9,64", "0,14"},
     ""},
    {"dot_with_comma_separator",
     {"1000", "1345.6", "33,3", "1,459", "48,5847", OLD},
     kTwo,
     u',',
     {"1000", "1345.6", "33,3", "1,459", "48,5847", OLD},
     "EConvertError: '1345.6' is not a valid floating point value"},
    {"decimals_zero", {TANK, OLD}, {"0", "0", "0", "0"}, u'.', {TANK, "346", "10", "10", "0"}, ""},
    {"rounded_distance_feeds_later_results",
     {TANK, OLD},
     {"0", "4", "4", "4"},
     u'.',
     {TANK, "346", "10.3904", "9.6243", "0.1404"},
     ""},
    {"decimals_read_for_each_result",
     {TANK, OLD},
     {"1", "2", "3", "4"},
     u'.',
     {TANK, "345.6", "10.38", "9.635", "0.1406"},
     ""},
    {"decimals_minus_one_means_two",
     {TANK, OLD},
     {"-1", "-1", "-1", "-1"},
     u'.',
     {TANK, "345.60", "10.38", "9.64", "0.14"},
     ""},
    {"decimals_25_means_two",
     {TANK, OLD},
     {"25", "25", "25", "25"},
     u'.',
     {TANK, "345.60", "10.38", "9.64", "0.14"},
     ""},
    {"decimals_hexadecimal",
     {TANK, OLD},
     {"$3", "$3", "$3", "$3"},
     u'.',
     {TANK, "345.600", "10.378", "9.635", "0.141"},
     ""},
    {"decimals_not_a_number",
     {TANK, OLD},
     {"abc", "2", "2", "2"},
     u'.',
     {TANK, OLD},
     "EConvertError: 'abc' is not a valid integer value"},
    {"decimals_empty",
     {TANK, OLD},
     {"", "2", "2", "2"},
     u'.',
     {TANK, OLD},
     "EConvertError: '' is not a valid integer value"},
    {"decimals_fraction",
     {TANK, OLD},
     {"2.5", "2", "2", "2"},
     u'.',
     {TANK, OLD},
     "EConvertError: '2.5' is not a valid integer value"},
    {"decimals_bad_at_third_result",
     {TANK, OLD},
     {"2", "2", "x", "2"},
     u'.',
     {TANK, "345.60", "10.38", "l", "c"},
     "EConvertError: 'x' is not a valid integer value"},
    // Nothing happens while an input is empty, whatever the others hold.
    {"begodo_empty", {"", "x", "y", "z", "t", OLD}, kTwo, u'.', {"", "x", "y", "z", "t", OLD}, ""},
    {"endodo_empty", {"1", "", "3", "4", "t", OLD}, kTwo, u'.', {"1", "", "3", "4", "t", OLD}, ""},
    {"filled_empty", {"1", "2", "", "4", "t", OLD}, kTwo, u'.', {"1", "2", "", "4", "t", OLD}, ""},
    {"price_empty", {"1", "2", "3", "", "t", OLD}, kTwo, u'.', {"1", "2", "3", "", "t", OLD}, ""},
    {"empty_input_before_bad_decimals",
     {"1", "2", "3", "", "t", OLD},
     {"abc", "abc", "abc", "abc"},
     u'.',
     {"1", "2", "3", "", "t", OLD},
     ""},
    {"blank_input_is_not_empty",
     {" ", "2", "3", "4", "t", OLD},
     kTwo,
     u'.',
     {" ", "2", "3", "4", "t", OLD},
     "EConvertError: ' ' is not a valid floating point value"},
    // The failure table.
    {"endodo_reported_when_both_bad",
     {"b", "e", "3", "4", "12", OLD},
     kTwo,
     u'.',
     {"b", "e", "3", "4", "12", OLD},
     "EConvertError: 'e' is not a valid floating point value"},
    {"begodo_bad",
     {"1,5", "100", "3", "4", "12", OLD},
     kTwo,
     u'.',
     {"1,5", "100", "3", "4", "12", OLD},
     "EConvertError: '1,5' is not a valid floating point value"},
    {"filled_bad",
     {"0", "100", "ten", "4", "12", OLD},
     kTwo,
     u'.',
     {"0", "100", "ten", "4", "12", "100.00", "m", "l", "c"},
     "EConvertError: 'ten' is not a valid floating point value"},
    {"filled_zero",
     {"0", "100", "0", "4", "12", OLD},
     kTwo,
     u'.',
     {"0", "100", "0", "4", "12", "100.00", "m", "l", "c"},
     "EZeroDivide: Floating point division by zero"},
    {"filled_and_distance_zero",
     {"100", "100", "0", "4", "12", OLD},
     kTwo,
     u'.',
     {"100", "100", "0", "4", "12", "0.00", "m", "l", "c"},
     "EInvalidOp: Invalid floating point operation"},
    {"distance_zero",
     {"100", "100", "5", "4", "20", OLD},
     kTwo,
     u'.',
     {"100", "100", "5", "4", "20", "0.00", "0.00", "l", "c"},
     "EZeroDivide: Floating point division by zero"},
    {"distance_below_half_with_no_decimals",
     {"0", "0.4", "10", "4", "40", OLD},
     {"0", "0", "0", "0"},
     u'.',
     {"0", "0.4", "10", "4", "40", "0", "0", "l", "c"},
     "EZeroDivide: Floating point division by zero"},
    {"total_empty",
     {"0", "100", "5", "4", "", OLD},
     kTwo,
     u'.',
     {"0", "100", "5", "4", "", "100.00", "20.00", "5.00", "c"},
     "EConvertError: '' is not a valid floating point value"},
    {"total_bad",
     {"0", "100", "5", "4", "n/a", OLD},
     kTwo,
     u'.',
     {"0", "100", "5", "4", "n/a", "100.00", "20.00", "5.00", "c"},
     "EConvertError: 'n/a' is not a valid floating point value"},
    {"overflow_in_distance",
     {"-1e4932", "1e4932", "5", "4", "20", OLD},
     kTwo,
     u'.',
     {"-1e4932", "1e4932", "5", "4", "20", OLD},
     "EOverflow: Floating point overflow"},
    {"overflow_in_mpg_after_scientific_distance",
     {"0", "1e4000", "1e-4000", "4", "20", OLD},
     kTwo,
     u'.',
     {"0", "1e4000", "1e-4000", "4", "20", "1E4000", "m", "l", "c"},
     "EOverflow: Floating point overflow"},
    {"overflow_times_hundred",
     {"0", "1", "1e4931", "4", "20", OLD},
     kTwo,
     u'.',
     {"0", "1", "1e4931", "4", "20", "1.00", "0.00", "l", "c"},
     "EOverflow: Floating point overflow"},
    // Other edge cases.
    {"negative_distance",
     {"1100", "1000", "10", "1.5", "15", OLD},
     kTwo,
     u'.',
     {"1100", "1000", "10", "1.5", "15", "-100.00", "-10.00", "-10.00", "-0.15"},
     ""},
    {"lone_separator_reads_as_zero",
     {".", "300", "20", "1.5", "30", OLD},
     kTwo,
     u'.',
     {".", "300", "20", "1.5", "30", "300.00", "15.00", "6.67", "0.10"},
     ""},
    {"price_never_parsed",
     {"0", "300", "20", "abc", "30", OLD},
     kTwo,
     u'.',
     {"0", "300", "20", "abc", "30", "300.00", "15.00", "6.67", "0.10"},
     ""},
    {"large_distance_in_scientific_form",
     {"0", "2e20", "1e18", "1", "1e18", OLD},
     kTwo,
     u'.',
     {"0", "2e20", "1e18", "1", "1e18", "2E20", "200.00", "0.50", "0.01"},
     ""},
};

#undef TANK
#undef OLD

INSTANTIATE_TEST_SUITE_P(FuelCalculation, CalculateTable, testing::ValuesIn(kCalculateCases),
                         RowName());

// Fixes the order of reading and writing, which the table cannot see when all goes well: a change
// of decimals between two results must count for the second.
TEST(FuelCalculation, DecimalsAreReadOncePerResultBeforeItsOperands) {
    FakeFields fields({"1000", "1345.6", "33.3", "1.459", "48.5847", "d", "m", "l", "c"});
    std::vector<std::vector<std::string>> seen;
    Calculate(fields, [&] {
        // The snapshot is taken inside the callback, so it shows what was written up to the moment
        // the decimals are asked for.
        seen.push_back(fields.Texts());
        return QStringLiteral("2");
    });
    // An ASSERT, because the lines below index into `seen` and would read past its end if there
    // were fewer calls.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0][5], "d");      // before the distance is written
    EXPECT_EQ(seen[1][5], "345.60"); // before mpg, after the distance
    EXPECT_EQ(seen[1][6], "m");
    // The fourth call comes when litreperkm is already written and cost still holds its old text.
    EXPECT_EQ(seen[3][7], "9.64"); // before cost, after litreperkm
    EXPECT_EQ(seen[3][8], "c");
}

// ---------------------------------------------------------------------------------------
// Total price

struct TotalCase {
    const char* name;
    const char* filled;
    const char* price;
    char16_t separator;
    // "old" cannot come from a product, so finding it proves that nothing was written.
    const char* total; // the text of `total` afterwards; it holds "old" before
    const char* error;
};

class TotalPriceTable : public testing::TestWithParam<TotalCase> {};

TEST_P(TotalPriceTable, WritesTheGeneralFormatOfTheProduct) {
    const auto& c = GetParam();
    SeparatorFixture separator(c.separator);
    // The constructor does not run the rule, so the call below is the first to touch the total.
    FakeFields fields({"", "", c.filled, c.price, "old", "", "", "", ""});
    EXPECT_EQ(ErrorOf([&] { UpdateTotalPrice(fields); }), c.error);
    EXPECT_EQ(fields.Texts()[4], c.total);
}

const TotalCase kTotalCases[] = {
    {"whole_total", "40", "1.5", u'.', "60", ""},
    {"unrounded_total", "33.3", "1.459", u'.', "48.5847", ""},
    {"comma_separator", "0,5", "3", u',', "1,5", ""},
    {"lone_separator", ".", "5", u'.', "0", ""},
    {"large_total_scientific", "1e10", "1.5e10", u'.', "1.5E20", ""},
    {"filled_empty", "", "1.5", u'.', "old", ""},
    {"price_empty", "40", "", u'.', "old", ""},
    {"price_lone_minus", "40", "-", u'.', "old",
     "EConvertError: '-' is not a valid floating point value"},
    {"filled_named_first", "x", "y", u'.', "old",
     "EConvertError: 'x' is not a valid floating point value"},
    {"dot_with_comma_separator", "40", "1.5", u',', "old",
     "EConvertError: '1.5' is not a valid floating point value"},
    {"overflow", "1e4000", "1e4000", u'.', "old", "EOverflow: Floating point overflow"},
};

INSTANTIATE_TEST_SUITE_P(FuelCalculation, TotalPriceTable, testing::ValuesIn(kTotalCases),
                         RowName());

// ---------------------------------------------------------------------------------------
// Clear

TEST(FuelCalculation, ClearEmptiesEveryFieldInOrderWhileTheChangeHandlersRun) {
    // Every field starts filled, so one that is skipped keeps its text and fails the comparison.
    FakeFields fields({"1", "2", "40", "1.5", "60", "1.00", "2.00", "3.00", "4.00"});
    EXPECT_EQ(ErrorOf([&] { ClearFields(fields); }), "");
    EXPECT_EQ(fields.Texts(), std::vector<std::string>(kFieldCount));
    using enum FuelField;
    // Nine writes and no more. Emptying filled runs the total-price rule while price is still
    // "1.5", but the rule stops at an empty factor and writes no total; emptying price does the
    // same.
    EXPECT_EQ(fields.Written(), (std::vector<FuelField>{begodo, endodo, filled, price, total,
                                                        distance, mpg, litreperkm, cost}));
}

} // namespace
