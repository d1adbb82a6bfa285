/*
 * Exercises TFuelLog against a real SQLite file in a temporary folder: adding, editing, removing
 * and restoring fill-ups and vehicles, the units of vehicles, and the errors for changes it
 * refuses. Tests often open a second TFuelLog on the same path, or run SQL on the file directly,
 * so that what they check comes from the file and not from the object that wrote it. Refused
 * changes are checked twice, once for the message and once for the log being as it was before.
 * Fill-ups come from NumberedFillUp, whose number n also decides the vehicle, car 0 to car 2 in
 * turn.
 */
#include "LogFiles.h"
#include "NumberedFillUp.h"
#include "fuellog/FillUpRows.h"
#include "fuellog/TFuelLog.h"
#include "support/ErrorOf.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <QFile>

#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FuelLogTest : public testing::Test {
protected:
    TTempFolder folder;
    // Only a name at first: no file is there until a test makes its first change.
    QString path = folder.FilePath(QStringLiteral("kdlc.sqlite"));
};

// Only fill-ups 0, 1, ... and their order: the rest of each is checked where it is read.
std::vector<int> Numbers(const QList<TFillUp>& fillUps) {
    std::vector<int> numbers;
    for (const TFillUp& fillUp : fillUps)
        numbers.push_back(NumberOf(fillUp));
    return numbers;
}

// Reading has to work without a file and give empty lists, since opening the database in the usual
// way would create it.
TEST_F(FuelLogTest, LookingAtAMissingLogCreatesNothing) {
    TFuelLog log(path);
    EXPECT_FALSE(log.Exists());
    EXPECT_THAT(log.Vehicles(), IsEmpty());
    EXPECT_THAT(log.FillUps(), IsEmpty());
    EXPECT_THAT(FileNames(folder.Path()), IsEmpty());
}

// A log kept in a folder of the user's that nothing has made yet: looking makes nothing, the
// first change makes the folder, for its owner alone, and the file.
TEST_F(FuelLogTest, AskedToTheFirstChangeMakesTheMissingFolder) {
    // Two levels are missing here, share and kdlc, so making only the innermost folder would not
    // do.
    const QString inside = folder.FilePath(QStringLiteral("share/kdlc/kdlc.sqlite"));
    TFuelLog log(inside);
    log.CreateFolderWhenMissing();
    EXPECT_THAT(log.FillUps(), IsEmpty());
    EXPECT_THAT(FileNames(folder.Path()), IsEmpty());
    log.Add(NumberedFillUp(1));
    struct stat made {};
    ASSERT_EQ(
        ::stat(QFile::encodeName(folder.FilePath(QStringLiteral("share/kdlc"))).constData(), &made),
        0);
    // The mask drops the file type bits from st_mode and keeps the permissions, with the setuid,
    // setgid and sticky bits, so 0700 has to match exactly.
    EXPECT_EQ(made.st_mode & 07777, 0700u);
    EXPECT_THAT(Numbers(TFuelLog(inside).FillUps()), testing::ElementsAre(1));
}

// The counterpart of the test above: without CreateFolderWhenMissing a change makes no folder and
// fails with an error that names the cause.
TEST_F(FuelLogTest, UnaskedAMissingFolderFailsTheChange) {
    TFuelLog log(folder.FilePath(QStringLiteral("missing/kdlc.sqlite")));
    EXPECT_THAT(ErrorOf<EFuelLogError>([&] { log.Add(NumberedFillUp(1)); }),
                HasSubstr("its folder does not exist"));
}

TEST_F(FuelLogTest, KeepsEveryFieldAsTypedAndAsNumber) {
    TFillUp typed = NumberedFillUp(4);
    typed.Fuel = {QStringLiteral("41,50"), 41.5}; // a decimal comma stays as typed
    typed.Note = QStringLiteral("Tank \"full\"; Zürich\nsecond line");
    typed.Missed = true;
    // Written through one object and read through another, so the values compared below have been
    // through the file.
    const qint64 id = TFuelLog(path).Add(typed);

    const QList<TFillUp> read = TFuelLog(path).FillUps();
    ASSERT_EQ(read.size(), 1);
    // The log assigns the Id in Add, so the expected fill-up takes it over before the two are
    // compared whole.
    typed.Id = id;
    EXPECT_EQ(read[0], typed);
    EXPECT_TRUE(read[0].Partial);
    // SQLite records WAL mode in the database file itself, so it can be asked for after the log
    // that set it is gone.
    EXPECT_EQ(SqlValue(path, QStringLiteral("PRAGMA journal_mode")).toString(), "wal");
}

TEST_F(FuelLogTest, TheFirstVehicleIsMadeOnFirstUse) {
    TFuelLog log(path);
    log.SetDefaultVehicleName(QStringLiteral("Mein Auto"));
    TFillUp unnamed = NumberedFillUp(1);
    unnamed.Vehicle.clear();
    // The first Add makes the vehicle under the default name; the second has to find that one
    // instead of making another.
    log.Add(unnamed);
    log.Add(unnamed);
    EXPECT_THAT(log.Vehicles(), ElementsAre("Mein Auto"));
    EXPECT_EQ(log.FillUps().size(), 2);
}

TEST_F(FuelLogTest, VehiclesByNameInTheOrderMade) {
    TFuelLog log(path);
    // Six fill-ups over three cars: car 1 gets numbers 1 and 4, which the filtered list below
    // expects.
    for (int n = 0; n < 6; ++n)
        log.Add(NumberedFillUp(n));
    log.AddVehicle(QStringLiteral("Van"));
    log.AddVehicle(QStringLiteral("CAR 1")); // a name already there, in other letters

    EXPECT_THAT(log.Vehicles(), ElementsAre("car 0", "car 1", "car 2", "Van"));
    // Looked up in a third spelling: names match whatever the case of their letters, while
    // Vehicles() keeps the spelling first given.
    EXPECT_THAT(Numbers(log.FillUps(QStringLiteral("Car 1"))), ElementsAre(1, 4));
    EXPECT_THAT(log.FillUps(QStringLiteral("Van")), IsEmpty());
}

TEST_F(FuelLogTest, FillUpsComeInDateOrder) {
    TFuelLog log(path);
    // Added out of order, so that the order of insertion cannot pass for the order of dates.
    for (int n : {3, 0, 2, 1})
        log.Add(NumberedFillUp(n));
    EXPECT_THAT(Numbers(log.FillUps()), ElementsAre(0, 1, 2, 3));
}

TEST_F(FuelLogTest, ValuesAreBoundNeverSpliced) {
    TFillUp tricky = NumberedFillUp(1);
    // Spliced into a statement, the quote would end the string and the rest would run as SQL.
    // Bound, both texts come back letter for letter and the tables stay.
    tricky.Vehicle = QStringLiteral("x'); DROP TABLE fillups; --");
    tricky.Note = QStringLiteral("'; DELETE FROM vehicles; --");
    TFuelLog log(path);
    log.Add(tricky);
    EXPECT_THAT(log.Vehicles(), ElementsAre(tricky.Vehicle));
    ASSERT_EQ(log.FillUps().size(), 1);
    EXPECT_EQ(log.FillUps()[0].Note, tricky.Note);
}

TEST_F(FuelLogTest, EditsRemovalAndUndo) {
    TFuelLog log(path);
    const qint64 first = log.Add(NumberedFillUp(1));
    const qint64 second = log.Add(NumberedFillUp(2));
    // Moves this fill-up behind the other in date order, which is why it is looked for with last()
    // once restored.
    log.SetDate(first, QDate(2030, 5, 6));
    log.SetNote(second, QStringLiteral("fill-up 2, edited"));
    log.SetMissed(first, true);
    log.SetPartial(first, true);

    // Remove hands back the fill-up as it stood, edits included. That copy is all Restore needs to
    // undo the removal.
    const TFillUp removed = log.Remove(first);
    EXPECT_EQ(removed.Date, QDate(2030, 5, 6));
    EXPECT_TRUE(removed.Missed);
    EXPECT_TRUE(removed.Partial);
    ASSERT_EQ(log.FillUps().size(), 1);
    EXPECT_EQ(log.FillUps()[0].Note, "fill-up 2, edited");

    log.Restore(removed);
    EXPECT_EQ(log.FillUps().last(), removed);
}

// Several fill-ups go, and come back, in one change: all of them or none.
TEST_F(FuelLogTest, RemovesAndRestoresSeveralAllOrNone) {
    TFuelLog log(path);
    for (int n = 0; n < 4; ++n)
        log.Add(NumberedFillUp(n));
    const QList<TFillUp> before = log.FillUps();

    EXPECT_THAT(ErrorOf([&] {
                    // The first Id exists and the second is one past the last, so the error must
                    // also keep the first fill-up from going.
                    log.RemoveAll({before[1].Id, before[3].Id + 1});
                }),
                HasSubstr("no fill-up number"));
    EXPECT_EQ(log.FillUps(), before);

    const QList<TFillUp> removed = log.RemoveAll({before[2].Id, before[3].Id});
    // The removed fill-ups are the last two of the four, numbers 2 and 3, given back in the order
    // of the log.
    EXPECT_EQ(removed, before.mid(2));
    // The log gives the Id of its last fill-up, now free, to the next one.
    const qint64 since = log.Add(NumberedFillUp(9));
    // With 2 and 3 gone, the next Id is again the one fill-up 2 had. The checks on clashing Ids
    // below mean nothing without that, so the test stops here if it does not hold.
    ASSERT_EQ(since, before[2].Id);

    log.RestoreAll(removed);
    const QList<TFillUp> after = log.FillUps();
    EXPECT_THAT(Numbers(after), ElementsAre(0, 1, 2, 3, 9));
    EXPECT_EQ(after[3], removed[1]) << "its own Id, still free";
    EXPECT_NE(after[2].Id, since) << "a new Id for the one whose Id was taken";
}

// A vehicle renamed keeps its fill-ups; deleted, it takes them along, and comes back whole.
TEST_F(FuelLogTest, RenamesRemovesAndRestoresAVehicle) {
    TFuelLog log(path);
    for (int n = 0; n < 7; ++n)
        log.Add(NumberedFillUp(n)); // car 0, car 1, car 2 in turn
    // Taken before any change, as the reference for the state after rename, removal and restore.
    const QList<TFillUp> car1 = log.FillUps(QStringLiteral("car 1"));
    const TFuelTotals totals = log.Totals(QStringLiteral("car 1"));
    EXPECT_EQ(log.FillUpCount(QStringLiteral("car 1")), 2);

    // The old name is found whatever its case, and the new one is stored without the spaces around
    // it.
    log.RenameVehicle(QStringLiteral("CAR 1"), QStringLiteral(" Van "));
    EXPECT_THAT(log.Vehicles(), ElementsAre("car 0", "Van", "car 2"));
    EXPECT_EQ(log.FillUps(QStringLiteral("van")).size(), car1.size());
    log.RenameVehicle(QStringLiteral("Van"), QStringLiteral("VAN")); // its own, in capitals
    // Three refusals: a name another vehicle has, a name that is blank once trimmed, and a vehicle
    // that does not exist.
    for (const auto& [from, to, why] :
         {std::tuple("VAN", "car 2", "named car 2 already"), std::tuple("VAN", " ", "needs a name"),
          std::tuple("Bus", "Coach", "no vehicle named Bus")})
        EXPECT_THAT(ErrorOf([&] { log.RenameVehicle(from, to); }), HasSubstr(why));

    const TRemovedVehicle removed = log.RemoveVehicle(QStringLiteral("van"));
    EXPECT_EQ(removed.Name, "VAN");
    EXPECT_EQ(removed.FillUps.size(), car1.size());
    EXPECT_THAT(log.Vehicles(), ElementsAre("car 0", "car 2"));
    // Asking for the totals of a vehicle that is gone gives zeros, not an error.
    EXPECT_EQ(log.Totals(QStringLiteral("VAN")).FillUps, 0);
    // Car 1 was the second vehicle made and a rename leaves its id alone, so its rows in segments
    // are those of vehicle 2. They have to go along with the fill-ups.
    EXPECT_EQ(SqlValue(path, QStringLiteral("SELECT count(*) FROM segments WHERE vehicle_id = 2")),
              0);

    log.RestoreVehicle(removed);
    EXPECT_THAT(log.Vehicles(), ElementsAre("car 0", "VAN", "car 2")) << "in its own place";
    // Only the vehicle's name differs from the list taken at the start. With it set back,
    // everything else, Ids included, has to be equal.
    QList<TFillUp> back = log.FillUps(QStringLiteral("VAN"));
    for (TFillUp& fillUp : back)
        fillUp.Vehicle = QStringLiteral("car 1");
    EXPECT_EQ(back, car1);
    EXPECT_EQ(log.Totals(QStringLiteral("VAN")).All.Distance, totals.All.Distance);
    // The vehicle is back already, so a second restore finds its name in use and is refused.
    EXPECT_THAT(ErrorOf([&] { log.RestoreVehicle(removed); }), HasSubstr("made meanwhile"));
}

// A vehicle keeps the units it was made with or given, through a deletion and its undo; one
// whose units were never chosen shows in those new vehicles take at the time.
TEST_F(FuelLogTest, KeepsEachVehiclesUnitsAndCurrency) {
    const TVehicleUnits metric{TDistanceUnit::Kilometre, TFuelUnit::Litre, QStringLiteral("EUR")};
    const TVehicleUnits american{TDistanceUnit::Mile, TFuelUnit::UsGallon, QStringLiteral("USD")};
    TFuelLog log(path);
    EXPECT_EQ(log.VehicleUnits(QStringLiteral("Car")), TVehicleUnits()) << "no such vehicle";
    log.SetNewVehicleUnits(metric);
    log.AddVehicle(QStringLiteral("Car"));
    // Units for new vehicles apply from here on: Car, already made, stays metric, and only car 1,
    // made by the Add below, becomes American.
    log.SetNewVehicleUnits(american);
    log.Add(NumberedFillUp(1)); // makes "car 1"
    EXPECT_EQ(log.VehicleUnits(QStringLiteral("car")), metric);
    EXPECT_EQ(log.VehicleUnits(QStringLiteral("CAR 1")), american);

    const TVehicleUnits british{TDistanceUnit::Mile, TFuelUnit::ImperialGallon,
                                QStringLiteral("GBP")};
    log.SetVehicleUnits(QStringLiteral("Car"), british);
    EXPECT_EQ(TFuelLog(path).VehicleUnits(QStringLiteral("Car")), british) << "read again";
    for (const auto& [vehicle, currency, why] :
         {std::tuple("Car", "eur", "eur is not a currency code"),
          std::tuple("Bus", "EUR", "no vehicle named Bus")}) {
        const TVehicleUnits units{TDistanceUnit::Mile, TFuelUnit::Litre,
                                  QString::fromUtf8(currency)};
        EXPECT_THAT(ErrorOf([&] { log.SetVehicleUnits(QString::fromUtf8(vehicle), units); }),
                    HasSubstr(why));
    }
    EXPECT_EQ(log.VehicleUnits(QStringLiteral("Car")), british)
        << "a refused change changes nothing";

    const TRemovedVehicle removed = log.RemoveVehicle(QStringLiteral("car 1"));
    // Set to something other than car 1's own units before the undo. A restore that took the units
    // for new vehicles would then show metric instead of American.
    log.SetNewVehicleUnits(metric);
    log.RestoreVehicle(removed);
    EXPECT_EQ(log.VehicleUnits(QStringLiteral("car 1")), american);

    // Never chosen: written by a version that kept no units.
    RunSql(path, {QStringLiteral("UPDATE vehicles SET distance_unit = '', fuel_unit = 'furlong',"
                                 " currency = '' WHERE name = 'Car'")});
    // An empty unit and an unknown one such as furlong both count as never chosen, so the vehicle
    // shows the units set last for new vehicles, here metric.
    EXPECT_EQ(log.VehicleUnits(QStringLiteral("Car")), metric);
}

// The log's own reading of its dates gives what Qt's reading of ISO 8601 gives.
TEST(LogDate, ReadsAsQtReadsIsoDates) {
    // Covers both ends of the year range, 29 February in a leap year and in another, months 0 and
    // 13, year 0, a missing digit, other separators, stray letters and full-width digits. Where Qt
    // reads no date, both sides have to be the same invalid QDate.
    for (const char* text : {"2026-12-16", "0001-01-01", "9999-12-31", "2024-02-29", "2023-02-29",
                             "2026-13-01", "2026-00-10", "0000-01-01", "2026-1-05", "2026/12/16",
                             "2026-12-1x", "", "２０２６-12-16"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(LogDate(QString::fromUtf8(text)),
                  QDate::fromString(QString::fromUtf8(text), Qt::ISODate));
    }
}

TEST_F(FuelLogTest, RefusesWhatItCannotKeepAndWritesNothing) {
    TFuelLog log(path);
    const qint64 id = log.Add(NumberedFillUp(1));
    TFillUp undated = NumberedFillUp(2);
    undated.Date = QDate();
    TFillUp infinite = NumberedFillUp(3);
    infinite.Fuel.Value = std::numeric_limits<double>::infinity();

    EXPECT_THAT(ErrorOf([&] {
                    // The valid fill-up comes first in the list, so writing as it goes and
                    // stopping at the bad one would leave number 4 in the log.
                    log.AddAll({NumberedFillUp(4), undated});
                }),
                HasSubstr("no valid date"));
    EXPECT_THAT(ErrorOf([&] { log.Add(infinite); }), HasSubstr("out of range"));
    // The year 10000 takes five digits, more than the four of the log's date form.
    EXPECT_THAT(ErrorOf([&] { log.SetDate(id, QDate(10000, 1, 1)); }), HasSubstr("not valid"));
    EXPECT_THAT(ErrorOf([&] { log.Remove(id + 1); }), HasSubstr("no fill-up number"));
    EXPECT_THAT(ErrorOf([&] { log.SetMissed(id + 1, true); }), HasSubstr("no fill-up number"));
    EXPECT_THAT(Numbers(log.FillUps()), ElementsAre(1));
}

// A statement that fails half-way through a change takes the whole change back.
TEST_F(FuelLogTest, AFailureHalfWayTakesTheWholeChangeBack) {
    TFuelLog(path).Add(NumberedFillUp(0));
    // Makes the database itself refuse fill-up 3, after the log's own checks have passed. Fill-ups
    // 1 and 2 are inserted by then, and only a rollback takes them out again.
    RunSql(path, {QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON fillups"
                                 " WHEN NEW.note = 'fill-up 3'"
                                 " BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    TFuelLog log(path);
    const std::string error = ErrorOf([&] {
        log.AddAll({NumberedFillUp(1), NumberedFillUp(2), NumberedFillUp(3)});
    });
    EXPECT_THAT(error, HasSubstr("refused"));
    // The message carries the path of the log as well as the reason from SQLite.
    EXPECT_THAT(error, HasSubstr(path.toStdString()));
    EXPECT_THAT(Numbers(log.FillUps()), ElementsAre(0));
    EXPECT_THAT(log.Vehicles(), ElementsAre("car 0")); // the new vehicles went back too
}

TEST_F(FuelLogTest, TwoLogsOnOneFileSeeEachOthersChanges) {
    TFuelLog one(path);
    one.Add(NumberedFillUp(0));
    TFuelLog two(path);
    two.Add(NumberedFillUp(1));
    // The first log was in use before the second wrote, so it has to read the file again instead
    // of answering from what it knew.
    EXPECT_THAT(Numbers(one.FillUps()), ElementsAre(0, 1));
}

} // namespace
