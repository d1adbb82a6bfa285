/*
 * Runs the log tool's commands in-process through RunLogTool and checks exit code, output, error
 * text and the log left on disk. Each test writes CSV files into a temporary folder, calls Run one
 * or more times against the same log there, and looks at the captured text after each call. The
 * exit codes follow one scheme: 0 for success, 1 when rows were refused or an export would replace
 * a file, 2 when the arguments are wrong or need a further choice.
 */
#include "fuellog/TFuelLog.h"
#include "logtool/LogToolCommands.h"

#include "support/TempFolder.h"

#include <QTextStream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::HasSubstr;
using testing::Not;

// A LubeLogger export of one vehicle: one reading per fill-up, American dates.
const QByteArray kLubeLogger =
    "Date,Odometer,FuelConsumed,Cost,FuelEconomy,IsFillToFull,MissedFuelUp,Notes,Tags\r\n"
    "12/14/2025,10000,40,60,,True,False,first,\r\n"
    "12/24/2025,10500,35.5,53.25,14.08,True,False,,\r\n"
    "01/13/2026,11000.5,20,30,,False,False,topped up,\r\n";

// The tool run as from a terminal in a folder of its own, on a log there.
class LogToolTest : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no command works on a folder
    // that could not be made.
    void SetUp() override { ASSERT_TRUE(m_folder.IsValid()); }

    // Both texts are cleared first, so m_out and m_err describe the latest run alone; check them
    // before calling Run again. The folder is handed over as well, which is why the tests can name
    // their files without a path.
    int Run(const QStringList& arguments) {
        m_out.clear();
        m_err.clear();
        QTextStream out(&m_out);
        QTextStream err(&m_err);
        const int code = RunLogTool(arguments, {LogPath(), false, m_folder.Path(), out, err});
        out.flush();
        err.flush();
        return code;
    }
    // Run does not create this file beforehand, so its absence after a command proves that the
    // command wrote no log.
    QString LogPath() const { return m_folder.FilePath("kdlc.sqlite"); }
    QString Write(const QString& name, const QByteArray& bytes) const {
        return m_folder.Write(name, bytes);
    }
    // Opens the log afresh, so the count comes from what was stored and not from what the tool
    // printed.
    int FillUpCount() const { return int(TFuelLog(LogPath()).FillUps().size()); }

    TTempFolder m_folder;
    QString m_out;
    QString m_err;
};

TEST_F(LogToolTest, ADryRunSaysWhatAnImportWouldDoAndWritesNothing) {
    Write("history.csv", kLubeLogger);
    EXPECT_EQ(Run({"import", "history.csv", "--dry-run", "--vehicle", "Van"}), 0)
        << m_err.toStdString();
    EXPECT_THAT(m_out.toStdString(), HasSubstr("LubeLogger"));
    EXPECT_THAT(m_out.toStdString(), HasSubstr("Van (new): 3 fill-ups to add"));
    EXPECT_THAT(m_out.toStdString(), HasSubstr("To add: 3"));
    EXPECT_FALSE(QFile::exists(LogPath())) << "a dry run made the log";
}

// Duplicates are not an error: the second run ends with 0 and reports the three readings as
// skipped.
TEST_F(LogToolTest, TheSameFileImportedTwiceAddsNothingTheSecondTime) {
    Write("history.csv", kLubeLogger);
    ASSERT_EQ(Run({"import", "history.csv"}), 0) << m_err.toStdString();
    EXPECT_THAT(m_out.toStdString(), HasSubstr("Added: 3"));
    ASSERT_EQ(Run({"import", "history.csv"}), 0) << m_err.toStdString();
    EXPECT_THAT(m_out.toStdString(), HasSubstr("Duplicates skipped: 3"));
    EXPECT_THAT(m_out.toStdString(), HasSubstr("Added: 0"));
    EXPECT_EQ(FillUpCount(), 3);
}

TEST_F(LogToolTest, RefusedRowsAreNamedByLineAndTheOthersImported) {
    Write("bad.csv", kLubeLogger + "02/02/2026,eleven,1,1,,True,False,,\r\n");
    EXPECT_EQ(Run({"import", "bad.csv"}), 1);
    // The number is the line in the file with the header counted: header 1, the three good
    // readings 2 to 4, the bad row 5. The exit code is 1 although the good rows were imported.
    EXPECT_THAT(m_err.toStdString(), HasSubstr("bad.csv:5: "));
    EXPECT_EQ(FillUpCount(), 3);
}

// More than a preview keeps: every one is named still, read again from the file.
TEST_F(LogToolTest, EveryRefusedRowIsNamedHoweverMany) {
    QByteArray bad = kLubeLogger;
    for (int i = 0; i < 1500; ++i)
        bad += "02/02/2026,eleven,1,1,,True,False,,\r\n";
    Write("bad.csv", bad);
    EXPECT_EQ(Run({"import", "bad.csv"}), 1);
    EXPECT_EQ(m_err.count(u'\n'), 1500);
    EXPECT_THAT(m_err.toStdString(), HasSubstr("bad.csv:1504: "));
    EXPECT_THAT(m_out.toStdString(), HasSubstr("Refused: 1500"));
    EXPECT_EQ(FillUpCount(), 3);
}

// All day and month parts here are 12 or less, so either order gives valid dates. The shared
// history does not have this problem, since 14 in 12/14/2025 cannot be a month. The tool stops
// before it makes a log, and with --day-first the first row becomes 3 April.
TEST_F(LogToolTest, DatesThatCannotTellDayFromMonthNeedAChoice) {
    Write("ambiguous.csv", "Date,Odometer,FuelConsumed,Cost\r\n03/04/2025,100,10,15\r\n"
                           "05/06/2025,400,20,30\r\n");
    EXPECT_EQ(Run({"import", "ambiguous.csv"}), 2);
    EXPECT_THAT(m_err.toStdString(), HasSubstr("--day-first or --month-first"));
    EXPECT_FALSE(QFile::exists(LogPath()));
    ASSERT_EQ(Run({"import", "ambiguous.csv", "--day-first"}), 0) << m_err.toStdString();
    EXPECT_EQ(TFuelLog(LogPath()).FillUps().first().Date, QDate(2025, 4, 3));
}

TEST_F(LogToolTest, ExportsInEitherFormAndListsWhatItHolds) {
    Write("history.csv", kLubeLogger);
    ASSERT_EQ(Run({"import", "history.csv", "--vehicle", "Van"}), 0) << m_err.toStdString();
    ASSERT_EQ(Run({"list"}), 0);
    EXPECT_EQ(m_out.count(u'\n'), 3);
    // The distance columns are start and end: 10500 is the reading of the fill-up before, 11000.5
    // the one imported with this row.
    EXPECT_THAT(m_out.toStdString(), HasSubstr("2026-01-13\tVan\t10500\t11000.5\t20"));
    ASSERT_EQ(Run({"export", "--format", "lubelogger", "-o", "out.csv"}), 0) << m_err.toStdString();
    EXPECT_THAT(ReadBytes(m_folder.FilePath("out.csv")).toStdString(),
                HasSubstr("2026-01-13,11000.5,20,30,,False,False,topped up,"));
    // The export has ISO dates where the original had American ones, yet its rows are recognised
    // as the fill-ups already held.
    EXPECT_EQ(Run({"import", "out.csv", "--vehicle", "Van"}), 0) << m_err.toStdString();
    EXPECT_THAT(m_out.toStdString(), HasSubstr("Added: 0"));
    EXPECT_EQ(Run({"export", "-o", "out.csv"}), 1) << "replaced a file without --force";
    EXPECT_EQ(Run({"export", "-o", "out.csv", "--force"}), 0) << m_err.toStdString();
    EXPECT_THAT(ReadBytes(m_folder.FilePath("out.csv")).toStdString(),
                HasSubstr("Van,2026-01-13,10500,11000.5,20"));
}

TEST_F(LogToolTest, LubeLoggerRecordsHoldOneVehicle) {
    Write("history.csv", kLubeLogger);
    ASSERT_EQ(Run({"import", "history.csv", "--vehicle", "Van"}), 0) << m_err.toStdString();
    ASSERT_EQ(Run({"import", "history.csv", "--vehicle", "Car"}), 0) << m_err.toStdString();
    // The LubeLogger columns have no place for a vehicle name, so with two vehicles in the log the
    // export asks for a choice. Names match regardless of case, as "car" finds "Car", and without
    // -o the records go to the standard output.
    EXPECT_EQ(Run({"export", "--format", "lubelogger"}), 2);
    EXPECT_THAT(m_err.toStdString(), HasSubstr("--vehicle"));
    EXPECT_EQ(Run({"export", "--format", "lubelogger", "--vehicle", "car"}), 0)
        << m_err.toStdString();
    EXPECT_THAT(m_out.toStdString(), Not(HasSubstr("Van")));
}

// The LubeLogger history: 10000 -> 10500 on 35.5 settled in December; the January fill is
// partial and waits.
TEST_F(LogToolTest, StatsPrintEachPeriodAsATableOrAsCsv) {
    Write("history.csv", kLubeLogger);
    ASSERT_EQ(Run({"import", "history.csv", "--vehicle", "Van"}), 0) << m_err.toStdString();
    ASSERT_EQ(Run({"stats", "--by", "month", "--csv", "--consumption", "L/100km"}), 0)
        << m_err.toStdString();
    // December counts both fills for fuel and cost, 40 + 35.5 = 75.50 and 60 + 53.25 = 113.25, but
    // the ratios per distance use the settled stretch alone: 35.5 / 500 * 100 = 7.10 and 53.25 /
    // 500, shown as 0.106. January has a distance but no settled stretch, so those two fields stay
    // empty.
    EXPECT_EQ(m_out.toStdString(),
              "period,fill-ups,distance (km),fuel (L),cost,consumption (L/100km),"
              "cost per distance (per km),price per unit (per L)\n"
              "2025-12,2,500.0,75.50,113.25,7.10,0.106,1.500\n"
              "2026-01,1,500.5,20.00,30.00,,,1.500\n");
    // The date filter selects fill-ups, not odometer readings: the one left still has its 500.5,
    // measured from the December reading outside the range.
    ASSERT_EQ(Run({"stats", "--vehicle", "van", "--from", "2026-01-01"}), 0);
    EXPECT_THAT(m_out.toStdString(),
                HasSubstr("\nall            1          500.5     20.00  30.00"));
}

// Each vehicle's figures are in its units; all vehicles' are converted into the form's units
// (1 mi = 1.609344 km, 1 US gal = 3.785411784 L), and costs in two currencies are not added.
TEST_F(LogToolTest, StatsAreInTheVehiclesUnitsOrTheFormsAndNameThem) {
    Write("history.csv", kLubeLogger);
    ASSERT_EQ(Run({"import", "history.csv", "--vehicle", "Van"}), 0) << m_err.toStdString();
    ASSERT_EQ(Run({"import", "history.csv", "--vehicle", "Car"}), 0) << m_err.toStdString();
    {
        // The block closes this log object before Run opens the same file. Setting units relabels
        // the figures without converting them, so Van's 1000.5 now counts as miles.
        TFuelLog log(LogPath());
        log.SetVehicleUnits("Van", {TDistanceUnit::Mile, TFuelUnit::UsGallon, "USD"});
        log.SetVehicleUnits("Car", {TDistanceUnit::Kilometre, TFuelUnit::Litre, "EUR"});
    }
    // Over all vehicles, amounts are converted and summed before dividing. Distance is 1000.5 *
    // 1.609344 + 1000.5 = 2610.6, and fuel 95.5 * 3.785411784 + 95.5 = 457.01. The settled
    // stretches give 169.88 L over 1304.67 km, hence 13.02, whereas averaging the vehicles' own
    // 16.70 and 7.10 would give 11.90.
    const struct {
        const char* name;
        QStringList arguments;
        const char* output;
    } cases[] = {
        {"one vehicle, as it was typed",
         {"--vehicle", "van", "--consumption", "mpg US"},
         "period,fill-ups,distance (mi),fuel (US gal),cost (USD),consumption (mpg US),"
         "cost per distance (USD/mi),price per unit (USD/US gal)\n"
         "all,3,1000.5,95.50,143.25,14.08,0.106,1.500\n"},
        {"one vehicle in another form",
         {"--vehicle", "Car", "--consumption", "mpg UK"},
         "period,fill-ups,distance (km),fuel (L),cost (EUR),consumption (mpg UK),"
         "cost per distance (EUR/km),price per unit (EUR/L)\n"
         "all,3,1000.5,95.50,143.25,39.79,0.106,1.500\n"},
        {"all vehicles in km and L, costs left out",
         {"--consumption", "L/100km"},
         "period,fill-ups,distance (km),fuel (L),cost,consumption (L/100km),"
         "cost per distance (per km),price per unit (per L)\n"
         "all,6,2610.6,457.01,,13.02,,\n"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(Run(QStringList{"stats", "--csv"} + row.arguments), 0) << m_err.toStdString();
        EXPECT_EQ(m_out.toStdString(), row.output);
    }
    ASSERT_EQ(Run({"stats", "--consumption", "km/L"}), 0);
    EXPECT_THAT(m_out.toStdString(), HasSubstr("different currencies (EUR, USD)"));
}

// Without --consumption, the form of the user's locale.
TEST_F(LogToolTest, StatsShowTheLocalesConsumptionForm) {
    Write("history.csv", kLubeLogger);
    ASSERT_EQ(Run({"import", "history.csv", "--vehicle", "Van"}), 0) << m_err.toStdString();
    // A default-constructed QLocale copies the current default. That default is shared by the
    // whole process, so it has to be restored for later tests; the loop uses EXPECT rather than
    // ASSERT, which would return before the restoring line.
    const QLocale before;
    for (const auto& [locale, header] :
         {std::pair(QLocale(QLocale::English, QLocale::UnitedStates), "consumption (mpg US)"),
          std::pair(QLocale(QLocale::German, QLocale::Germany), "consumption (L/100km)")}) {
        QLocale::setDefault(locale);
        EXPECT_EQ(Run({"stats", "--csv"}), 0);
        EXPECT_THAT(m_out.toStdString(), HasSubstr(header)) << locale.name().toStdString();
    }
    QLocale::setDefault(before);
}

TEST_F(LogToolTest, BadUsageEndsWithTwoAndTheUsage) {
    // The first entry spells out QStringList so that the type of the list can be deduced. Among
    // the values, 2026-02-30 has the right form but is no calendar date, 13/01/2026 is not an ISO
    // date, and "mpg" does not say whether US or UK gallons are meant.
    for (const QStringList& arguments : {QStringList{},
                                         {"frobnicate"},
                                         {"import"},
                                         {"list", "--bogus"},
                                         {"export", "--format", "xml"},
                                         {"import", "a.csv", "b.csv"},
                                         {"list", "--log"},
                                         {"stats", "--by", "week"},
                                         {"stats", "--from", "2026-02-30"},
                                         {"stats", "--to", "13/01/2026"},
                                         {"stats", "--consumption", "mpg"}}) {
        EXPECT_EQ(Run(arguments), 2) << arguments.join(u' ').toStdString();
        EXPECT_THAT(m_err.toStdString(), HasSubstr("usage: kdlc-log"));
    }
    // Asked for, the usage text is a result: it goes to the standard output with code 0, not to
    // the error text.
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_THAT(m_out.toStdString(), HasSubstr("usage: kdlc-log"));
}

} // namespace
