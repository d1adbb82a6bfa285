/*
 * Opens logs of schema versions 1 and 2 with the current program and checks that they reach the
 * current version with their fill-ups intact. Each test builds its file from raw SQL, then
 * constructs a TFuelLog on it, which is what brings the schema up to date. The results are read in
 * two ways: through the log's own methods, and by SQL on the file itself for the version number
 * and SQLite's own checks. Each test ends by writing to the migrated log, so that a schema that
 * can be read but not changed is found too.
 */
#include "LogFiles.h"
#include "fuellog/LogSchema.h"
#include "fuellog/TFuelLog.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

// A log as the first version of the program left it, written here as that version wrote it,
// so a change to the program's own steps cannot hide a broken migration.
const QStringList kVersion1Log = {
    QStringLiteral("CREATE TABLE fillups (id INTEGER PRIMARY KEY, vehicle TEXT NOT NULL,"
                   " date TEXT NOT NULL, begin_text TEXT NOT NULL, begin_value REAL NOT NULL,"
                   " end_text TEXT NOT NULL, end_value REAL NOT NULL,"
                   " fuel_text TEXT NOT NULL, fuel_value REAL NOT NULL,"
                   " price_text TEXT NOT NULL, price_value REAL NOT NULL,"
                   " total_text TEXT NOT NULL, total_value REAL NOT NULL,"
                   " partial INTEGER NOT NULL)"),
    QStringLiteral("INSERT INTO fillups VALUES (7, 'Van', '2025-03-01', '100', 100, '600,5',"
                   " 600.5, '40', 40, '1,5', 1.5, '60', 60, 0)"),
    QStringLiteral("INSERT INTO fillups VALUES (9, 'Car', '2025-02-01', '10', 10, '20', 20,"
                   " '2', 2, '1', 1, '2', 2, 1)"),
    QStringLiteral("INSERT INTO fillups VALUES (12, 'VAN', '2025-04-01', '600,5', 600.5, '900',"
                   " 900, '20', 20, '1', 1, '20', 20, 0)"),
    QStringLiteral("PRAGMA user_version = 1"),
};

// The rows are chosen to pull the possible orders apart. Van has the lowest id, 7, but Car has the
// earliest date, so vehicles listed as Van, Car follow the ids, while the fill-ups come back by
// date as 9, 7, 12. Row 12 spells the name VAN and must join the Van made from row 7, not make a
// third vehicle.
TEST(Migration, Version1GainsVehiclesAndNotesKeepingEveryFillUp) {
    TTempFolder folder;
    const QString path = folder.FilePath(QStringLiteral("kdlc.sqlite"));
    RunSql(path, kVersion1Log);

    // Constructing the log is the only step between the old file and the checks, so the migration
    // has to be complete once the constructor returns.
    TFuelLog log(path);
    EXPECT_EQ(SqlValue(path, QStringLiteral("PRAGMA user_version")).toInt(), kLogSchemaVersion);
    // One vehicle per name, letter case ignored, in the order of their first fill-up.
    EXPECT_THAT(log.Vehicles(), ElementsAre("Van", "Car"));
    const QList<TFillUp> fillUps = log.FillUps();
    // The checks below index the list, so a wrong size must end the test here.
    ASSERT_EQ(fillUps.size(), 3);
    for (const TFillUp& f : fillUps)
        EXPECT_FALSE(f.Missed) << f.Id;
    EXPECT_EQ(fillUps[0].Id, 9);
    EXPECT_TRUE(fillUps[0].Partial);
    const TFillUp& van = fillUps[1];
    EXPECT_EQ(van.Id, 7);
    EXPECT_EQ(van.Vehicle, "Van");
    EXPECT_EQ(van.Date, QDate(2025, 3, 1));
    // The text keeps the decimal comma as typed beside the parsed value; a migration that rebuilt
    // the text from the number would give a point instead.
    EXPECT_EQ(van.EndOdometer, (TLogNumber{QStringLiteral("600,5"), 600.5}));
    EXPECT_EQ(van.PricePerUnit, (TLogNumber{QStringLiteral("1,5"), 1.5}));
    EXPECT_EQ(van.Note, "");
    EXPECT_EQ(fillUps[2].Vehicle, "Van");

    // The units of a vehicle from before units were kept are those new vehicles take.
    const TVehicleUnits units{TDistanceUnit::Mile, TFuelUnit::UsGallon, QStringLiteral("USD")};
    // Set only after the migration, yet the migrated Van takes these units, so the migration must
    // not have fixed units of its own for it.
    log.SetNewVehicleUnits(units);
    EXPECT_EQ(log.VehicleUnits(QStringLiteral("Van")), units);

    // Uses the id from the old file, which has to name the same fill-up still.
    log.SetNote(7, QStringLiteral("kept"));
    // SQLite answers this check with one row per broken reference, so an empty result, read as an
    // invalid QVariant, means that every fill-up's vehicle exists.
    EXPECT_EQ(SqlValue(path, QStringLiteral("PRAGMA foreign_key_check")), QVariant());
    EXPECT_EQ(SqlValue(path, QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
}

// A log as the second version left it: vehicles of their own, a note per fill-up.
const QStringList kVersion2Log = {
    QStringLiteral("CREATE TABLE vehicles (id INTEGER PRIMARY KEY,"
                   " name TEXT NOT NULL UNIQUE COLLATE NOCASE CHECK (name <> ''))"),
    QStringLiteral("CREATE TABLE fillups (id INTEGER PRIMARY KEY,"
                   " vehicle_id INTEGER NOT NULL REFERENCES vehicles (id),"
                   " date TEXT NOT NULL CHECK (date GLOB"
                   "  '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]'),"
                   " begin_text TEXT NOT NULL, begin_value REAL NOT NULL,"
                   " end_text TEXT NOT NULL, end_value REAL NOT NULL,"
                   " fuel_text TEXT NOT NULL, fuel_value REAL NOT NULL,"
                   " price_text TEXT NOT NULL, price_value REAL NOT NULL,"
                   " total_text TEXT NOT NULL, total_value REAL NOT NULL,"
                   " partial INTEGER NOT NULL CHECK (partial IN (0, 1)),"
                   " note TEXT NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE INDEX fillups_by_vehicle ON fillups (vehicle_id, date, begin_value)"),
    QStringLiteral("INSERT INTO vehicles VALUES (1, 'Van'), (2, 'Car')"),
    QStringLiteral("INSERT INTO fillups VALUES (4, 2, '2025-02-01', '10', 10, '20', 20,"
                   " '2', 2, '1', 1, '2', 2, 1, 'partial')"),
    QStringLiteral("INSERT INTO fillups VALUES (5, 1, '2025-03-01', '100', 100, '600,5',"
                   " 600.5, '40', 40, '1,5', 1.5, '60', 60, 0, '')"),
    QStringLiteral("PRAGMA user_version = 2"),
};

// Here the vehicle ids run against the fill-ups: Car is vehicle 2 but has the first fill-up. A
// migration that numbered the vehicles afresh from the fill-ups would list Car first, and one that
// mixed up the references would give fill-up 4 to the Van.
TEST(Migration, Version2GainsTheMissedMarkUnsetKeepingEveryFillUp) {
    TTempFolder folder;
    const QString path = folder.FilePath(QStringLiteral("kdlc.sqlite"));
    RunSql(path, kVersion2Log);

    TFuelLog log(path);
    EXPECT_EQ(SqlValue(path, QStringLiteral("PRAGMA user_version")).toInt(), kLogSchemaVersion);
    EXPECT_THAT(log.Vehicles(), ElementsAre("Van", "Car"));
    const QList<TFillUp> fillUps = log.FillUps();
    ASSERT_EQ(fillUps.size(), 2);
    EXPECT_EQ(fillUps[0].Id, 4);
    EXPECT_EQ(fillUps[0].Vehicle, "Car");
    EXPECT_TRUE(fillUps[0].Partial);
    EXPECT_EQ(fillUps[0].Note, "partial");
    EXPECT_EQ(fillUps[1].EndOdometer, (TLogNumber{QStringLiteral("600,5"), 600.5}));
    EXPECT_FALSE(fillUps[0].Missed);
    EXPECT_FALSE(fillUps[1].Missed);

    log.SetMissed(5, true);
    // A second log opened on the same path reads the mark, which shows it reached the file and not
    // just the first object's memory. Index 1 is fill-up 5, the later by date.
    EXPECT_TRUE(TFuelLog(path).FillUps()[1].Missed);
    EXPECT_EQ(SqlValue(path, QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
}

} // namespace
