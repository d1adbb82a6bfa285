/*
 * Checks what makes two fill-ups one, first with TDuplicateKeys alone and then through a whole
 * preview. The table changes one property at a time against a single base fill-up, so a failing
 * case points to the property that was weighed wrongly. The last test applies the same rule to a
 * file read beside a log that already holds one of its rows.
 */
#include "ImportTesting.h"
#include "fuellog/import/DuplicateKeys.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using TableRows::PrintTo;
using testing::ElementsAre;

TFillUp Fill(const char* vehicle, QDate date, double end, double fuel) {
    TFillUp fillUp;
    fillUp.Vehicle = QString::fromUtf8(vehicle);
    fillUp.Date = date;
    fillUp.EndOdometer = {QString::number(end), end};
    fillUp.Fuel = {QString::number(fuel), fuel};
    return fillUp;
}

struct DuplicateCase {
    const char* name;
    TFillUp other;
    bool duplicate;
};

const QDate kDay(2026, 4, 1);

const DuplicateCase kDuplicates[] = {
    {"the same", Fill("Golf", kDay, 1000, 40), true},
    {"the vehicle in other letters", Fill("GOLF", kDay, 1000, 40), true},
    {"another vehicle", Fill("Polo", kDay, 1000, 40), false},
    {"another day", Fill("Golf", kDay.addDays(1), 1000, 40), false},
    {"another reading", Fill("Golf", kDay, 1000.5, 40), false},
    {"other fuel", Fill("Golf", kDay, 1000, 40.01), false},
};

class DuplicateKeys : public testing::TestWithParam<DuplicateCase> {};

TEST_P(DuplicateKeys, AreTheVehicleDateEndReadingAndFuel) {
    TDuplicateKeys keys;
    // The base is written "golf" while the table says "Golf", so even the case called the same
    // relies on letter case being ignored.
    ASSERT_TRUE(keys.Insert(Fill("golf", kDay, 1000, 40)));
    // Insert returns false for a key already held, so its negation says duplicate.
    EXPECT_EQ(!keys.Insert(GetParam().other), GetParam().duplicate);
}

INSTANTIATE_TEST_SUITE_P(FillUps, DuplicateKeys, testing::ValuesIn(kDuplicates), RowName());

TEST(DuplicateKeysOfNumbers, MinusZeroIsZero) {
    TDuplicateKeys keys;
    // 0.0 and -0.0 compare equal but differ in their sign bit, so keys built from raw bits or
    // printed text would tell them apart.
    ASSERT_TRUE(keys.Insert(Fill("Ute", kDay, 0.0, 0.0)));
    EXPECT_FALSE(keys.Insert(Fill("Ute", kDay, -0.0, -0.0)));
}

// Numbers compare by value, after reading, so "40,0" in one file is "40" in another; the
// price and the note do not count. Rows the log or an earlier row holds are skipped.
TEST(ImportDuplicates, RowsAlreadyInTheLogOrTheFileAreSkipped) {
    const TImportTarget target{{"Golf"}, {Fill("Golf", kDay, 1000, 40)}};
    TImportOptions options;
    options.DefaultVehicle = QStringLiteral("golf");
    const TImportPreview preview = PreviewOf("date;odometer;fuel;price;note\n"
                                             "2026-04-01;1000;40,0;1,5;corrected note\n"
                                             "2026-04-08;1400;35;1,5;\n"
                                             "2026-04-08;1400,0;35;1,6;again\n"
                                             "2026-04-15;1800;35;1,5;\n",
                                             options, target);
    EXPECT_THAT(preview.DuplicateLines, ElementsAre(2, 4));
    ASSERT_EQ(preview.Rows.size(), 2);
    EXPECT_EQ(preview.Rows[0].Line, 3);
    EXPECT_EQ(preview.Rows[0].FillUp.BeginOdometer.Text, "1000");
    EXPECT_EQ(preview.Vehicles[0].Rows, 2);
}

} // namespace
