#include "toolkit/files/TIniFile.h"
#include "toolkit/files/TextFiles.h"

#include "support/TableRows.h"
#include "support/TempFolder.h"
#include "support/UnusualFiles.h"
#include "support/WriteFaults.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using TableRows::PrintTo;

const QByteArray kOld = "; my settings\n[Position]\nTop=1\n[Settings]\nDecimal=3\n";
const QByteArray kNew = QByteArray(8192, 'n');

class AtomicWrite : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.IsValid()); }
    QString PathOf(const QString& name) const { return m_folder.FilePath(name); }

    TTempFolder m_folder;
};

// Every entry of `folder` (files, links, FIFOs, folders...), each as "name type size", sorted:
// what a refused write must leave exactly as it was. Never opens an entry.
QStringList FolderState(const QString& folder) {
    QStringList state;
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& name : QDir(folder).entryList(all)) {
        struct stat info {};
        lstat(QFile::encodeName(QDir(folder).filePath(name)).constData(), &info);
        state += QStringLiteral("%1 %2 %3").arg(name).arg(info.st_mode & S_IFMT).arg(info.st_size);
    }
    state.sort();
    return state;
}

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
    disk.Fill();
    const TWriteResult result = WriteFileAtomically(path, kNew);
    EXPECT_EQ(result.Reason.toStdString(), "the disk is full");
    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_EQ(FileNames(disk.Path()), (QStringList{"filler", "kdlc.ini"}));
}

TEST_F(AtomicWrite, SettingsWriteOnAShortWriteKeepsEveryLine) {
    const QString path = PathOf("kdlc.ini");
    WriteBytes(path, kOld);
    TIniFile ini(path);
    std::string reason;
    {
        TFileSizeLimit limit(static_cast<rlim_t>(kOld.size()));
        ASSERT_TRUE(limit.Active());
        try {
            ini.WriteString("Position", "Left", QString(300, u'9'));
        } catch (const EIniFileWriteError& e) {
            reason = e.Reason().toStdString();
        }
    }
    EXPECT_NE(reason, "");
    EXPECT_EQ(ReadBytes(path), kOld);
}

struct ObstacleRow {
    const char* name;
    // Puts the obstacle at `path`; false where this process may not.
    bool (*prepare)(const QString& path);
    const char* reason;
};

class AtomicWriteObstacle : public testing::TestWithParam<ObstacleRow> {};

// Nothing but a regular file is ever replaced, whatever stands in its place (a system's
// /dev/null once became a regular file this way), and nothing in the folder changes.
TEST_P(AtomicWriteObstacle, IsRefusedWithItsReasonAndChangesNothing) {
    TTempFolder folder;
    const QString path = folder.FilePath("kdlc.ini");
    if (!GetParam().prepare(path))
        GTEST_SKIP() << "this process may not make that";
    const QStringList before = FolderState(folder.Path());
    const TWriteResult result = WriteFileAtomically(path, kNew);
    EXPECT_EQ(result.Reason.toStdString(), GetParam().reason);
    EXPECT_EQ(FolderState(folder.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    TextFiles, AtomicWriteObstacle,
    testing::ValuesIn(std::vector<ObstacleRow>{
        {"read_only_file",
         [](const QString& path) {
             WriteBytes(path, kOld);
             return QFile::setPermissions(path, QFileDevice::ReadOwner);
         },
         "the file is read-only"},
        {"folder_in_its_place", [](const QString& path) { return QDir().mkdir(path); },
         "a folder has its name"},
        {"missing_folder",
         [](const QString& path) { return QDir(QFileInfo(path).path()).removeRecursively(); },
         "its folder does not exist"},
        {"fifo", MakeFifo, "it is a FIFO, not a file"},
        {"socket", MakeSocketFile, "it is a socket, not a file"},
        {"character_device", MakeCharDevice, "it is a device, not a file"},
        {"link_to_a_fifo",
         [](const QString& path) {
             return MakeFifo(path + ".fifo") && QFile::link(path + ".fifo", path);
         },
         "it is a FIFO, not a file"},
        {"link_to_a_folder",
         [](const QString& path) {
             return QDir().mkdir(path + ".d") && QFile::link(path + ".d", path);
         },
         "a folder has its name"},
    }),
    RowName());

// A write through a symbolic link replaces the file at the end of its chain, in that file's
// folder, and every link stays a link; a link to a file not there yet creates that file.
TEST_F(AtomicWrite, WritesThroughSymbolicLinksToWhereTheyLead) {
    const QString real = PathOf("store/kdlc.ini");
    WriteBytes(real, kOld);
    ASSERT_EQ(symlink("store/kdlc.ini", QFile::encodeName(PathOf("middle.ini")).constData()), 0);
    ASSERT_TRUE(QFile::link(PathOf("middle.ini"), PathOf("kdlc.ini")));
    ASSERT_TRUE(WriteFileAtomically(PathOf("kdlc.ini"), kNew).Ok());
    EXPECT_EQ(ReadBytes(real), kNew);
    EXPECT_TRUE(QFileInfo(PathOf("kdlc.ini")).isSymLink());
    EXPECT_TRUE(QFileInfo(PathOf("middle.ini")).isSymLink());
    EXPECT_EQ(FileNames(PathOf("store")), QStringList{"kdlc.ini"});

    ASSERT_TRUE(QFile::link(PathOf("store/new.ini"), PathOf("new.ini")));
    ASSERT_TRUE(WriteFileAtomically(PathOf("new.ini"), kNew).Ok());
    EXPECT_EQ(ReadBytes(PathOf("store/new.ini")), kNew);
    EXPECT_TRUE(QFileInfo(PathOf("new.ini")).isSymLink());
}

TEST_F(AtomicWrite, KeepsModeAndWhereAllowedOwnerAndGroup) {
    const QString path = PathOf("kdlc.ini");
    WriteBytes(path, kOld);
    const QByteArray native = QFile::encodeName(path);
    ASSERT_EQ(chmod(native.constData(), 0640), 0);
    const bool privileged = geteuid() == 0;
    if (privileged) {
        ASSERT_EQ(chown(native.constData(), 4321, 4322), 0);
    }
    ASSERT_TRUE(WriteFileAtomically(path, kNew).Ok());
    struct stat info {};
    ASSERT_EQ(stat(native.constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    if (privileged) {
        EXPECT_EQ(info.st_uid, 4321u);
        EXPECT_EQ(info.st_gid, 4322u);
    }
}

// A write killed before its rename leaves its temporary file behind, which the next write
// removes once it is old. Nothing else goes: no copy a user keeps beside the file, however
// old and whatever its name, no file of another target, nor a fresh temporary file, which
// may belong to a write still in progress.
TEST_F(AtomicWrite, RemovesOnlyItsOwnOldLeftovers) {
    const QString path = PathOf("kdlc.ini");
    WriteBytes(path, kOld);
    PlaceUserCopies(path);
    const auto place = [&](const QString& name, int age) {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-age),
                                     QFileDevice::FileModificationTime));
    };
    place(".kdlc.ini.kdlc-tmp.4242.Ab12Cd9z", 3600); // an interrupted write's: goes
    const QStringList kept{".kdlc.ini.kdlc-tmp.4242.fresh123", ".kdlc.ini.kdlc-tmp.4242.Ab12Cd",
                           ".kdlc.ini.kdlc-tmp.x42.Ab12Cd9z",  ".kdlc.ini.kdlc-tmp..Ab12Cd9z",
                           "kdlc.ini.kdlc-tmp.4242.Ab12Cd9z",  ".other.kdlc-tmp.4242.Ab12Cd9z"};
    for (const QString& name : kept)
        place(name, name.contains(u"fresh") ? 0 : 3600);
    ASSERT_TRUE(WriteFileAtomically(path, kNew).Ok());
    QStringList expected = UserCopyNames("kdlc.ini") + kept + QStringList{"kdlc.ini"};
    expected.sort();
    QStringList names = FileNames(m_folder.Path());
    names.sort();
    EXPECT_EQ(names, expected);
}

} // namespace
