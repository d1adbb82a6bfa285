/*
 * Checks the way of a fuel log into a CSV file and back, with all files in a temporary folder.
 * Export writes the log's fill-ups in a given format and returns a write result. Import adds all
 * rows or none and returns the number added with a list of problems, each a line and a reason.
 */
#include "fuellog/CsvTransfer.h"
#include "NumberedFillUp.h"
#include "fuellog/TFuelLog.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>

namespace {

using testing::IsEmpty;

class CsvTransfer : public testing::Test {
protected:
    // Must stay the first member: the paths below are initialised from it, in the order of
    // declaration.
    TTempFolder folder;
    QString logPath = folder.FilePath(QStringLiteral("kdlc.sqlite"));
    QString csvPath = folder.FilePath(QStringLiteral("log.csv"));
};

TEST_F(CsvTransfer, ExportThenImportIntoAnotherLog) {
    TFuelLog log(logPath);
    for (int n = 0; n < 5; ++n)
        log.Add(NumberedFillUp(n));
    // Fields are separated by semicolons because the comma is the decimal sign. The import below
    // is told only the decimal sign and finds the separator itself.
    ASSERT_TRUE(ExportCsvFile(log, csvPath, {u';', u','}));

    TFuelLog copy(folder.FilePath(QStringLiteral("copy.sqlite")));
    const TCsvImport import = ImportCsvFile(copy, csvPath, u',');
    EXPECT_THAT(import.Problems, IsEmpty());
    EXPECT_EQ(import.Added, 5);
    const QList<TFillUp> original = log.FillUps();
    const QList<TFillUp> copied = copy.FillUps();
    ASSERT_EQ(copied.size(), original.size());
    for (qsizetype i = 0; i < copied.size(); ++i) {
        EXPECT_EQ(copied[i].Note, original[i].Note);
        EXPECT_EQ(copied[i].Fuel.Value, original[i].Fuel.Value);
    }
}

// One bad row keeps every row out, and a log that was not there stays absent.
TEST_F(CsvTransfer, AnImportIsAllRowsOrNone) {
    WriteBytes(csvPath, "date,begin_odometer,end_odometer,fuel,price_per_unit,total\n"
                        "2026-01-01,1,2,3,4,12\n"
                        "2026-01-02,1,2,3,4,twelve\n");
    TFuelLog log(logPath);
    const TCsvImport import = ImportCsvFile(log, csvPath, u'.');
    EXPECT_EQ(import.Added, 0);
    EXPECT_EQ(import.Problems, (QList<TCsvProblem>{{3, "total \"twelve\" is not a number"}}));
    EXPECT_FALSE(QFile::exists(logPath));
}

TEST_F(CsvTransfer, AFileThatCannotBeReadIsOneProblem) {
    TFuelLog log(logPath);
    const TCsvImport import = ImportCsvFile(log, csvPath, u'.');
    ASSERT_EQ(import.Problems.size(), 1);
    EXPECT_EQ(import.Problems[0].Line, 0);
    EXPECT_THAT(import.Problems[0].Reason.toStdString(), testing::HasSubstr("cannot be read"));
}

// The export replaces a file whole or not at all; one that may not be written keeps its bytes.
TEST_F(CsvTransfer, AnExportThatCannotBeWrittenLeavesTheOldFile) {
    TFuelLog log(logPath);
    log.Add(NumberedFillUp(1));
    WriteBytes(csvPath, "old");
    // The folder stays writable, so the refusal rests on the file's own permission.
    ASSERT_TRUE(QFile::setPermissions(csvPath, QFile::ReadOwner));
    const TWriteResult result = ExportCsvFile(log, csvPath, {});
    EXPECT_EQ(result.Reason, "the file is read-only");
    EXPECT_EQ(ReadBytes(csvPath), "old");
}

} // namespace
