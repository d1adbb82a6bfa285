#include "LogFiles.h"
#include "NumberedFillUp.h"
#include "fuellog/BackgroundCheck.h"
#include "fuellog/LogConnection.h"
#include "fuellog/LogOpening.h"
#include "fuellog/TFuelLog.h"
#include "support/HeldLog.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"
#include "support/TempFolder.h"
#include "support/WriteFaults.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlError>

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
         RunSql(path, {QStringLiteral("PRAGMA user_version = 6")});
     },
     TLogFault::NewerVersion,
     "newer version of the program (layout 6; this version reads up to 5)"},
    {"a layout number no version writes",
     [](const QString& path) {
         TFuelLog(path).Add(NumberedFillUp(0));
         RunSql(path, {QStringLiteral("PRAGMA user_version = -1")});
     },
     TLogFault::Corrupt, "damaged (layout -1 is none the program has written)"},
    {"damaged tables", MakeDamagedLog, TLogFault::Corrupt, "damaged"},
    {"a row that breaks its table's rules",
     [](const QString& path) {
         TFuelLog(path).Add(NumberedFillUp(0));
         RunSql(path, {QStringLiteral("PRAGMA ignore_check_constraints = ON"),
                       QStringLiteral("UPDATE fillups SET partial = 5")});
     },
     TLogFault::Corrupt, "the file is damaged (CHECK constraint failed in fillups)"},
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
            EXPECT_EQ(error.Detail(), "the disk is full") << error.what();
        }
    }
    QFile::remove(disk.FilePath(QStringLiteral("filler")));
    TFuelLog log(path);
    EXPECT_EQ(log.FillUps().size(), recorded);
    log.Add(NumberedFillUp(recorded));
    EXPECT_EQ(log.FillUps().size(), recorded + 1);
    EXPECT_EQ(SqlValue(path, QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
}

// A log closed on a roomy disk that has filled up since: opening it must make its -shm file,
// which cannot grow, and SQLite calls that a "disk I/O error". The user hears the same as when
// the log itself or its write-ahead log cannot grow.
TEST(LogOnAFullDisk, SaysTheDiskIsFullWhenTheSharedMemoryFileCannotGrow) {
    TSmallDisk disk(512);
    if (!disk.Mounted())
        GTEST_SKIP() << "this process may not mount a small disk";
    const QString path = disk.FilePath(QStringLiteral("kdlc.sqlite"));
    TFuelLog(path).Add(NumberedFillUp(0));
    ASSERT_FALSE(QFile::exists(path + QStringLiteral("-shm"))) << "the log was closed";
    disk.Fill();
    try {
        TFuelLog log(path);
        log.FillUps();
        log.Add(NumberedFillUp(1));
        FAIL() << "no error";
    } catch (const EFuelLogError& error) {
        EXPECT_EQ(error.Fault(), TLogFault::WriteFailed);
        EXPECT_EQ(error.Detail(), "the disk is full") << error.what();
    }
    QFile::remove(disk.FilePath(QStringLiteral("filler")));
    EXPECT_EQ(TFuelLog(path).FillUps().size(), 1);
}

// --- A log another program holds -----------------------------------------------------------

// The log is used on the user-interface thread: a writer waits for another only briefly.
TEST(LogConnection, WaitsForAnotherWriterATenthOfASecondAtMost) {
    TTempFolder folder;
    const TLogConnection connection(folder.FilePath(QStringLiteral("kdlc.sqlite")));
    const int waited = connection.Value(QStringLiteral("PRAGMA busy_timeout")).toInt();
    EXPECT_GT(waited, 0) << "a second writer at the same moment is waited for";
    EXPECT_LE(waited, 100);
}

struct ChangeCase {
    const char* name;
    std::function<void(TFuelLog& log, const QList<TFillUp>& recorded)> change;
};

const ChangeCase kChangeCases[] = {
    {"Add", [](TFuelLog& log, const auto&) { log.Add(NumberedFillUp(7)); }},
    {"AddAll",
     [](TFuelLog& log, const auto&) {
         log.AddAll({NumberedFillUp(7), NumberedFillUp(8)});
     }},
    {"AddVehicle", [](TFuelLog& log, const auto&) { log.AddVehicle(QStringLiteral("Van")); }},
    {"SetNote",
     [](TFuelLog& log, const auto& recorded) {
         log.SetNote(recorded[0].Id, QStringLiteral("edited"));
     }},
    {"SetMissed", [](TFuelLog& log, const auto& recorded) { log.SetMissed(recorded[0].Id, true); }},
    {"RemoveAll",
     [](TFuelLog& log, const auto& recorded) {
         log.RemoveAll({recorded[0].Id, recorded[1].Id});
     }},
    {"RestoreAll",
     [](TFuelLog& log, const auto& recorded) {
         TFillUp again = recorded[0];
         again.Note = QStringLiteral("restored");
         log.RestoreAll({again});
     }},
};

class LogInUse : public testing::TestWithParam<ChangeCase> {};

// Another program's write transaction: every change is refused at once, naming the file and
// why, having written nothing; the log is still read (write-ahead logging keeps readers apart
// from the writer); and the same change goes through once the other program lets go.
TEST_P(LogInUse, RefusesEveryChangeUntilTheOtherProgramLetsGo) {
    TTempFolder folder;
    const QString path = folder.FilePath(QStringLiteral("kdlc.sqlite"));
    TFuelLog log(path);
    log.AddAll({NumberedFillUp(0), NumberedFillUp(1), NumberedFillUp(2)});
    const QList<TFillUp> recorded = log.FillUps();
    const QStringList vehicles = log.Vehicles();

    THeldLog other(path);
    ASSERT_TRUE(other.Held());
    try {
        GetParam().change(log, recorded);
        FAIL() << "no error";
    } catch (const EFuelLogError& error) {
        EXPECT_EQ(error.Fault(), TLogFault::InUse);
        EXPECT_EQ(error.MessageText(),
                  "Unable to use the fuel log " + path + ": in use by another program.");
    }
    EXPECT_EQ(log.FillUps(), recorded);
    EXPECT_EQ(log.Vehicles(), vehicles);

    other.Release();
    GetParam().change(log, recorded);
    EXPECT_NE(std::pair(log.FillUps(), log.Vehicles()), std::pair(recorded, vehicles));
}

INSTANTIATE_TEST_SUITE_P(Changes, LogInUse, testing::ValuesIn(kChangeCases), RowName());

// Qt's SQLite driver hands on SQLite's extended result codes; each must mean what its primary
// code means (SQLITE_BUSY 5, SQLITE_IOERR 10 with SHMSIZE 4874 and WRITE 778, SQLITE_CORRUPT 11
// with CORRUPT_INDEX 779, SQLITE_READONLY 8 with READONLY_DBMOVED 1032, SQLITE_FULL 13,
// SQLITE_NOTADB 26, SQLITE_CONSTRAINT 19 with CONSTRAINT_UNIQUE 2067).
TEST(LogConnection, ReadsTheFaultFromPrimaryAndExtendedResultCodes) {
    struct CodeCase {
        const char* code;
        TLogFault fault;
        const char* detail;
    };
    const CodeCase cases[] = {
        {"5", TLogFault::InUse, "in use by another program"},
        {"13", TLogFault::WriteFailed, "the disk is full"},
        {"10", TLogFault::WriteFailed, "could not be read or written (said)"},
        {"4874", TLogFault::WriteFailed, "could not be read or written (said)"},
        {"778", TLogFault::WriteFailed, "could not be read or written (said)"},
        {"11", TLogFault::Corrupt, "damaged"},
        {"779", TLogFault::Corrupt, "damaged"},
        {"8", TLogFault::ReadOnly, "may not be written"},
        {"1032", TLogFault::ReadOnly, "may not be written"},
        {"26", TLogFault::NotADatabase, "not a fuel log"},
        {"2067", TLogFault::BadValue, "said"},
    };
    TTempFolder folder;
    const TLogConnection connection(folder.FilePath(QStringLiteral("kdlc.sqlite")));
    for (const CodeCase& row : cases) {
        SCOPED_TRACE(row.code);
        const EFuelLogError error =
            connection.ErrorOf(QSqlError(QStringLiteral("driver"), QStringLiteral("said"),
                                         QSqlError::StatementError, QString::fromLatin1(row.code)),
                               TLogFault::BadValue);
        EXPECT_EQ(error.Fault(), row.fault);
        EXPECT_THAT(error.Detail().toStdString(), HasSubstr(row.detail));
    }
}

// A large log is checked while it is in use: what the check finds is what the check at
// opening would have found, and closing the log stops a check still running.
TEST(BackgroundCheck, FindsWhatTheCheckAtOpeningFinds) {
    TTempFolder folder;
    const QString damaged = folder.FilePath(QStringLiteral("damaged.sqlite"));
    MakeDamagedLog(damaged);
    const QString intact = folder.FilePath(QStringLiteral("intact.sqlite"));
    TFuelLog(intact).Add(NumberedFillUp(1));
    for (const auto& [path, damage] : {std::pair(damaged, true), std::pair(intact, false)}) {
        SCOPED_TRACE(path.toStdString());
        TBackgroundCheck check(path, std::chrono::milliseconds(0));
        check.Wait();
        EXPECT_EQ(check.Damage().has_value(), damage);
    }
}

// Notes of a megabyte make a log past the size checked at opening in a few fill-ups.
TEST(BackgroundCheck, ALargeLogOpensAndWorksWhileItIsChecked) {
    TTempFolder folder;
    const QString path = folder.FilePath(QStringLiteral("kdlc.sqlite"));
    QList<TFillUp> fillUps;
    for (int n = 0; n * 1024 * 1024 <= kCheckedAtOpeningBytes; ++n) {
        fillUps.append(NumberedFillUp(n));
        fillUps.last().Note = QString(1024 * 1024, QChar(u'a' + n % 26));
    }
    TFuelLog(path).AddAll(fillUps);
    ASSERT_FALSE(IsCheckedAtOpening(path));
    for (int started = 0; started < 3; ++started) // stopped at once, mid-check or before
        TBackgroundCheck(path, std::chrono::milliseconds(started));
    for (int opening = 0; opening < 3; ++opening) { // closed before its check starts
        TFuelLog log(path);
        EXPECT_EQ(log.Totals(QStringLiteral("car 1")).FillUps,
                  log.FillUps(QStringLiteral("car 1")).size());
    }
    TFuelLog log(path);
    log.Add(NumberedFillUp(99));
    EXPECT_EQ(log.FillUps().size(), fillUps.size() + 1);
}

} // namespace
