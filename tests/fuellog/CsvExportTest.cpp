#include "fuellog/CsvExport.h"
#include "NumberedFillUp.h"
#include "fuellog/CsvRowWriter.h"
#include "fuellog/LogCsv.h"
#include "fuellog/LubeLoggerCsv.h"
#include "fuellog/TFuelLog.h"

#include "support/QtPrinters.h"
#include "support/TableRows.h"
#include "support/TempFolder.h"
#include "support/WriteFaults.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using TableRows::PrintTo;

// More fill-ups than one batch of the export holds, so that rows go out in several.
constexpr int kFillUps = 6000;

class StreamedExport : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_folder = std::make_unique<TTempFolder>();
        TFuelLog log(s_folder->FilePath(QStringLiteral("kdlc.sqlite")));
        QList<TFillUp> fillUps;
        for (int n = 0; n < kFillUps; ++n)
            fillUps.append(NumberedFillUp(n));
        log.AddAll(fillUps);
    }
    static void TearDownTestSuite() { s_folder.reset(); }

    static QString LogPath() { return s_folder->FilePath(QStringLiteral("kdlc.sqlite")); }

    TTempFolder folder;
    QString csvPath = folder.FilePath(QStringLiteral("fuel.csv"));

private:
    static std::unique_ptr<TTempFolder> s_folder;
};

std::unique_ptr<TTempFolder> StreamedExport::s_folder;

struct FormCase {
    const char* name;
    std::shared_ptr<const TCsvFormat> format;
    const char* vehicle; // empty: every vehicle
};

const FormCase kForms[] = {
    {"ours_with_commas", std::make_shared<TFillUpsCsvFormat>(TCsvOptions{u',', u'.'}), ""},
    {"ours_with_semicolons_of_one_vehicle",
     std::make_shared<TFillUpsCsvFormat>(TCsvOptions{u';', u','}), "car 1"},
    {"lubelogger_of_one_vehicle", std::make_shared<TLubeLoggerCsvFormat>(), "car 2"},
};

class StreamedExportForms : public StreamedExport, public testing::WithParamInterface<FormCase> {};

// Written as the log is read, in batches, the file holds exactly what formatting the whole
// list at once gives, and so does the stream for standard output.
TEST_P(StreamedExportForms, WritesTheBytesOfTheWholeListAtOnce) {
    const TFuelLog log(LogPath());
    const QString vehicle = QString::fromUtf8(GetParam().vehicle);
    const TCsvFormat& format = *GetParam().format;
    const QByteArray whole =
        FormatCsv(vehicle.isEmpty() ? log.FillUps() : log.FillUps(vehicle), format);
    ASSERT_GT(whole.size(), 100 * 1024);

    WriteBytes(csvPath, "old\n");
    ASSERT_TRUE(WriteCsvFile(log, vehicle, format, csvPath));
    EXPECT_EQ(ReadBytes(csvPath), whole);

    QByteArray streamed;
    int batches = 0;
    WriteCsv(log, vehicle, format, [&](QByteArrayView bytes) {
        EXPECT_TRUE(bytes.endsWith("\r\n")) << "a batch ends inside a row";
        streamed += bytes;
        ++batches;
    });
    EXPECT_EQ(streamed, whole);
    EXPECT_GT(batches, 1);
}

INSTANTIATE_TEST_SUITE_P(Forms, StreamedExportForms, testing::ValuesIn(kForms), RowName());

// A write that fails after some batches have gone out (here at a file-size limit, as on a
// full disk) leaves the earlier file whole and no temporary file beside it.
TEST_F(StreamedExport, AWriteThatFailsHalfWayLeavesTheOldFile) {
    const TFuelLog log(LogPath());
    WriteBytes(csvPath, "old\n");
    TWriteResult result;
    {
        TFileSizeLimit limit(100 * 1024);
        ASSERT_TRUE(limit.Active());
        result = WriteCsvFile(log, QString(), TFillUpsCsvFormat({}), csvPath);
    }
    EXPECT_EQ(result.Reason, "the file would grow past the size this process may write");
    EXPECT_EQ(ReadBytes(csvPath), "old\n");
    EXPECT_EQ(FileNames(folder.Path()), QStringList{"fuel.csv"});
}

// Dates are formatted by hand; Qt's ISO form is the reference, years it cannot write
// included.
TEST(CsvRowDates, AreWrittenAsQtWritesThem) {
    const QDate dates[] = {QDate(2026, 2, 14),
                           QDate(1, 1, 1),
                           QDate(999, 12, 31),
                           QDate(9999, 12, 31),
                           QDate(10000, 1, 1),
                           QDate(-1, 6, 1),
                           QDate()};
    for (const QDate& date : dates) {
        QByteArray bytes;
        TCsvRowWriter row(bytes, u',');
        row.Field(date);
        EXPECT_EQ(QString::fromUtf8(bytes), date.toString(Qt::ISODate)) << date.toJulianDay();
    }
}

} // namespace
