/*
 * Checks what happens to a language file on disk when its TbsINIFile is closed, updated or created
 * under awkward conditions: read-only, deleted, unreadable, or in a folder that is gone. A test
 * writes a fixture, opens a store on it, changes the store or the disk, then compares the result
 * code or exception and the bytes left behind. Close reports its outcome as a TCloseResult,
 * whereas UpdateFile and the constructor raise. Dialogs go to a presenter that records them, so a
 * test can also prove that the store stayed silent.
 */
#include "localisation/store/bsINIFile.h"

#include "localisation/TbsCorePolyglot.h"

#include "runtime/Exceptions.h"
#include "toolkit/Dialogs.h"
#include "toolkit/files/QtText.h"

#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Any write-back changes these bytes: the layout drops the comment line, ends lines with CR LF and
// adds an empty line after the section. Equality with kContent therefore proves that no write took
// place.
const QByteArray kContent = "; kept only while nothing is written\n[S]\nk=1\n";

// Fixture files in a temporary folder; every dialog is captured instead of shown.
class LanguageStoreRelease : public testing::Test {
protected:
    void SetUp() override {
        // The lambda captures this, so TearDown has to put the earlier presenter back before the
        // fixture is destroyed; otherwise a later dialog would call into a dead object.
        m_previous = SetDialogPresenter([this](const TDialogRequest& request) {
            m_dialogs.push_back(request);
            return TMsgDlgBtn::mbOK;
        });
    }
    void TearDown() override { SetDialogPresenter(m_previous); }

    // The content is written first, while the file still accepts it, and the write permissions are
    // taken away afterwards.
    QString ReadOnlyFixture() const {
        const QString path = m_folder.Write(u"ro.lng"_s, kContent);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        return path;
    }

    TTempFolder m_folder;
    std::vector<TDialogRequest> m_dialogs;

private:
    TDialogPresenter m_previous;
};

TEST_F(LanguageStoreRelease, UnmodifiedStoreLeavesItsFileAlone) {
    const QString path = m_folder.Write(u"a.lng"_s, kContent);
    TbsINIFile store(path);
    store.ReadString(u"S"_s, u"k"_s, QString());
    EXPECT_EQ(store.Close(), TbsINIFile::TCloseResult::Done);
    EXPECT_EQ(ReadBytes(path), kContent);
}

TEST_F(LanguageStoreRelease, ModifiedStoreWritesItselfBack) {
    const QString path = m_folder.Write(u"a.lng"_s, kContent);
    TbsINIFile store(path);
    // Deleting a key that does not exist still marks the store as modified but leaves its lines
    // alone, so the expected bytes differ from the fixture by layout alone.
    store.DeleteKey(u"S"_s, u"missing"_s);
    EXPECT_EQ(store.Close(), TbsINIFile::TCloseResult::Done);
    EXPECT_EQ(ReadBytes(path), QByteArray("[S]\r\nk=1\r\n\r\n"));
    EXPECT_FALSE(store.Modified());
    EXPECT_TRUE(m_dialogs.empty());
}

// The store shows nothing itself: it tells its owner, which tells the user.
TEST_F(LanguageStoreRelease, ModifiedReadOnlyFileIsReportedToTheOwnerAndStaysUntouched) {
    const QString path = ReadOnlyFixture();
    TbsINIFile store(path);
    store.WriteString(u"S"_s, u"k"_s, u"2"_s);
    EXPECT_EQ(store.Close(), TbsINIFile::TCloseResult::ReadOnlyUnsaved);
    EXPECT_EQ(ReadBytes(path), kContent);
    EXPECT_TRUE(m_dialogs.empty());
}

TEST_F(LanguageStoreRelease, UnmodifiedReadOnlyFileReportsNothing) {
    TbsINIFile store(ReadOnlyFixture());
    EXPECT_EQ(store.Close(), TbsINIFile::TCloseResult::Done);
    EXPECT_TRUE(m_dialogs.empty());
}

TEST_F(LanguageStoreRelease, OwnerReportsTheReadOnlyFileAsTheUserHasAlwaysSeenIt) {
    const QString path = ReadOnlyFixture();
    TbsCorePolyglot::ReportReadOnlyLanguageFile(path);
    ASSERT_EQ(m_dialogs.size(), 1u);
    EXPECT_EQ(m_dialogs[0].Text, u"File \""_s + path + u"\" is read-only"_s);
    EXPECT_EQ(m_dialogs[0].Caption, u"Error"_s);
    EXPECT_EQ(m_dialogs[0].Type, TMsgDlgType::mtError);
    EXPECT_EQ(m_dialogs[0].Buttons, std::vector<TMsgDlgBtn>{TMsgDlgBtn::mbOK});
}

// Nothing is modified here: the missing file by itself makes Close write the sections the store
// still holds in memory.
TEST_F(LanguageStoreRelease, VanishedFileIsWrittenAgainWhenTheStoreHoldsSections) {
    const QString path = m_folder.Write(u"gone.lng"_s, kContent);
    TbsINIFile store(path);
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(store.Close(), TbsINIFile::TCloseResult::Done);
    EXPECT_EQ(ReadBytes(path), QByteArray("[S]\r\nk=1\r\n\r\n"));
}

TEST_F(LanguageStoreRelease, NothingToWriteCreatesNoFile) {
    const struct {
        const char* name;
        QByteArray content;
        bool modify;
    } cases[] = {
        {"no_file_nothing_written", {}, false},
        {"no_file_only_a_missing_key_deleted", {}, true},
        {"vanished_file_without_sections", "; only a comment\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = m_folder.FilePath(u"empty.lng"_s);
        if (!c.content.isEmpty())
            m_folder.Write(u"empty.lng"_s, c.content);
        TbsINIFile store(path);
        // The removal must follow the construction, so that the third case has read its content
        // before the file vanishes. In the first two cases there is no file and the call merely
        // fails.
        QFile::remove(path);
        if (c.modify)
            store.DeleteKey(u"S"_s, u"k"_s);
        EXPECT_EQ(store.Close(), TbsINIFile::TCloseResult::Done);
        EXPECT_FALSE(QFile::exists(path));
    }
}

// Unlike a vanished file, a vanished folder is not made again: the sections in memory are dropped
// and Close still answers Done.
TEST_F(LanguageStoreRelease, VanishedFolderIsSilentlySkipped) {
    const QString path = m_folder.Write(u"sub/gone.lng"_s, kContent);
    TbsINIFile store(path);
    ASSERT_TRUE(QDir(m_folder.FilePath(u"sub"_s)).removeRecursively());
    EXPECT_NO_THROW(EXPECT_EQ(store.Close(), TbsINIFile::TCloseResult::Done));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(LanguageStoreRelease, FailedWriteRaisesAndKeepsModified) {
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"read_only_file", ReadOnlyFixture()},
        {"missing_folder", m_folder.FilePath(u"nowhere/x.lng"_s)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = ReadBytes(c.path);
        TbsINIFile store(c.path);
        store.WriteString(u"S"_s, u"k"_s, u"2"_s);
        try {
            store.UpdateFile();
            ADD_FAILURE() << "no error raised";
        } catch (const EFCreateError& e) {
            EXPECT_EQ(ToQString(e.Message()), u"Cannot create file "_s + c.path);
        }
        // A failed write must leave the flag set, since the change exists nowhere but in memory.
        EXPECT_TRUE(store.Modified());
        EXPECT_EQ(ReadBytes(c.path), before);
    }
}

TEST_F(LanguageStoreRelease, UnreadableFileRaisesAtCreation) {
    QString path = m_folder.Write(u"secret.lng"_s, kContent);
    QFile::setPermissions(path, QFile::Permissions());
    // A process that may read anything (root) needs a file whose reading itself fails.
    if (::access(QFile::encodeName(path).constData(), R_OK) == 0)
        path = u"/proc/self/mem"_s;
    try {
        TbsINIFile store(path);
        ADD_FAILURE() << "no error raised";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(ToQString(e.Message()), u"Cannot open file "_s + path);
    }
}

} // namespace
