/*
 * Checks that replacing a file either succeeds as a whole or leaves the old contents in place with
 * a reason given. The failures are real ones, made with a file-size limit, a full small disk and
 * obstacles at the path. Most tests also compare the folder's listing, because a leftover
 * temporary file would show up there even when the target is intact. The settings file is tested
 * through its own class too, where a failed write arrives as an exception instead of a result.
 */
#include "toolkit/TIniFile.h"
#include "toolkit/TextFiles.h"

#include "support/TableRows.h"
#include "support/TempFolder.h"
#include "support/WriteFaults.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using TableRows::PrintTo;

const QByteArray kOld = "; my settings\n[Position]\nTop=1\n[Settings]\nDecimal=3\n";
// Larger than the 1024-byte limit used below, so writing it must fail partway, and easy to tell
// from the old contents.
const QByteArray kNew = QByteArray(8192, 'n');

class AtomicWrite : public testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(m_folder.IsValid()); }
    QString PathOf(const QString& name) const { return m_folder.FilePath(name); }

    TTempFolder m_folder;
};

TEST_F(AtomicWrite, ReplacesTheWholeFile) {
    const QString path = PathOf("kdlc.ini");
    WriteBytes(path, kOld);
    EXPECT_TRUE(WriteFileAtomically(path, kNew).Ok());
    EXPECT_EQ(ReadBytes(path), kNew);
    EXPECT_EQ(FileNames(m_folder.Path()), QStringList{"kdlc.ini"});
}

// A write cut short (here by a file-size limit, as a full disk would) must not replace the
// file with what was written so far, and must say it failed.
TEST_F(AtomicWrite, ShortWriteLeavesTheFileAndNoTemporaryFile) {
    const QString path = PathOf("kdlc.ini");
    WriteBytes(path, kOld);
    TWriteResult result;
    {
        // The limit covers the whole process, so it lives only in this block and is lifted before
        // the checks.
        TFileSizeLimit limit(1024);
        ASSERT_TRUE(limit.Active());
        result = WriteFileAtomically(path, kNew);
    }
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.Reason.toStdString(), "");
    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_EQ(FileNames(m_folder.Path()), QStringList{"kdlc.ini"});
}

TEST(AtomicWriteOnAFullDisk, FailsSayingTheDiskIsFullAndKeepsTheFile) {
    TSmallDisk disk(64);
    if (!disk.Mounted())
        GTEST_SKIP() << "this process may not mount a small disk";
    const QString path = disk.FilePath("kdlc.ini");
    WriteBytes(path, kOld);
    // Comes after the old file is written, which itself needs space on the disk.
    disk.Fill();
    const TWriteResult result = WriteFileAtomically(path, kNew);
    EXPECT_EQ(result.Reason.toStdString(), "the disk is full");
    EXPECT_EQ(ReadBytes(path), kOld);
    // The filler belongs to the test; any third name would be a leftover of the failed write.
    EXPECT_EQ(FileNames(disk.Path()), (QStringList{"filler", "kdlc.ini"}));
}

TEST_F(AtomicWrite, SettingsWriteOnAShortWriteKeepsEveryLine) {
    const QString path = PathOf("kdlc.ini");
    WriteBytes(path, kOld);
    TIniFile ini(path);
    std::string reason;
    {
        // Exactly the size of the old contents: rewriting them would fit, but the added line with
        // its 300 digits cannot.
        TFileSizeLimit limit(static_cast<rlim_t>(kOld.size()));
        ASSERT_TRUE(limit.Active());
        try {
            ini.WriteString("Position", "Left", QString(300, u'9'));
        } catch (const EIniFileWriteError& e) {
            reason = e.Reason().toStdString();
        }
    }
    // Stays empty if no error was raised, so this also catches a failure that went unreported.
    EXPECT_NE(reason, "");
    EXPECT_EQ(ReadBytes(path), kOld);
}

struct ObstacleRow {
    const char* name;
    // Creates the obstacle at the given path; a plain function pointer is enough because the rows'
    // lambdas capture nothing.
    void (*prepare)(const QString& path);
    const char* reason;
};

class AtomicWriteObstacle : public testing::TestWithParam<ObstacleRow> {};

TEST_P(AtomicWriteObstacle, IsRefusedWithItsReasonAndChangesNothing) {
    TTempFolder folder;
    const QString path = folder.FilePath("kdlc.ini");
    GetParam().prepare(path);
    // Taken after the obstacle is in place, so only changes made by the write itself count.
    const QStringList before = FileNames(folder.Path());
    const TWriteResult result = WriteFileAtomically(path, kNew);
    EXPECT_EQ(result.Reason.toStdString(), GetParam().reason);
    EXPECT_EQ(FileNames(folder.Path()), before);
    // Compared with the new contents, not the old, because two of the rows leave no readable file
    // and ReadBytes then gives its "<missing>" text.
    EXPECT_NE(ReadBytes(path), kNew);
}

INSTANTIATE_TEST_SUITE_P(
    TextFiles, AtomicWriteObstacle,
    testing::ValuesIn(std::vector<ObstacleRow>{
        {"read_only_file",
         [](const QString& path) {
             WriteBytes(path, kOld);
             QFile::setPermissions(path, QFileDevice::ReadOwner);
         },
         "the file is read-only"},
        {"folder_in_its_place", [](const QString& path) { QDir().mkdir(path); },
         "a folder has its name"},
        {"missing_folder",
         [](const QString& path) { QDir(QFileInfo(path).path()).removeRecursively(); },
         "its folder does not exist"},
    }),
    RowName());

TEST_F(AtomicWrite, KeepsModeAndWhereAllowedOwnerAndGroup) {
    const QString path = PathOf("kdlc.ini");
    WriteBytes(path, kOld);
    const QByteArray native = QFile::encodeName(path);
    ASSERT_EQ(chmod(native.constData(), 0640), 0);
    // Giving a file to another user takes root's rights, so owner and group are checked only when
    // the test runs as root.
    const bool privileged = geteuid() == 0;
    if (privileged) {
        ASSERT_EQ(chown(native.constData(), 4321, 4322), 0);
    }
    ASSERT_TRUE(WriteFileAtomically(path, kNew).Ok());
    struct stat info {};
    ASSERT_EQ(stat(native.constData(), &info), 0);
    // The mask drops the file-type bits that st_mode also holds, leaving the permissions to
    // compare.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    if (privileged) {
        EXPECT_EQ(info.st_uid, 4321u);
        EXPECT_EQ(info.st_gid, 4322u);
    }
}

// A write killed between naming its temporary file and renaming it leaves the file behind;
// the next write clears it, but a fresh one may belong to a write still in progress.
TEST_F(AtomicWrite, RemovesOldLeftoversOfInterruptedWrites) {
    const QString path = PathOf("kdlc.ini");
    WriteBytes(path, kOld);
    // Four near misses of one pattern: a six-character ending on the target's name, the same but
    // new, an ending of four characters, and another file's name.
    for (const char* name : {"kdlc.ini.Ab12Cd", "kdlc.ini.fresh1", "kdlc.ini.note", "other.Ab12Cd"})
        WriteBytes(PathOf(name), "x");
    // Dates three of them an hour back and leaves "fresh1" new. Only "kdlc.ini.Ab12Cd" is then
    // both old and of the right form, so it alone may vanish; age without the form is not enough,
    // as the other two show.
    for (const char* name : {"kdlc.ini.Ab12Cd", "kdlc.ini.note", "other.Ab12Cd"}) {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(WriteFileAtomically(path, kNew).Ok());
    EXPECT_EQ(FileNames(m_folder.Path()),
              (QStringList{"kdlc.ini", "kdlc.ini.fresh1", "kdlc.ini.note", "other.Ab12Cd"}));
}

} // namespace
