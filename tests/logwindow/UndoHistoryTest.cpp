/*
 * Checks what undoing an import removes from a real log when one of the imported fill-ups has
 * changed since. Each row of a table holds a change and whether the fill-up must still be taken
 * back; one parameterised test imports two fill-ups, hands them to the history with their Ids,
 * applies the change to the second and undoes. Edits of note, date or marks do not protect a
 * fill-up from Undo, while a different vehicle, odometer reading, fuel, price or total under the
 * same Id does.
 */
#include "logwindow/UndoHistory.h"

#include "fuellog/TFuelLog.h"

#include "support/QtPrinters.h"
#include "support/TableRows.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using TableRows::PrintTo;

// Fuel, price and total are the same for all and agree with each other (30 × 1.5 = 45), so
// fill-ups differ only in date and odometer.
TFillUp Filled(const char* date, double begin, double end) {
    TFillUp f;
    f.Vehicle = QStringLiteral("car");
    f.Date = QDate::fromString(QString::fromLatin1(date), Qt::ISODate);
    f.BeginOdometer = {QString::number(begin), begin};
    f.EndOdometer = {QString::number(end), end};
    f.Fuel = {QStringLiteral("30"), 30};
    f.PricePerUnit = {QStringLiteral("1.5"), 1.5};
    f.Total = {QStringLiteral("45"), 45};
    return f;
}

// What becomes of the second fill-up of an import before the import is taken back.
struct AfterImportCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must capture nothing and get all they
    // need as arguments.
    void (*change)(TFuelLog& log, const TFillUp& added);
    bool takenBack;
};

// Another program deleted it, and recorded `other` under its Id, freed again.
void RecordedInstead(TFuelLog& log, const TFillUp& added, TFillUp other) {
    // Works only while the log gives a deleted last Id out again, which holds for the import's
    // second fill-up as the newest. The check guards that: under a new Id the case would not test
    // what it names.
    log.Remove(added.Id);
    ASSERT_EQ(log.Add(other), added.Id);
}

const AfterImportCase kAfterImport[] = {
    {"nothing", [](TFuelLog&, const TFillUp&) {}, true},
    {"the note edited",
     [](TFuelLog& log, const TFillUp& f) { log.SetNote(f.Id, QStringLiteral("edited")); }, true},
    {"the date edited",
     [](TFuelLog& log, const TFillUp& f) { log.SetDate(f.Id, QDate(2026, 5, 5)); }, true},
    {"marked partial and missed",
     [](TFuelLog& log, const TFillUp& f) {
         log.SetPartial(f.Id, true);
         log.SetMissed(f.Id, true);
     },
     true},
    {"recorded again as it was",
     [](TFuelLog& log, const TFillUp& f) { RecordedInstead(log, f, f); }, true},
    {"another beginning",
     [](TFuelLog& log, const TFillUp& f) {
         TFillUp other = f;
         other.BeginOdometer = {QStringLiteral("450"), 450};
         RecordedInstead(log, f, other);
     },
     false},
    {"another end",
     [](TFuelLog& log, const TFillUp& f) {
         TFillUp other = f;
         other.EndOdometer = {QStringLiteral("950"), 950};
         RecordedInstead(log, f, other);
     },
     false},
    {"other fuel as typed, of the same value",
     [](TFuelLog& log, const TFillUp& f) {
         TFillUp other = f;
         // Only the text changes and the value stays 30, so comparing numbers alone would take
         // this fill-up for the imported one.
         other.Fuel.Text = QStringLiteral("30.0");
         RecordedInstead(log, f, other);
     },
     false},
    {"another price",
     [](TFuelLog& log, const TFillUp& f) {
         TFillUp other = f;
         other.PricePerUnit = {QStringLiteral("1.6"), 1.6};
         RecordedInstead(log, f, other);
     },
     false},
    {"another total",
     [](TFuelLog& log, const TFillUp& f) {
         TFillUp other = f;
         other.Total = {QStringLiteral("46"), 46};
         RecordedInstead(log, f, other);
     },
     false},
    {"another vehicle",
     [](TFuelLog& log, const TFillUp& f) {
         TFillUp other = f;
         other.Vehicle = QStringLiteral("van");
         RecordedInstead(log, f, other);
     },
     false},
};

class UndoOfAnImport : public testing::TestWithParam<AfterImportCase> {};

// What the history keeps of an import tells a fill-up still as it was added (edits the window
// makes aside) from another recorded under its Id since, which Undo leaves.
TEST_P(UndoOfAnImport, TakesBackWhatIsStillAsAdded) {
    TTempFolder folder;
    TFuelLog log(folder.FilePath(QStringLiteral("kdlc.sqlite")));
    // Not part of the import, so it must survive every case.
    log.Add(Filled("2026-01-01", 0, 400));
    QList<TFillUp> imported = {Filled("2026-02-01", 400, 800), Filled("2026-03-01", 800, 900)};
    const QList<qint64> ids = log.AddAll(imported);
    TAddedFillUps added;
    for (qsizetype i = 0; i < imported.size(); ++i) {
        // The history finds fill-ups by Id, so each gets the one the log gave it, in the order of
        // the list, before it is noted as added.
        imported[i].Id = ids[i];
        added.Add(imported[i]);
    }
    TUndoHistory history;
    history.Imported(QStringLiteral("records.csv"), std::move(added));
    EXPECT_EQ(history.LastCount(), 2);
    GetParam().change(log, imported[1]);

    history.UndoLast(log);
    EXPECT_TRUE(history.IsEmpty());
    const QList<TFillUp> left = log.FillUps();
    // The first imported fill-up is untouched and goes in every case; the second stays only when
    // it was replaced by another.
    ASSERT_EQ(left.size(), GetParam().takenBack ? 1 : 2);
    EXPECT_EQ(left[0].Date, QDate(2026, 1, 1));
}

// RowName turns a row's name into the test's name, such as "another_end", so names must still
// differ once punctuation has become underscores.
INSTANTIATE_TEST_SUITE_P(Changes, UndoOfAnImport, testing::ValuesIn(kAfterImport), RowName());

} // namespace
