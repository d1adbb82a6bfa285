/*
 * Exports one vehicle from a real log to a CSV path that first holds an ordinary file among
 * neighbours and then a FIFO. The first export must replace the old content and leave the
 * neighbours; the second must return by itself with a reason and leave the FIFO in place.
 */
#include "logwindow/VehicleCsv.h"

#include "fuellog/TFuelLog.h"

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
    // Both paths are built from `folder`, so it must be declared before them.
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

    // A FIFO cannot be created where a file already exists.
    ASSERT_TRUE(QFile::remove(csvPath));
    ASSERT_TRUE(MakeFifo(csvPath));
    TWriteResult result;
    // Opening a FIFO for writing normally blocks until something reads it, so the export runs
    // under a helper that tells whether it returned unaided.
    EXPECT_TRUE(ReturnsAlone(
        csvPath, [&] { result = ExportVehicleCsv(log, QStringLiteral("van"), csvPath, {}); }));
    EXPECT_EQ(result.Reason, "it is a FIFO, not a file");
    EXPECT_TRUE(QFileInfo::exists(csvPath) && !QFileInfo(csvPath).isFile());
}

} // namespace
