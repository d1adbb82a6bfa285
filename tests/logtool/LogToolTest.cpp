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
    void SetUp() override { ASSERT_TRUE(m_folder.IsValid()); }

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
    QString LogPath() const { return m_folder.FilePath("kdlc.sqlite"); }
    QString Write(const QString& name, const QByteArray& bytes) const {
        return m_folder.Write(name, bytes);
    }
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
    EXPECT_THAT(m_out.toStdString(), HasSubstr("2026-01-13\tVan\t10500\t11000.5\t20"));
    ASSERT_EQ(Run({"export", "--format", "lubelogger", "-o", "out.csv"}), 0) << m_err.toStdString();
    EXPECT_THAT(ReadBytes(m_folder.FilePath("out.csv")).toStdString(),
                HasSubstr("2026-01-13,11000.5,20,30,,False,False,topped up,"));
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
    ASSERT_EQ(Run({"stats", "--by", "month", "--csv"}), 0) << m_err.toStdString();
    EXPECT_EQ(m_out.toStdString(), "period,fill-ups,distance,fuel,cost,fuel per 100,distance/fuel,"
                                   "cost per distance,price per unit\n"
                                   "2025-12,2,500.0,75.50,113.25,7.10,14.08,0.106,1.500\n"
                                   "2026-01,1,500.5,20.00,30.00,,,,1.500\n");
    ASSERT_EQ(Run({"stats", "--vehicle", "van", "--from", "2026-01-01"}), 0);
    EXPECT_THAT(m_out.toStdString(), HasSubstr("\nall            1     500.5  20.00  30.00"));
}

TEST_F(LogToolTest, BadUsageEndsWithTwoAndTheUsage) {
    for (const QStringList& arguments : {QStringList{},
                                         {"frobnicate"},
                                         {"import"},
                                         {"list", "--bogus"},
                                         {"export", "--format", "xml"},
                                         {"import", "a.csv", "b.csv"},
                                         {"list", "--log"},
                                         {"stats", "--by", "week"},
                                         {"stats", "--from", "2026-02-30"},
                                         {"stats", "--to", "13/01/2026"}}) {
        EXPECT_EQ(Run(arguments), 2) << arguments.join(u' ').toStdString();
        EXPECT_THAT(m_err.toStdString(), HasSubstr("usage: kdlc-log"));
    }
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_THAT(m_out.toStdString(), HasSubstr("usage: kdlc-log"));
}

} // namespace
