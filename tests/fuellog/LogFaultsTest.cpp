#include "LogFiles.h"
#include "NumberedFillUp.h"
#include "fuellog/TFuelLog.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"
#include "support/TempFolder.h"
#include "support/WriteFaults.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>

#include <functional>

namespace {

using TableRows::PrintTo;
using testing::HasSubstr;

// The log file of every case, in its own folder so that a read-only folder harms no other.
QString LogPath(const TTempFolder& folder) {
    return folder.FilePath(QStringLiteral("log/kdlc.sqlite"));
}

// A real log of many pages, closed, then with its pages after the first two overwritten:
// SQLite still recognises the file but finds its tables damaged.
void MakeDamagedLog(const QString& path) {
    {
        TFuelLog log(path);
        QList<TFillUp> fillUps;
        for (int n = 0; n < 400; ++n)
            fillUps.append(NumberedFillUp(n));
        log.AddAll(fillUps);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 pageSize = SqlValue(path, QStringLiteral("PRAGMA page_size")).toLongLong();
    file.seek(2 * pageSize);
    file.write(QByteArray(file.size() - 2 * pageSize, '\xA5'));
}

struct FaultCase {
    const char* name;
    std::function<void(const QString& path)> make;
    TLogFault fault;
    const char* detail;
};

void ChangeMode(const QString& path, QFile::Permissions permissions) {
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
}

const QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
const QFile::Permissions kReadOnlyFolder = kReadOnly | QFile::ExeOwner | QFile::ExeGroup;

const FaultCase kFaultCases[] = {
    {"a text file", [](const QString& path) { WriteBytes(path, "date,fuel\r\n2026-01-01,40\r\n"); },
     TLogFault::NotADatabase, "not a fuel log"},
    {"another program's database",
     [](const QString& path) { RunSql(path, {QStringLiteral("CREATE TABLE songs (title)")}); },
     TLogFault::NotADatabase, "database of another program"},
    {"a newer version",
     [](const QString& path) {
         TFuelLog(path).Add(NumberedFillUp(0));
         RunSql(path, {QStringLiteral("PRAGMA user_version = 3")});
     },
     TLogFault::NewerVersion, "newer version of the program (layout 3"},
    {"damaged tables", MakeDamagedLog, TLogFault::Corrupt, "damaged"},
    {"a read-only file",
     [](const QString& path) {
         TFuelLog(path).Add(NumberedFillUp(0));
         ChangeMode(path, kReadOnly);
     },
     TLogFault::ReadOnly, "the file is read-only"},
    {"a log in a read-only folder",
     [](const QString& path) {
         TFuelLog(path).Add(NumberedFillUp(0));
         ChangeMode(QFileInfo(path).absolutePath(), kReadOnlyFolder);
     },
     TLogFault::ReadOnly, "the folder may not be written"},
    {"no log yet in a read-only folder",
     [](const QString& path) { ChangeMode(QFileInfo(path).absolutePath(), kReadOnlyFolder); },
     TLogFault::ReadOnly, "the folder may not be written"},
    {"a folder in the file's place", [](const QString& path) { QDir().mkpath(path); },
     TLogFault::CannotOpen, "something other than a file"},
    {"a missing folder",
     [](const QString& path) { QDir(QFileInfo(path).absolutePath()).removeRecursively(); },
     TLogFault::CannotOpen, "folder does not exist"},
};

class LogFaults : public testing::TestWithParam<FaultCase> {};

// Every fault shows as one error naming the file, whether it meets the user when the log is
// opened, read or first written; and the file keeps every byte, with nothing made beside it.
TEST_P(LogFaults, OneClearErrorAndTheFileKeptAsItWas) {
    const FaultCase& row = GetParam();
    TTempFolder folder;
    const QString path = LogPath(folder);
    QDir().mkpath(QFileInfo(path).absolutePath());
    row.make(path);
    const QByteArray before = ReadBytes(path);
    const QStringList namesBefore = FileNames(QFileInfo(path).absolutePath());

    try {
        TFuelLog log(path);
        log.FillUps();
        log.Add(NumberedFillUp(1));
        FAIL() << "no error";
    } catch (const EFuelLogError& error) {
        EXPECT_EQ(error.Fault(), row.fault);
        EXPECT_EQ(error.Path(), path);
        EXPECT_THAT(error.MessageText().toStdString(),
                    HasSubstr("Unable to use the fuel log " + path.toStdString() + ": "));
        EXPECT_THAT(error.Detail().toStdString(), HasSubstr(row.detail));
    }
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(FileNames(QFileInfo(path).absolutePath()), namesBefore);
    // Let the folder go.
    QFile::setPermissions(QFileInfo(path).absolutePath(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(Files, LogFaults, testing::ValuesIn(kFaultCases), RowName());

// A full disk refuses a fill-up but loses none that was recorded, and the log takes new ones
// once there is room again.
TEST(LogOnAFullDisk, LosesNothingRecorded) {
    TSmallDisk disk(512);
    if (!disk.Mounted())
        GTEST_SKIP() << "this process may not mount a small disk";
    const QString path = disk.FilePath(QStringLiteral("kdlc.sqlite"));
    int recorded = 0;
    {
        TFuelLog log(path);
        log.Add(NumberedFillUp(recorded++));
        disk.Fill();
        try {
            for (;; ++recorded)
                log.Add(NumberedFillUp(recorded));
        } catch (const EFuelLogError& error) {
            EXPECT_EQ(error.Fault(), TLogFault::WriteFailed) << error.what();
        }
    }
    QFile::remove(disk.FilePath(QStringLiteral("filler")));
    TFuelLog log(path);
    EXPECT_EQ(log.FillUps().size(), recorded);
    log.Add(NumberedFillUp(recorded));
    EXPECT_EQ(log.FillUps().size(), recorded + 1);
    EXPECT_EQ(SqlValue(path, QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
}

} // namespace
