/*
 * Runs CSV exports over, and CSV imports from, a path that already holds something awkward, and
 * checks both the reported reason and what is left on disk. The fixture gives each test its own
 * temporary folder, with one path for the log and one for the CSV file. Calls that meet a FIFO go
 * through ReturnsAlone, and their result comes back in a variable the lambda captures by
 * reference.
 */
#include "NumberedFillUp.h"
#include "fuellog/CsvTransfer.h"
#include "fuellog/TFuelLog.h"
#include "toolkit/files/FileLimits.h"

#include "support/QtPrinters.h"
#include "support/TempFolder.h"
#include "support/UnusualFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

namespace {

class CsvFileSafety : public testing::Test {
protected:
    TTempFolder folder;
    QString logPath = folder.FilePath(QStringLiteral("kdlc.sqlite"));
    QString csvPath = folder.FilePath(QStringLiteral("fuel.csv"));
};

// An export replaces its own file and nothing beside it.
TEST_F(CsvFileSafety, ExportLeavesTheUsersCopiesBesideTheFile) {
    TFuelLog log(logPath);
    log.Add(NumberedFillUp(1));
    WriteBytes(csvPath, "old\n");
    PlaceUserCopies(csvPath);
    ASSERT_TRUE(ExportCsvFile(log, csvPath, {}));
    EXPECT_NE(ReadBytes(csvPath), "old\n");
    for (const QString& name : UserCopyNames(QStringLiteral("fuel.csv")))
        EXPECT_TRUE(QFile::exists(folder.FilePath(name))) << name.toStdString();
}

TEST_F(CsvFileSafety, ExportOverAFifoIsRefusedAndLeavesIt) {
    TFuelLog log(logPath);
    log.Add(NumberedFillUp(1));
    ASSERT_TRUE(MakeFifo(csvPath));
    TWriteResult result;
    EXPECT_TRUE(ReturnsAlone(csvPath, [&] { result = ExportCsvFile(log, csvPath, {}); }));
    EXPECT_EQ(result.Reason, "it is a FIFO, not a file");
    // Both halves are needed: existence alone would also hold if the export had put a regular file
    // in the FIFO's place.
    EXPECT_TRUE(QFileInfo::exists(csvPath) && !QFileInfo(csvPath).isFile());
}

// What is no file, or larger than any log's CSV file, is one problem at line 0, found before
// anything is read (a FIFO without a writer would wait for ever), and adds nothing.
TEST_F(CsvFileSafety, ImportRefusesWhatIsNoFileOrTooLarge) {
    const struct {
        const char* name;
        bool (*make)(const QString& path);
        const char* reason;
    } rows[] = {
        {"fifo", MakeFifo, "the file cannot be read (it is a FIFO, not a file)"},
        {"larger_than_the_limit",
         [](const QString& path) { return MakeSparseFile(path, kCsvFileLimit.Bytes + 1); },
         "the file cannot be read (it is larger than 256 MB, more than any CSV file holds)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share csvPath, so the FIFO of the first row has to go before the second can
        // make its file there. On the first pass there is nothing to remove, and the result is
        // ignored.
        QFile::remove(csvPath);
        ASSERT_TRUE(row.make(csvPath));
        TFuelLog log(logPath);
        TCsvImport import;
        EXPECT_TRUE(ReturnsAlone(csvPath, [&] { import = ImportCsvFile(log, csvPath, u'.'); }));
        EXPECT_EQ(import.Problems, (QList<TCsvProblem>{{0, QString::fromUtf8(row.reason)}}));
        EXPECT_EQ(import.Added, 0);
    }
}

} // namespace
