/*
 * Checks how ProgramFolders lays out settings, log, language and module folders for an executable
 * folder. The fixture builds a temporary tree and points the two XDG variables into it, so the
 * real home plays no part. One test covers bin with share/kdlc beside it, the other the layouts
 * that lack either half of that pair.
 */
#include "calculator/paths/ProgramFolders.h"

#include "support/TempFolder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The desktop's folders of a user made up for the test, restored afterwards.
class ProgramFoldersTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_tree.IsValid());
        Keep("XDG_CONFIG_HOME", m_tree.FilePath("home/config"));
        Keep("XDG_DATA_HOME", m_tree.FilePath("home/data"));
    }
    // Runs even when SetUp stops at its assertion; m_kept is then empty and the environment stays
    // as it was.
    void TearDown() override {
        for (const auto& [name, value] : m_kept)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }

    QString Root() const { return m_tree.Path() + u'/'; }
    TTempFolder m_tree;

private:
    // Reads the old value before overwriting it. An unset variable gives a null array, which
    // TearDown turns back into unset rather than empty. The name is kept as a bare pointer, so
    // pass literals.
    void Keep(const char* name, const QString& value) {
        m_kept.emplace_back(name, qgetenv(name));
        qputenv(name, QFile::encodeName(value));
    }
    std::vector<std::pair<const char*, QByteArray>> m_kept;
};

TEST_F(ProgramFoldersTest, ASystemInstallKeepsTheUsersFilesInTheirOwnFolders) {
    m_tree.MakeFolder("usr/bin");
    m_tree.MakeFolder("usr/share/kdlc/language");
    const TProgramFolders folders = ProgramFolders(Root() + "usr/bin/");
    EXPECT_EQ(folders.Settings, Root() + "home/config/kdlc/");
    EXPECT_EQ(folders.Log, Root() + "home/data/kdlc/");
    EXPECT_EQ(folders.Languages, Root() + "usr/share/kdlc/language/");
    EXPECT_EQ(folders.UserLanguages, Root() + "home/data/kdlc/language/");
    EXPECT_TRUE(folders.Modules.startsWith(Root() + "usr/lib"));
    EXPECT_TRUE(folders.Modules.endsWith("/kdlc/"));
    EXPECT_TRUE(folders.MakesFolders);
    // Only usr was made above, so home could exist only if asking for the folders had created it.
    EXPECT_FALSE(QDir(Root() + "home").exists()) << "nothing is made before the first write";
}

TEST_F(ProgramFoldersTest, AnythingElseIsAPortableFolder) {
    m_tree.MakeFolder("KDL-Calculator");
    m_tree.MakeFolder("share/kdlc"); // beside a folder that is not named bin
    m_tree.MakeFolder("mine/bin");   // a bin without share/kdlc beside it
    for (const QString& executable : {Root() + "KDL-Calculator/", Root() + "mine/bin/"}) {
        const TProgramFolders folders = ProgramFolders(executable);
        EXPECT_EQ(folders.Settings, executable);
        EXPECT_EQ(folders.Log, executable);
        EXPECT_EQ(folders.Languages, executable + "language/");
        EXPECT_EQ(folders.UserLanguages, QString());
        EXPECT_EQ(folders.Modules, executable);
        EXPECT_FALSE(folders.MakesFolders);
    }
}

} // namespace
