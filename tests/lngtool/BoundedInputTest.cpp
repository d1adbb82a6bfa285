#include "toolkit/files/FileLimits.h"

#include "support/TableRows.h"
#include "support/TempFolder.h"
#include "support/UnusualFiles.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

using TableRows::PrintTo;

// kdlc-lng started as a translator starts it, on inputs that once made it read without end
// (a device), wait for ever (a FIFO with no writer) or take in a file of any size. Each is
// refused at once, naming the reason; a run has a deadline, so a fault fails the test
// instead of hanging it or filling the memory.
struct InputRow {
    const char* name;
    const char* command;
    const char* file; // in the working folder, or an absolute path read only
    // Makes `file` at `path`; nullptr when it is there already.
    bool (*make)(const QString& path);
    const char* error;
};

class KdlcLngInput : public testing::TestWithParam<InputRow> {};

TEST_P(KdlcLngInput, IsRefusedAtOnceNamingWhy) {
    const InputRow& row = GetParam();
    TTempFolder folder;
    if (row.make != nullptr) {
        ASSERT_TRUE(row.make(folder.FilePath(row.file)));
    }
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    tool.setProcessEnvironment(environment);
    tool.setWorkingDirectory(folder.Path());
    tool.start(KDL_LNG_TOOL, {row.command, row.file});
    ASSERT_TRUE(tool.waitForStarted());
    if (!tool.waitForFinished(60'000)) {
        tool.kill();
        tool.waitForFinished();
        FAIL() << "kdlc-lng " << row.command << " " << row.file << " did not return";
    }
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 2);
    EXPECT_TRUE(tool.readAllStandardError().endsWith(row.error));
}

INSTANTIATE_TEST_SUITE_P(
    LanguageTool, KdlcLngInput,
    testing::ValuesIn(std::vector<InputRow>{
        {"device_without_end", "check", "/dev/zero", nullptr,
         "kdlc-lng: cannot open /dev/zero: it is a device, not a file\n"},
        {"fifo_without_writer", "check", "pipe.lng", MakeFifo,
         "kdlc-lng: cannot open pipe.lng: it is a FIFO, not a file\n"},
        {"language_file_past_its_limit", "stats", "huge.lng",
         [](const QString& path) { return MakeSparseFile(path, kLanguageFileLimit.Bytes + 1); },
         "kdlc-lng: cannot open huge.lng: it is larger than 256 MB, more than any language file "
         "holds\n"},
        {"po_file_past_its_limit", "import", "huge.po",
         [](const QString& path) { return MakeSparseFile(path, kExchangeFileLimit.Bytes + 1); },
         "kdlc-lng: cannot open huge.po: it is larger than 64 MB, more than any PO or XLIFF file "
         "holds\nkdlc-lng: nothing written\n"},
    }),
    RowName());

} // namespace
