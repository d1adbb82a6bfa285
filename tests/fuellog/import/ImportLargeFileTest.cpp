// Files larger than the pieces a file is read in (64 kB), and than what a preview keeps: read
// from disk, they give what the same bytes give in memory, and the import adds every row.

#include "ImportTesting.h"
#include "fuellog/TFuelLog.h"
#include "fuellog/import/ImportApply.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>

namespace {

using TableRows::PrintTo;

// The fill-ups of `log` without their Ids, to compare logs filled apart.
QList<TFillUp> WithoutIds(const TFuelLog& log) {
    QList<TFillUp> fillUps = log.FillUps();
    for (TFillUp& fillUp : fillUps)
        fillUp.Id = 0;
    return fillUps;
}

// A log of `count` fill-ups of three vehicles, with notes beyond ASCII and over two lines;
// every number's text reads back as its value.
void FillLog(TFuelLog& log, int count) {
    QList<TFillUp> fillUps;
    for (int n = 0; n < count; ++n) {
        TFillUp f;
        f.Vehicle = QStringLiteral("car %1").arg(n % 3);
        f.Date = QDate(2020, 1, 1).addDays(n / 3);
        f.BeginOdometer = {QString::number(500 * (n / 3)), 500.0 * (n / 3)};
        f.EndOdometer = {QString::number(500 * (n / 3 + 1)), 500.0 * (n / 3 + 1)};
        f.Fuel = {QStringLiteral("%1.5").arg(30 + n % 7), 30.5 + n % 7};
        f.PricePerUnit = {QStringLiteral("1.5"), 1.5};
        f.Total = {QString::number(f.Fuel.Value * 1.5), f.Fuel.Value * 1.5};
        f.Partial = n % 5 == 1;
        f.Note = n % 4 ? QStringLiteral("Zürich €%1, \"quoted\"\nnext line").arg(n) : QString();
        fillUps.append(f);
    }
    log.AddAll(fillUps);
}

// The other tracker's records, one reading each, in no order of date: fill `n` of `count`
// comes on day `n`, at 400 km a day; every 40th row again as a duplicate, every 97th
// refused for its fuel.
QByteArray OneReadingRecords(int count) {
    QByteArray csv =
        "Date,Odometer,FuelConsumed,Cost,FuelEconomy,IsFillToFull,MissedFuelUp,Notes,Tags\r\n";
    for (int i = 0; i < count; ++i) {
        const int n = int(qint64(i) * 7919 % count);
        const QByteArray row = QDate(2020, 1, 1).addDays(n).toString(Qt::ISODate).toUtf8() + ',' +
                               QByteArray::number(1000 + 400 * n) + ',' +
                               (i % 97 == 5 ? "lots" : QByteArray::number(30 + n % 9)) +
                               ",45,,True,False,Grüße €" + QByteArray::number(i) + ",\r\n";
        csv += row;
        if (i % 40 == 7)
            csv += row;
    }
    return csv;
}

QByteArray Utf16LittleEndian(const QByteArray& utf8) {
    const QString text = QString::fromUtf8(utf8);
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
}

struct LargeFileCase {
    const char* name;
    QByteArray (*bytes)(const TFuelLog& log);
};

const LargeFileCase kLargeFiles[] = {
    {"our_own_export", [](const TFuelLog& log) { return FormatFillUpsCsv(log.FillUps(), {}); }},
    {"one_reading_each", [](const TFuelLog&) { return OneReadingRecords(4000); }},
    {"one_reading_each_in_utf16",
     [](const TFuelLog&) { return Utf16LittleEndian(OneReadingRecords(3000)); }},
};

// A log of 3000 fill-ups to export, and a folder for the files.
class LargeFiles : public testing::Test {
protected:
    void SetUp() override { FillLog(source, 3000); }
    // Fill-ups enough that an import adds them in several batches.
    static constexpr int kManyBatches = 9000;

    TImportOptions Options() const {
        TImportOptions options;
        options.DefaultVehicle = QStringLiteral("car 1");
        return options;
    }

    TTempFolder folder;
    TFuelLog source{folder.FilePath(QStringLiteral("source.sqlite"))};
};

class LargeFile : public LargeFiles, public testing::WithParamInterface<LargeFileCase> {};

// The log the rows go into holds some of the first vehicle's fill-ups already: their
// duplicates are skipped, and a fill with one reading may begin at one of them.
TEST_P(LargeFile, FromDiskGivesWhatItsBytesGiveAndAddsEveryRow) {
    const QByteArray bytes = GetParam().bytes(source);
    ASSERT_GT(bytes.size(), 3 * 64 * 1024);
    const QString path = folder.Write(QStringLiteral("large.csv"), bytes);
    TFuelLog fromDisk(folder.FilePath(QStringLiteral("disk.sqlite")));
    TFuelLog fromBytes(folder.FilePath(QStringLiteral("bytes.sqlite")));
    const QList<TFillUp> some = source.FillUps(QStringLiteral("car 1")).mid(0, 200);
    fromDisk.AddAll(some);
    fromBytes.AddAll(some);

    const TImportPreview disk =
        PreviewImport(ReadImportFile(path), ImportTargetOf(fromDisk), Options());
    const TImportPreview memory = PreviewOf(bytes, Options(), ImportTargetOf(fromBytes));
    ASSERT_TRUE(disk.Ready()) << (disk.Refusal ? disk.Refusal->Reason.toStdString() : "");
    EXPECT_EQ(RowTexts(disk), RowTexts(memory));
    EXPECT_EQ(disk.Rows.size(), kImportRowsKept);
    EXPECT_EQ(disk.RowCount, memory.RowCount);
    EXPECT_EQ(disk.Refused, memory.Refused);
    EXPECT_EQ(disk.RefusedCount, memory.RefusedCount);
    EXPECT_EQ(disk.DuplicateLines, memory.DuplicateLines);
    EXPECT_EQ(disk.DuplicateCount, memory.DuplicateCount);
    ASSERT_EQ(disk.Vehicles.size(), memory.Vehicles.size());
    for (qsizetype i = 0; i < disk.Vehicles.size(); ++i)
        EXPECT_EQ(disk.Vehicles[i].Rows, memory.Vehicles[i].Rows);

    EXPECT_EQ(ApplyImport(fromDisk, disk).Ids.size(), disk.RowCount);
    EXPECT_EQ(ApplyImport(fromBytes, memory).Ids.size(), memory.RowCount);
    EXPECT_EQ(WithoutIds(fromDisk), WithoutIds(fromBytes));
    EXPECT_EQ(fromDisk.FillUps().size(), some.size() + disk.RowCount);
}

INSTANTIATE_TEST_SUITE_P(Files, LargeFile, testing::ValuesIn(kLargeFiles), RowName());

// The first piece ends inside a character, so the decoding of the pieces is what is
// looked at, not only whole characters.
TEST_F(LargeFiles, APieceMayEndInsideACharacter) {
    const QByteArray bytes = OneReadingRecords(4000);
    qsizetype inside = 0;
    while ((uchar(bytes[inside]) & 0xC0) != 0x80)
        ++inside;
    const QByteArray shifted = QByteArray(64 * 1024 - inside, '\n') + bytes;
    ASSERT_EQ(uchar(shifted[64 * 1024]) & 0xC0, 0x80);
    const QString path = folder.Write(QStringLiteral("shifted.csv"), shifted);
    EXPECT_EQ(RowTexts(PreviewImport(ReadImportFile(path), {}, Options())),
              RowTexts(PreviewOf(shifted, Options())));
}

// Our own export with duplicate rows and bad rows after it: the preview keeps the first of
// each and counts them all; the import adds every row, as the log they came from holds them.
TEST_F(LargeFiles, ThePreviewKeepsTheFirstRowsAndTheImportAddsThemAll) {
    const QList<TFillUp> logged = source.FillUps();
    const QByteArray exported = FormatFillUpsCsv(logged, {});
    QByteArray again = FormatFillUpsCsv(logged.mid(0, 1200), {});
    again.remove(0, again.indexOf('\n') + 1);
    const int firstDuplicate = int(exported.count('\n')) + 1;
    const int firstRefused = firstDuplicate + int(again.count('\n'));
    QByteArray csv = exported + again;
    for (int i = 0; i < 1500; ++i)
        csv += "car 1,2026-01-01,1,2,lots,1.5,3,no,no,\r\n";
    const QString path = folder.Write(QStringLiteral("log.csv"), csv);

    const TImportPreview preview = PreviewImport(ReadImportFile(path), {}, {});
    EXPECT_EQ(preview.RowCount, 3000);
    ASSERT_EQ(preview.Rows.size(), kImportRowsKept);
    for (qsizetype i = 0; i < kImportRowsKept; ++i)
        EXPECT_EQ(RowText(preview.Rows[i].FillUp), RowText(logged[i]));
    EXPECT_EQ(preview.DuplicateCount, 1200);
    ASSERT_EQ(preview.DuplicateLines.size(), kImportLinesKept);
    EXPECT_EQ(preview.DuplicateLines.first(), firstDuplicate);
    EXPECT_EQ(preview.RefusedCount, 1500);
    ASSERT_EQ(preview.Refused.size(), kImportLinesKept);
    EXPECT_EQ(preview.Refused.last().Line, firstRefused + kImportLinesKept - 1);

    QList<int> refused;
    EXPECT_FALSE(VisitRefusedRows(
        preview, [&](const TCsvProblem& problem) { refused.append(problem.Line); }));
    ASSERT_EQ(refused.size(), 1500);
    EXPECT_EQ(refused.first(), firstRefused);
    EXPECT_EQ(refused.last(), firstRefused + 1499);

    TFuelLog copy(folder.FilePath(QStringLiteral("copy.sqlite")));
    int handed = 0;
    const TImportApplied applied = ApplyImport(copy, preview, [&](const TFillUp& added) {
        EXPECT_EQ(added.Id, applied.Ids.value(handed));
        ++handed;
    });
    EXPECT_EQ(applied.Ids.size(), 3000);
    EXPECT_EQ(handed, 3000);
    EXPECT_EQ(WithoutIds(copy), WithoutIds(source));
}

struct ChangeCase {
    const char* name;
    void (*change)(const QString& path);
    const char* reason;
};

const ChangeCase kChanges[] = {
    {"a byte changed",
     [](const QString& path) {
         QByteArray bytes = ReadBytes(path);
         char& byte = bytes[bytes.size() - 100];
         byte = byte == '1' ? '2' : '1';
         WriteBytes(path, bytes);
     },
     "the file cannot be read (it changed while it was imported)"},
    {"rows added",
     [](const QString& path) { WriteBytes(path, ReadBytes(path) + ReadBytes(path).right(300)); },
     "the file cannot be read (it changed while it was imported)"},
    {"removed", [](const QString& path) { QFile::remove(path); },
     "the file cannot be read (it does not exist)"},
};

class ChangedFile : public LargeFiles, public testing::WithParamInterface<ChangeCase> {};

// The import reads the file again: one that is no longer what the preview showed adds
// nothing, and a new preview of it is refused the same way.
TEST_P(ChangedFile, BeforeTheImportAddsNothing) {
    const QString path =
        folder.Write(QStringLiteral("log.csv"), FormatFillUpsCsv(source.FillUps(), {}));
    const TImportSource file = ReadImportFile(path);
    TFuelLog target(folder.FilePath(QStringLiteral("target.sqlite")));
    const TImportPreview preview = PreviewImport(file, ImportTargetOf(target), {});
    ASSERT_EQ(preview.RowCount, 3000);
    GetParam().change(path);

    const TImportApplied applied = ApplyImport(target, preview);
    ASSERT_TRUE(applied.Refusal);
    EXPECT_EQ(*applied.Refusal, (TCsvProblem{0, GetParam().reason}));
    EXPECT_TRUE(applied.Ids.isEmpty());
    EXPECT_FALSE(QFile::exists(target.Path())) << "the log was made";
    const TImportPreview again = PreviewImport(file, ImportTargetOf(target), {});
    EXPECT_EQ(again.Refusal, applied.Refusal);
}

// A file changed between the preview and its last batch: the batches added before the change
// was found go with the rest, and the log is as it was.
TEST_P(ChangedFile, AfterTheFirstBatchesLeavesTheLogAsItWas) {
    TFuelLog many(folder.FilePath(QStringLiteral("many.sqlite")));
    FillLog(many, kManyBatches);
    const QString path =
        folder.Write(QStringLiteral("log.csv"), FormatFillUpsCsv(many.FillUps(), {}));
    TFuelLog target(folder.FilePath(QStringLiteral("target.sqlite")));
    target.AddVehicle(QStringLiteral("car 1"));
    const TImportPreview preview = PreviewImport(ReadImportFile(path), ImportTargetOf(target), {});
    ASSERT_EQ(preview.RowCount, kManyBatches);
    GetParam().change(path);

    const TImportApplied applied = ApplyImport(target, preview);
    ASSERT_TRUE(applied.Refusal);
    EXPECT_TRUE(applied.Ids.isEmpty());
    EXPECT_TRUE(target.FillUps().isEmpty());
    EXPECT_EQ(target.Vehicles(), QStringList({"car 1"}));
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedFile, testing::ValuesIn(kChanges), RowName());

// Several batches add what one would: every row, in order, with the totals of the source.
TEST_F(LargeFiles, AnImportOfManyBatchesAddsEveryRowOnce) {
    TFuelLog many(folder.FilePath(QStringLiteral("many.sqlite")));
    FillLog(many, kManyBatches);
    const QString path =
        folder.Write(QStringLiteral("log.csv"), FormatFillUpsCsv(many.FillUps(), {}));
    TFuelLog target(folder.FilePath(QStringLiteral("target.sqlite")));
    const TImportApplied applied =
        ApplyImport(target, PreviewImport(ReadImportFile(path), ImportTargetOf(target), {}));
    ASSERT_FALSE(applied.Refusal);
    EXPECT_EQ(applied.Ids.size(), kManyBatches);
    EXPECT_EQ(WithoutIds(target), WithoutIds(many));
    for (const QString& vehicle : many.Vehicles())
        EXPECT_EQ(target.Totals(vehicle).All.Distance, many.Totals(vehicle).All.Distance);
}

} // namespace
