#include "ImportTesting.h"
#include "fuellog/import/FileLayout.h"
#include "support/QtPrinters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

QList<TSectionRole> RolesOf(const TFileLayout& layout) {
    QList<TSectionRole> roles;
    for (const TImportSection& section : layout.Sections)
        roles.append(section.Role);
    return roles;
}

TEST(ImportSections, ABackupHoldsAVehicleItsLogAndRowsOfOtherKinds) {
    const QString text = DecodeImportText(Fixture("fuelio.csv")).Text;
    const TFileLayout layout = ReadFileLayout(text, {});
    ASSERT_FALSE(layout.Refusal);
    EXPECT_THAT(RolesOf(layout), ElementsAre(TSectionRole::Vehicle, TSectionRole::FillUps,
                                             TSectionRole::Other, TSectionRole::Other));
    const TImportSection& log = layout.Sections[1];
    EXPECT_EQ(log.Name, "Log");
    EXPECT_EQ(log.Kind, TImportKind::Fuelio);
    EXPECT_EQ(log.Vehicle, "Octavia");
    EXPECT_EQ(log.HeaderLine, 5);
    EXPECT_EQ(log.RowsLine, 6);
    EXPECT_EQ(log.Rows, 3);
    EXPECT_EQ(log.ColumnOf(TImportField::Total), 4);
    EXPECT_EQ(log.ColumnOf(TImportField::PricePerUnit), 13);
    EXPECT_EQ(layout.Sections[3].Rows, 1);
}

// The log's rows go to the vehicle its section names, ahead of the caller's vehicle; a
// vehicle section that spells its units adds them to what the log's header names.
TEST(ImportSections, TheVehicleSectionNamesTheVehicleAndItsUnits) {
    TImportOptions options;
    options.DefaultVehicle = QStringLiteral("Caller's car");
    const TImportPreview preview = PreviewOf("## Vehicle\n"
                                             "Name,DistUnit,FuelUnit\n"
                                             "Ute,mi,gallons\n"
                                             "## Log\n"
                                             "Data,Odo,Fuel (litres)\n"
                                             "2026-01-01,100,10\n",
                                             options);
    ASSERT_EQ(preview.Vehicles.size(), 1);
    EXPECT_EQ(preview.Vehicles[0].Name, "Ute");
    EXPECT_EQ(preview.Vehicles[0].Units, (TImportUnits{"mi", "l"}));
}

TEST(ImportSections, ALogWithoutAVehicleSectionGoesToTheCallersVehicle) {
    TImportOptions options;
    options.DefaultVehicle = QStringLiteral("Caller's car");
    const TImportPreview preview = PreviewOf(
        "\"## Log\"\n\"Data\",\"Odo (km)\",\"Fuel (litres)\"\n\"2026-01-01\",\"1\",\"2\"\n",
        options);
    ASSERT_EQ(preview.Rows.size(), 1);
    EXPECT_EQ(preview.Rows[0].FillUp.Vehicle, "Caller's car");
}

// Only the first fuel of a refuelling with two is read: the second block of columns repeats
// the names of the first.
TEST(ImportSections, ARefuellingOfTwoFuelsReadsTheFirst) {
    const TImportPreview preview = PreviewOf(Fixture("drivvo_it.csv"));
    ASSERT_EQ(preview.Rows.size(), 3);
    EXPECT_EQ(preview.Rows[1].FillUp.Fuel.Text, "20.00");
    EXPECT_EQ(preview.Rows[1].FillUp.Total.Text, "36.58");
    EXPECT_EQ(preview.Columns.value(TImportField::Fuel), 5);
}

// Rows of other kinds are counted by their section, even in a file whose fill-ups come
// later, and empty sections count nothing.
TEST(ImportSections, RowsOfOtherKindsAreCountedNotRead) {
    const TImportPreview preview = PreviewOf("##Service\n"
                                             "Odometer,Date,Service\n"
                                             "100,2026-01-01,oil\n"
                                             "200,2026-02-01,tyres\n"
                                             "##Reminder\n"
                                             "##Refuelling\n"
                                             "Odometer,Date,Quantity,Price,Full tank\n"
                                             "300,2026-03-01,40,1.5,Yes\n");
    ASSERT_FALSE(preview.Refusal);
    EXPECT_EQ(preview.Skipped, (QMap<QString, int>{{"Service", 2}}));
    EXPECT_THAT(RowTexts(preview), ElementsAre("|2026-03-01|300|300|40|1.5|60.00|full|missed|"));
    EXPECT_EQ(preview.KindName, "Drivvo export (English)");
}

} // namespace
