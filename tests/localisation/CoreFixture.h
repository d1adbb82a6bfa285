#pragma once

#include "localisation/TbsCorePolyglot.h"
#include "localisation/TbsPolyglotManager.h"

#include "support/TempFolder.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

// A temporary folder, a core created on demand with that folder as its base (so its start
// folder "./Language/" lies there), and one manager that counts the core's notification
// passes.
class CoreFixture : public testing::Test {
protected:
    inline static const QString kNoFile = QStringLiteral("<no file>");

    void SetUp() override { ASSERT_TRUE(m_folder.IsValid()); }

    void TearDown() override { DestroyCore(); }

    TbsCorePolyglot& Core() {
        if (!m_core) {
            m_core = std::make_unique<TbsCorePolyglot>(m_folder.Path());
            m_counter = std::make_unique<TbsPolyglotManager>(nullptr);
            m_counter->BeforeAllTranslate = [this](QObject*) { ++m_passes; };
        }
        return *m_core;
    }

    void DestroyCore() {
        m_counter.reset();
        m_core.reset();
    }

    // Notification passes seen since the core was created.
    int Passes() const { return m_passes; }

    // Creates `relative` (and its parents) under the temporary folder; its absolute path.
    QString MakeFolder(const QString& relative) const { return m_folder.MakeFolder(relative); }

    void WriteFile(const QString& relative, const QByteArray& content) const {
        m_folder.Write(relative, content);
    }

    // A language file whose resource string 1 names it, so tests can tell which one is open.
    void WriteLanguage(const QString& relative, const QByteArray& tag) const {
        WriteFile(relative, "[ResourceStrings]\n1='" + tag + "'\n");
    }

    // Makes the file at `relative` fail to read. A process that may read anything (root)
    // gets a link to a file whose reading itself fails.
    void MakeUnreadable(const QString& relative) const {
        const QString path = m_folder.FilePath(relative);
        QFile::setPermissions(path, QFile::Permissions());
        if (::access(QFile::encodeName(path).constData(), R_OK) == 0) {
            QFile::remove(path);
            ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path));
        }
    }

    // The tag of the open language file, or kNoFile.
    QString OpenFileTag() const {
        std::u16string text;
        if (!m_core->FindResourceString(1, text))
            return kNoFile;
        return QString::fromStdU16String(text);
    }

    // The language list, sorted: the folder's own order is not fixed.
    QStringList Languages() const {
        QStringList languages;
        for (int i = 0; i < m_core->LanguageCount(); ++i)
            languages.append(m_core->LanguageAt(i));
        languages.sort();
        return languages;
    }

    QString TempPath() const { return m_folder.Path(); }

private:
    TTempFolder m_folder;
    std::unique_ptr<TbsCorePolyglot> m_core;
    std::unique_ptr<TbsPolyglotManager> m_counter;
    int m_passes = 0;
};
