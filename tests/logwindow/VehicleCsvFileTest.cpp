#include "logwindow/VehicleCsv.h"

#include "fuellog/TFuelLog.h"
#include "toolkit/files/FileLimits.h"

#include "support/QtPrinters.h"
#include "support/TempFolder.h"
#include "support/UnusualFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

namespace {

class VehicleCsvFile : public testing::Test {
protected:
    TFillUp FillUp() const {
        TFillUp f;
        f.Vehicle = QStringLiteral("van");
        f.Date = QDate(2025, 3, 1);
        f.BeginOdometer = {QStringLiteral("100"), 100};
        f.EndOdometer = {QStringLiteral("600"), 600};
        f.Fuel = {QStringLiteral("40"), 40};
        f.PricePerUnit = {QStringLiteral("1.5"), 1.5};
        f.Total = {QStringLiteral("60"), 60};
        return f;
    }

    TTempFolder folder;
    QString logPath = folder.FilePath(QStringLiteral("kdlc.sqlite"));
    QString csvPath = folder.FilePath(QStringLiteral("van.csv"));
};

// The log window's export replaces its own file and nothing beside it, and never writes what
// is no file.
TEST_F(VehicleCsvFile, ExportWritesItsOwnRegularFileOnly) {
    TFuelLog log(logPath);
    log.Add(FillUp());
    WriteBytes(csvPath, "old\n");
    PlaceUserCopies(csvPath);
    ASSERT_TRUE(ExportVehicleCsv(log, QStringLiteral("van"), csvPath, {}));
    EXPECT_NE(ReadBytes(csvPath), "old\n");
    for (const QString& name : UserCopyNames(QStringLiteral("van.csv")))
        EXPECT_TRUE(QFile::exists(folder.FilePath(name))) << name.toStdString();

    ASSERT_TRUE(QFile::remove(csvPath));
    ASSERT_TRUE(MakeFifo(csvPath));
    TWriteResult result;
    EXPECT_TRUE(ReturnsAlone(
        csvPath, [&] { result = ExportVehicleCsv(log, QStringLiteral("van"), csvPath, {}); }));
    EXPECT_EQ(result.Reason, "it is a FIFO, not a file");
    EXPECT_TRUE(QFileInfo::exists(csvPath) && !QFileInfo(csvPath).isFile());
}

// What is no file, or larger than any log's CSV file, is one problem at line 0, found before
// anything is read, and adds nothing.
TEST_F(VehicleCsvFile, ImportRefusesWhatIsNoFileOrTooLarge) {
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
        QFile::remove(csvPath);
        ASSERT_TRUE(row.make(csvPath));
        TFuelLog log(logPath);
        TCsvImport import;
        EXPECT_TRUE(ReturnsAlone(
            csvPath, [&] { import = ImportVehicleCsv(log, QStringLiteral("van"), csvPath); }));
        EXPECT_EQ(import.Problems, (QList<TCsvProblem>{{0, QString::fromUtf8(row.reason)}}));
        EXPECT_EQ(import.Added, 0);
    }
}

} // namespace
