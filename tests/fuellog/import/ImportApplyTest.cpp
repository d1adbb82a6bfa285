#include "fuellog/import/ImportApply.h"
#include "ImportTesting.h"
#include "fuellog/TFuelLog.h"
#include "support/HeldLog.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>

namespace {

using TableRows::PrintTo;
using testing::ElementsAre;
using testing::IsEmpty;

class ImportApply : public testing::Test {
protected:
    TImportPreview Preview(const QByteArray& bytes) const {
        TImportOptions options;
        options.DefaultVehicle = QStringLiteral("Golf");
        return PreviewOf(bytes, options, ImportTargetOf(log));
    }

    TTempFolder folder;
    QString logPath = folder.FilePath(QStringLiteral("kdlc.sqlite"));
    TFuelLog log{logPath};
};

// The fill-ups `ids` name, in the log's order.
QList<TFillUp> FillUpsWithIds(const TFuelLog& log, const QList<qint64>& ids) {
    QList<TFillUp> found;
    for (const TFillUp& fillUp : log.FillUps()) {
        if (ids.contains(fillUp.Id))
            found.append(fillUp);
    }
    return found;
}

TEST_F(ImportApply, AddsTheRowsAndSaysWhatItAddedAndMade) {
    log.AddVehicle(QStringLiteral("Golf"));
    const TImportPreview preview = Preview(Fixture("fuelio.csv"));
    const TImportApplied applied = ApplyImport(log, preview);
    EXPECT_EQ(applied.CreatedVehicles, QStringList{"Octavia"});
    ASSERT_EQ(applied.Ids.size(), 3);
    const QList<TFillUp> added = FillUpsWithIds(log, applied.Ids);
    ASSERT_EQ(added.size(), 3);
    // The log keeps them by date; the preview in the file's order, whose second row is first.
    EXPECT_EQ(added[0].Id, applied.Ids[1]);
    EXPECT_EQ(added[0].Date, QDate(2025, 10, 1));
    // The first fill opens the vehicle's log: its distance since a full tank is unknown.
    EXPECT_TRUE(added[0].Missed);
    EXPECT_EQ(added[1].EndOdometer.Text, "45830");
    EXPECT_EQ(added[1].BeginOdometer.Text, "45210");
    EXPECT_FALSE(added[1].Missed);
    EXPECT_EQ(log.Vehicles(), (QStringList{"Golf", "Octavia"}));
}

TEST_F(ImportApply, TheSameFileImportedTwiceAddsNothingTheSecondTime) {
    const QByteArray file = Fixture("lubelogger_us.csv");
    ASSERT_EQ(ApplyImport(log, Preview(file)).Ids.size(), 4);
    const QList<TFillUp> once = log.FillUps();

    const TImportPreview again = Preview(file);
    EXPECT_THAT(again.Rows, IsEmpty());
    EXPECT_THAT(again.DuplicateLines, ElementsAre(2, 3, 4, 5));
    ASSERT_EQ(again.Vehicles.size(), 1);
    EXPECT_TRUE(again.Vehicles[0].Exists);
    EXPECT_EQ(again.Vehicles[0].Rows, 0);
    const TImportApplied applied = ApplyImport(log, again);
    EXPECT_THAT(applied.Ids, IsEmpty());
    EXPECT_THAT(applied.CreatedVehicles, IsEmpty());
    EXPECT_EQ(log.FillUps(), once);
}

// A later export of the same tracker adds only the new fill, which begins at the reading
// the log already holds.
TEST_F(ImportApply, ALaterExportContinuesFromTheLog) {
    const QByteArray first = "Date,Odometer,FuelConsumed,Cost\n"
                             "2026-01-01,1000,40,60\n"
                             "2026-01-15,1500,35,52.5\n";
    ApplyImport(log, Preview(first));
    const TImportPreview later = Preview(first + "2026-02-01,2100,41,61.5\n");
    EXPECT_THAT(later.DuplicateLines, ElementsAre(2, 3));
    EXPECT_THAT(RowTexts(later), ElementsAre("Golf|2026-02-01|1500|2100|41|1.500|61.5|full|-|"));
}

struct ExportFormCase {
    const char* name;
    TCsvOptions options;
};

const ExportFormCase kExportForms[] = {
    {"commas and decimal points", {u',', u'.'}},
    {"semicolons and decimal commas", {u';', u','}},
};

class OwnExport : public ImportApply, public testing::WithParamInterface<ExportFormCase> {};

// A number typed with `decimal`.
TLogNumber Typed(double value, QChar decimal) {
    return {QString::number(value).replace(u'.', decimal), value};
}

// Both forms of our own export go into an empty log as the log they came from.
TEST_P(OwnExport, ReimportsToTheSameLog) {
    const QChar decimal = GetParam().options.DecimalSeparator;
    for (int n = 0; n < 6; ++n) {
        TFillUp f;
        f.Vehicle = n % 2 ? QStringLiteral("Golf") : QStringLiteral("=Van");
        f.Date = QDate(2026, 1, 1).addDays(n / 2 * 7);
        f.BeginOdometer = Typed(1000.5 * n, decimal);
        f.EndOdometer = Typed(1000.5 * n + 480.25, decimal);
        f.Fuel = Typed(30.5 + n, decimal);
        f.PricePerUnit = Typed(1.659, decimal);
        f.Total = Typed(50.6 + n, decimal);
        f.Partial = n == 3;
        f.Missed = n == 2;
        f.Note = n == 4 ? QStringLiteral("; \"quoted\"\r\nnext line ") : QString();
        log.Add(f);
    }
    const QByteArray csv = FormatFillUpsCsv(log.FillUps(), GetParam().options);

    TFuelLog copy(folder.FilePath(QStringLiteral("copy.sqlite")));
    const TImportPreview preview = PreviewImport(DecodeImportText(csv), ImportTargetOf(copy), {});
    EXPECT_THAT(preview.Refused, IsEmpty());
    ApplyImport(copy, preview);
    QList<TFillUp> copied = copy.FillUps();
    QList<TFillUp> original = log.FillUps();
    for (TFillUp& f : copied)
        f.Id = 0;
    for (TFillUp& f : original)
        f.Id = 0;
    EXPECT_EQ(copied, original);
    EXPECT_EQ(copy.Vehicles(), log.Vehicles());

    // And into the log it came from, as nothing but duplicates.
    EXPECT_EQ(PreviewImport(DecodeImportText(csv), ImportTargetOf(log), {}).DuplicateLines.size(),
              6);
}

INSTANTIATE_TEST_SUITE_P(Forms, OwnExport, testing::ValuesIn(kExportForms), RowName());

// When the log cannot be written, no row of the import is added.
TEST_F(ImportApply, AFailureAddsNone) {
    log.AddVehicle(QStringLiteral("Golf"));
    const TImportPreview preview = Preview(Fixture("fuelly.csv"));
    THeldLog held(logPath);
    ASSERT_TRUE(held.Held());
    try {
        ApplyImport(log, preview);
        ADD_FAILURE() << "the import went into a log another program holds";
    } catch (const EFuelLogError& error) {
        EXPECT_EQ(error.Fault(), TLogFault::InUse);
    }
    held.Release();
    EXPECT_THAT(log.FillUps(), IsEmpty());
    EXPECT_EQ(log.Vehicles(), QStringList{"Golf"});
}

// A preview still waiting for the order of day and month adds nothing, and makes no file.
TEST_F(ImportApply, APreviewThatIsNotReadyAddsNothing) {
    const TImportPreview preview = Preview("date,odometer,litres\n01/02/2026,100,10\n");
    ASSERT_TRUE(preview.NeedsDateOrder());
    EXPECT_THAT(ApplyImport(log, preview).Ids, IsEmpty());
    EXPECT_FALSE(QFile::exists(logPath));
}

} // namespace
