/*
 * Checks that only regular files up to a given size are read, links being followed, and that a
 * refusal says why and hands out no bytes. Each table row has a function that puts something at a
 * path in a temporary folder; the test then reads that path and compares the reason. FIFOs have
 * their own test because a wrong read would hang, and a last test checks how the limit is worded.
 */
#include "toolkit/files/FileLimits.h"
#include "toolkit/files/TextFiles.h"

#include "support/TableRows.h"
#include "support/TempFolder.h"
#include "support/UnusualFiles.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

namespace {

using TableRows::PrintTo;

// The limit is inclusive: 1000 bytes are read, 1001 are refused. Both fields appear in the message
// below.
constexpr TReadLimit kSmallLimit{1000, "test"};
constexpr const char* kTooLarge = "it is larger than 1000 bytes, more than any test file holds";

struct ReadRow {
    const char* name;
    // What stands at `path` (in a temporary folder) before it is read; false to skip.
    bool (*prepare)(const QString& path);
    const char* reason;  // empty: the read succeeds
    // Left at -1 where the size cannot be known beforehand, as for /proc/self/stat.
    qsizetype size = -1; // on success: the size read, when known
};

class BoundedRead : public testing::TestWithParam<ReadRow> {};

TEST_P(BoundedRead, ReadsARegularFileWithinItsLimitAndRefusesTheRest) {
    TTempFolder folder;
    const QString path = folder.FilePath("file");
    if (!GetParam().prepare(path))
        GTEST_SKIP() << "this process may not make that";
    const TReadResult read = ReadFileBounded(path, kSmallLimit);
    EXPECT_EQ(read.Reason.toStdString(), GetParam().reason);
    if (read.Ok() && GetParam().size >= 0) {
        EXPECT_EQ(read.Bytes.size(), GetParam().size);
    }
    if (!read.Ok()) {
        // What was read before the limit was passed must not be handed out as if it were the whole
        // file.
        EXPECT_TRUE(read.Bytes.isEmpty());
    }
}

// Returns true so that it can serve as the result of a row's prepare function.
bool Write(const QString& path, qsizetype size) {
    WriteBytes(path, QByteArray(size, 'x'));
    return true;
}

INSTANTIATE_TEST_SUITE_P(
    TextFiles, BoundedRead,
    testing::ValuesIn(std::vector<ReadRow>{
        {"empty_file", [](const QString& path) { return Write(path, 0); }, "", 0},
        {"at_the_limit", [](const QString& path) { return Write(path, 1000); }, "", 1000},
        {"one_byte_past_the_limit", [](const QString& path) { return MakeSparseFile(path, 1001); },
         kTooLarge},
        {"missing", [](const QString&) { return true; }, "it does not exist"},
        {"folder", [](const QString& path) { return QDir().mkdir(path); },
         "it is a folder, not a file"},
        {"socket", MakeSocketFile, "it is a socket, not a file"},
        {"device_that_never_ends",
         [](const QString& path) { return QFile::link("/dev/zero", path); },
         "it is a device, not a file"},
        {"no_permission",
         [](const QString& path) {
             // Permission bits do not stop root from reading, so for root this gives false and the
             // row is skipped.
             return Write(path, 10) && QFile::setPermissions(path, {}) && geteuid() != 0;
         },
         "this user may not read it (no permission)"},
        // Such files say they are empty and hold more: only reading shows how much.
        {"proc_file_past_the_limit",
         [](const QString& path) { return QFile::link("/proc/self/maps", path); }, kTooLarge},
        {"proc_file_within_the_limit",
         [](const QString& path) { return QFile::link("/proc/self/stat", path); }, ""},
    }),
    RowName());

// Opening a FIFO that nothing writes would wait for a writer for ever.
TEST(BoundedReadOfAFifo, ReturnsAtOnceRefusingIt) {
    TTempFolder folder;
    const QString fifo = folder.FilePath("fifo");
    ASSERT_TRUE(MakeFifo(fifo));
    // The link must be refused for what it leads to, with the same reason as the FIFO itself.
    ASSERT_TRUE(QFile::link(fifo, folder.FilePath("link")));
    for (const char* name : {"fifo", "link"}) {
        SCOPED_TRACE(name);
        // Made anew for each name, so a reason left from the first read cannot satisfy the second
        // check.
        TReadResult read;
        EXPECT_TRUE(ReturnsAlone(
            fifo, [&] { read = ReadFileBounded(folder.FilePath(name), kSmallLimit); }));
        EXPECT_EQ(read.Reason.toStdString(), "it is a FIFO, not a file");
    }
}

TEST(BoundedReadLimits, NameTheirSizeAndKind) {
    TTempFolder folder;
    const QString path = folder.FilePath("kdlc.ini");
    ASSERT_TRUE(MakeSparseFile(path, kSettingsFileLimit.Bytes + 1));
    EXPECT_EQ(ReadFileBounded(path, kSettingsFileLimit).Reason.toStdString(),
              "it is larger than 16 MB, more than any settings file holds");
    ASSERT_TRUE(MakeSparseFile(path, 4096 + 1));
    // The message gives the limit, not the file's size: 4096 / 1024 = 4 kB for a file of 4097
    // bytes.
    EXPECT_EQ(ReadFileBounded(path, {4096, "PO"}).Reason.toStdString(),
              "it is larger than 4 kB, more than any PO file holds");
}

} // namespace
