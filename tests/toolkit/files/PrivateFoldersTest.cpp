/*
 * Checks, against real folders on disk, that missing folders are made with mode 0700 while
 * existing ones keep theirs, and that a settings file makes its folder only when told to. The
 * tests share one fixture whose temporary folder must be valid before a test body runs. Modes are
 * read back through stat, so the results come from the file system and not from the code under
 * test.
 */
#include "toolkit/files/PrivateFolders.h"
#include "toolkit/files/TIniFile.h"

#include "support/ErrorOf.h"
#include "support/TempFolder.h"

#include <QFileInfo>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using testing::HasSubstr;

mode_t ModeOf(const QString& path) {
    // Zeroed so that a failed stat yields mode 0; EXPECT is used because ASSERT cannot return from
    // a function with a result.
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    // The mask drops the file type bits and keeps the permission, set-id and sticky bits.
    return status.st_mode & 07777;
}

class PrivateFolders : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.IsValid()); }
    TTempFolder m_folder;
};

TEST_F(PrivateFolders, MakesEveryMissingFolderForItsOwnerAloneAndLeavesTheRest) {
    const QString existing = m_folder.MakeFolder(QStringLiteral("home"));
    // chmod ignores the umask, so the folder surely starts at 0755, which differs from the 0700
    // expected of new ones.
    ASSERT_EQ(::chmod(QFile::encodeName(existing).constData(), 0755), 0);
    const QString deepest = existing + QStringLiteral("/.local/share/kdlc");
    ASSERT_TRUE(CreatePrivateFolders(deepest).Ok());
    EXPECT_EQ(ModeOf(existing), 0755u);
    for (const QString& made : {existing + "/.local", existing + "/.local/share", deepest})
        EXPECT_EQ(ModeOf(made), 0700u) << made.toStdString();
    EXPECT_TRUE(CreatePrivateFolders(deepest).Ok()) << "a folder that exists is no failure";
}

TEST_F(PrivateFolders, AFileInTheWayIsNamed) {
    const QString file = m_folder.Write(QStringLiteral("kdlc"), "not a folder");
    const TWriteResult made = CreatePrivateFolders(file + QStringLiteral("/language"));
    EXPECT_FALSE(made.Ok());
    EXPECT_THAT(made.Reason.toStdString(), HasSubstr("is a file, not a folder"));
}

TEST_F(PrivateFolders, ASettingsFileMakesItsFolderAtTheFirstWriteOnly) {
    const QString folder = m_folder.FilePath(QStringLiteral("config/kdlc"));
    TIniFile settings(folder + QStringLiteral("/kdlc.ini"));
    settings.CreateFolderWhenMissing();
    // Must come before the write: the default is returned and the folder is still absent
    // afterwards.
    EXPECT_EQ(settings.ReadString(QStringLiteral("Settings"), QStringLiteral("Decimal"), "2"), "2");
    EXPECT_FALSE(QFileInfo::exists(folder)) << "reading made the folder";
    settings.WriteString(QStringLiteral("Settings"), QStringLiteral("Decimal"),
                         QStringLiteral("3"));
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("/kdlc.ini")), "[Settings]\nDecimal=3\n");
}

TEST_F(PrivateFolders, WithoutBeingAskedASettingsFileMakesNoFolder) {
    // CreateFolderWhenMissing is deliberately not called, so the write has to throw and leave the
    // parent absent.
    TIniFile settings(m_folder.FilePath(QStringLiteral("missing/kdlc.ini")));
    const std::string error = ErrorOf<EIniFileWriteError>([&] {
        settings.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("V"));
    });
    EXPECT_THAT(error, HasSubstr("Unable to write to"));
    EXPECT_FALSE(QFileInfo::exists(m_folder.FilePath(QStringLiteral("missing"))));
}

} // namespace
