/*
 * Checks how JoinReadings settles where each fill begins when only the reading at its end is
 * given. A table row becomes two lists, the fills already logged and those of a file; the file's
 * are handed over by pointer, changed in place, and read back in file order. Two more tests cover
 * a missed mark set beforehand and, through the whole preview, a file that brings both readings
 * itself.
 */
#include "fuellog/import/ReadingChain.h"
#include "ImportTesting.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using TableRows::PrintTo;

struct Reading {
    const char* vehicle;
    QDate date;
    double end;
};

struct ChainCase {
    const char* name;
    std::vector<Reading> logged;
    std::vector<Reading> file;
    // Of each file row: where it begins, and whether it opens its vehicle's log.
    std::vector<std::pair<double, bool>> begins;
};

const QDate kMonday(2026, 3, 2);

// In the second case the ends 300, 100 and 200 fall on days 7, 0 and 3. By date that is 100, 200,
// 300, so the rows begin at 200, 100 and 100 in file order. A fill with nothing before it begins
// at its own end and counts as missed.
const ChainCase kChains[] = {
    {"in order",
     {},
     {{"a", kMonday, 100}, {"a", kMonday.addDays(1), 150}},
     {{100, true}, {100, false}}},
    {"by date, not by the file's order",
     {},
     {{"a", kMonday.addDays(7), 300}, {"a", kMonday, 100}, {"a", kMonday.addDays(3), 200}},
     {{200, false}, {100, true}, {100, false}}},
    {"by reading on the same day",
     {},
     {{"a", kMonday, 180}, {"a", kMonday, 120}},
     {{120, false}, {120, true}}},
    {"each vehicle by itself, letter case ignored",
     {},
     {{"Van", kMonday, 5000}, {"car", kMonday, 100}, {"VAN", kMonday.addDays(2), 5400}},
     {{5000, true}, {100, true}, {5000, false}}},
    {"from the log's last reading",
     {{"a", kMonday, 900}, {"b", kMonday.addDays(5), 40}},
     {{"A", kMonday.addDays(4), 1300}},
     {{900, false}}},
    {"between the log's readings",
     {{"a", kMonday, 900}, {"a", kMonday.addDays(10), 2000}},
     {{"a", kMonday.addDays(4), 1300}},
     {{900, false}}},
    {"before all the log holds",
     {{"a", kMonday, 900}},
     {{"a", kMonday.addDays(-7), 500}},
     {{500, true}}},
};

TFillUp FillUpAt(const Reading& reading) {
    TFillUp fillUp;
    fillUp.Vehicle = QString::fromLatin1(reading.vehicle);
    fillUp.Date = reading.date;
    fillUp.EndOdometer = {QString::number(reading.end), reading.end};
    return fillUp;
}

class ReadingChain : public testing::TestWithParam<ChainCase> {};

TEST_P(ReadingChain, EachFillBeginsAtTheReadingBeforeIt) {
    QList<TFillUp> logged;
    for (const Reading& reading : GetParam().logged)
        logged.append(FillUpAt(reading));
    QList<TFillUp> file;
    for (const Reading& reading : GetParam().file)
        file.append(FillUpAt(reading));
    // The pointers reach into `file`, which must be complete by now: a later append could move its
    // elements and leave them dangling.
    QList<TFillUp*> joined;
    for (TFillUp& fillUp : file)
        joined.append(&fillUp);
    JoinReadings(joined, logged);
    std::vector<std::pair<double, bool>> begins;
    for (const TFillUp& fillUp : file) {
        begins.emplace_back(fillUp.BeginOdometer.Value, fillUp.Missed);
        // JoinReadings has to write both halves of the reading, text as well as value.
        EXPECT_EQ(fillUp.BeginOdometer.Text, QString::number(fillUp.BeginOdometer.Value));
    }
    EXPECT_EQ(begins, GetParam().begins);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadingChain, testing::ValuesIn(kChains), RowName());

// A fill the file marks missed stays missed wherever it begins.
TEST(ReadingChain, AFillTheFileMarksMissedStaysMissed) {
    // Without its mark the second fill would come out as not missed, since a reading stands before
    // it, as in the "in order" case.
    TFillUp first = FillUpAt({"a", kMonday, 100});
    TFillUp second = FillUpAt({"a", kMonday.addDays(1), 250});
    second.Missed = true;
    JoinReadings({&first, &second}, {});
    EXPECT_EQ(second.BeginOdometer.Value, 100);
    EXPECT_TRUE(second.Missed);
}

// A file of our own, which holds both readings, keeps them as they are.
TEST(ReadingChain, AFileWithBothReadingsKeepsThem) {
    // Joined by date, the row of 9 January would begin at 400, the end of the earlier one, and the
    // row of 1 January would open the log as missed. The 500 and the unset mark show that neither
    // happened.
    const TImportPreview preview =
        PreviewOf("date,begin_odometer,end_odometer,fuel,price_per_unit,total\n"
                  "2026-01-09,500,900,30,1.5,45\n"
                  "2026-01-01,0,400,30,1.5,45\n");
    ASSERT_EQ(preview.Rows.size(), 2);
    EXPECT_EQ(preview.Rows[0].FillUp.BeginOdometer.Text, "500");
    EXPECT_FALSE(preview.Rows[1].FillUp.Missed);
}

} // namespace
