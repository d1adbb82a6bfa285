/*
 * Checks how an import settles what its dates and numbers mean when the cells alone can be read in
 * two ways. A finder is shown the cells of a column one by one with their line numbers, and
 * gathers from them the order of day and month or the decimal mark. It keeps the first answer it
 * finds and records the line of a later cell that contradicts it. The last two tests run whole
 * previews, to show which mark is used for reading numbers and for writing those worked out from
 * them.
 */
#include "ImportTesting.h"
#include "fuellog/import/ImportDates.h"
#include "fuellog/import/ImportNumbers.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using TableRows::PrintTo;

// Each cell is read under both orders. An empty date here is an invalid QDate, meaning that the
// cell is no date in that order.
struct DateCase {
    const char* name;
    const char* cell;
    QDate dayFirst;   // read with the day first where the form does not tell
    QDate monthFirst; // and with the month first
};

// Year-first and dotted forms fix their own order, so both columns agree. With slashes or dashes
// and the year last the order matters: "04/01/2026" is 4 January or 1 April, while "12/24/2025" is
// a date only with the month first, as there is no month 24.
const DateCase kDates[] = {
    {"ISO", "2025-12-24", {2025, 12, 24}, {2025, 12, 24}},
    {"ISO with a time", "2025-12-24 18:30:05", {2025, 12, 24}, {2025, 12, 24}},
    {"ISO with T and a zone", "2025-12-24T18:30:05.250+01:00", {2025, 12, 24}, {2025, 12, 24}},
    {"dotted, day first", "24.12.2025", {2025, 12, 24}, {2025, 12, 24}},
    {"dotted with a time", "4.1.2026 7:05", {2026, 1, 4}, {2026, 1, 4}},
    {"slashes", "04/01/2026", {2026, 1, 4}, {2026, 4, 1}},
    {"slashes with a time of the afternoon", "12/24/2025 2:30 PM", {}, {2025, 12, 24}},
    {"dashes with the year last", "24-12-2025", {2025, 12, 24}, {}},
    {"a 30th of February", "30.02.2026", {}, {}},
    {"a 13th month", "2026-13-01", {}, {}},
    {"the year 0", "0000-01-01", {}, {}},
    {"a year of two digits", "12/24/25", {}, {}},
    {"a time that is not one", "2025-12-24 noon", {}, {}},
    {"text", "yesterday", {}, {}},
};

class DateReading : public testing::TestWithParam<DateCase> {};

// A cell can fail in two places: it may not split into parts, as with "yesterday", or its parts
// may name no real day, as with 30 February. Both end as an invalid date here, so the table does
// not say which step refused it.
TEST_P(DateReading, ReadsTheDateInEitherOrder) {
    const std::optional<TDateParts> parts = SplitDate(QString::fromUtf8(GetParam().cell));
    const QDate dayFirst = parts ? DateOf(*parts, TDateOrder::DayFirst) : QDate();
    const QDate monthFirst = parts ? DateOf(*parts, TDateOrder::MonthFirst) : QDate();
    EXPECT_EQ(dayFirst, GetParam().dayFirst);
    EXPECT_EQ(monthFirst, GetParam().monthFirst);
}

INSTANTIATE_TEST_SUITE_P(Cells, DateReading, testing::ValuesIn(kDates), RowName());

// Ambiguous differs from merely having no order: a file with only dotted and year-first dates has
// no order either, but needs none.
struct DateOrderCase {
    const char* name;
    std::vector<const char*> cells; // on lines 1, 2, ...
    std::optional<TDateOrder> order;
    bool ambiguous;
    int conflictLine; // 0: none
};

const DateOrderCase kDateOrders[] = {
    {"a day above 12", {"01/02/2026", "13/02/2026"}, TDateOrder::DayFirst, false, 0},
    {"a month's day above 12", {"01/02/2026", "02/13/2026"}, TDateOrder::MonthFirst, false, 0},
    {"none above 12", {"01/02/2026", "03/04/2026"}, std::nullopt, true, 0},
    {"dotted dates need no order", {"01.02.2026", "2026-02-03"}, std::nullopt, false, 0},
    {"dotted beside slashed that cannot tell", {"13.02.2026", "01/02/2026"}, std::nullopt, true, 0},
    {"two that disagree",
     {"13/01/2026", "12/12/2026", "01/13/2026"},
     TDateOrder::DayFirst,
     false,
     3},
    {"cells that are no dates tell nothing", {"13/13/2026", "", "soon"}, std::nullopt, true, 0},
};

class DateOrderDetection : public testing::TestWithParam<DateOrderCase> {};

TEST_P(DateOrderDetection, FindsTheOrderFromEveryDate) {
    TDateOrderFinder finder;
    int line = 0;
    for (const char* cell : GetParam().cells)
        finder.Look(QString::fromLatin1(cell), ++line);
    EXPECT_EQ(finder.Order(), GetParam().order);
    EXPECT_EQ(finder.Ambiguous(), GetParam().ambiguous);
    // Lines are counted from 1, which leaves 0 free to stand for no conflict.
    EXPECT_EQ(finder.Conflict() ? finder.Conflict()->Line : 0, GetParam().conflictLine);
}

INSTANTIATE_TEST_SUITE_P(Files, DateOrderDetection, testing::ValuesIn(kDateOrders), RowName());

// The numbers are UTF-16 literals, so that the Arabic mark can be written as an escape.
struct DecimalCase {
    const char* name;
    std::vector<const char16_t*> numbers; // on lines 1, 2, ...
    std::optional<QChar> mark;
    int conflictLine; // 0: none
};

// The desktop's mark here is the Arabic decimal separator.
const QChar kArabicDecimal(0x066B);

const DecimalCase kDecimals[] = {
    {"points", {u"12", u"45.2", u"1.659"}, u'.', 0},
    {"commas", {u"45,2", u"12", u" 1,659 "}, u',', 0},
    {"the desktop's", {u"45\u066B2"}, kArabicDecimal, 0},
    {"whole numbers cannot tell", {u"12", u"-3", u"1e5"}, std::nullopt, 0},
    {"two marks in a number tell nothing", {u"1.234,5", u"7,5"}, u',', 0},
    {"text tells nothing", {u"a.b", u"", u"12"}, std::nullopt, 0},
    {"a point after commas", {u"1,5", u"2", u"2.5"}, u',', 3},
};

class DecimalDetection : public testing::TestWithParam<DecimalCase> {};

// The finder is given the desktop's mark, which lets it recognise "45٫2" although that mark is
// neither a point nor a comma.
TEST_P(DecimalDetection, FindsTheMarkFromTheNumbers) {
    TDecimalMarkFinder finder(kArabicDecimal);
    int line = 0;
    for (const char16_t* number : GetParam().numbers)
        finder.Look(QString::fromUtf16(number), ++line);
    EXPECT_EQ(finder.Mark(), GetParam().mark);
    EXPECT_EQ(finder.Conflict() ? finder.Conflict()->Line : 0, GetParam().conflictLine);
}

INSTANTIATE_TEST_SUITE_P(Files, DecimalDetection, testing::ValuesIn(kDecimals), RowName());

// Numbers are read with the mark the file shows, whatever the desktop's.
TEST(ImportNumbers, AFileWithDecimalCommasReadsTheSameOnAnyDesktop) {
    // The file has no price column, so the price is worked out: 60 / 40.5 = 1.4814..., written as
    // "1,481". Its comma must come from the "40,5" in the file; on a desktop using points, taking
    // the desktop's mark would give "1.481".
    for (const QChar desktop : {QChar(u'.'), QChar(u','), kArabicDecimal}) {
        TImportOptions options;
        options.DesktopDecimal = desktop;
        const TImportPreview preview =
            PreviewOf("date;odometer;fuel;total\n2026-01-01;100;40,5;60\n", options);
        ASSERT_EQ(preview.Rows.size(), 1);
        EXPECT_EQ(preview.DecimalMark, u',');
        EXPECT_EQ(preview.Rows[0].FillUp.Fuel.Value, 40.5);
        EXPECT_EQ(preview.Rows[0].FillUp.PricePerUnit.Text, "1,481");
    }
}

// Numbers worked out in a file of whole numbers use the desktop's mark.
TEST(ImportNumbers, WholeNumbersLeaveTheMarkToTheDesktop) {
    // None of these cells shows a mark, so the total of 40 * 2 is written "80,00" with the
    // desktop's comma. The preview still says that no mark was found, which keeps a fallback apart
    // from a mark seen in the file.
    TImportOptions options;
    options.DesktopDecimal = u',';
    const TImportPreview preview =
        PreviewOf("date,odometer,fuel,price\n2026-01-01,100,40,2\n", options);
    EXPECT_FALSE(preview.DecimalMarkFound);
    EXPECT_EQ(preview.DecimalMark, u',');
    EXPECT_EQ(preview.Rows[0].FillUp.Total.Text, "80,00");
}

} // namespace
