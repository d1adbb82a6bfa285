#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

class TbsPolyglotManager;

// Keeps every window in the language of one file while it is edited. The localisation core's
// languages folder is the file's folder and its language current; each time the file is
// saved, the core reads it again: the preview selects no language (which releases the file
// and leaves every text as it is) and then the file's language again, the way any language
// change goes, so every form with a translator, and the log window through its text holder, is
// translated anew at once. Nothing else changes: each window keeps its place, its page and
// what was typed into it.
//
// Editors save by writing a new file and renaming it over the old one, which ends a watch on
// the old one: the file is watched again after every change, and its folder too, for the
// moment the name is missing. Changes are taken together once none came for kSettleTime, so a
// save that arrives in several steps is read once; a reading that finds the same bytes as the
// last changes nothing.
//
// A file that cannot be read leaves the texts as they are. One whose translation fails (an
// unknown choice, say) is taken back: what its keys reach is written back as it was before
// (ShownValues.h), so the windows keep the texts of the last version that worked. Either way
// Problem() says why the windows do not show the file as saved.
class TLanguagePreview : public QObject {
    Q_OBJECT

public:
    static constexpr int kSettleTime = 200; // milliseconds

    // `file` is absolute; its folder must be the core's languages folder (PreviewFolders.h).
    TLanguagePreview(TbsPolyglotManager& manager, QString file, QObject* parent = nullptr);

    const QString& File() const { return m_file; }
    // Reads the file and translates with it; runs by itself after every change.
    void Reload();
    // Why the windows do not show the file as saved; empty when they do.
    const QString& Problem() const { return m_problem; }

    // After every reading that found the file changed, or could not read it.
    std::function<void()> OnReloaded;

private:
    void FileTouched();
    void Watch();
    void Retranslate();

    TbsPolyglotManager& m_manager;
    const QString m_file;
    const QString m_language;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    std::optional<QByteArray> m_lastRead;
    QString m_problem;
};
