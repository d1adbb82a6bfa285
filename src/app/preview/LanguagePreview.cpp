/*
 * Follows one language file on disk and applies each changed version to the running windows. A
 * watcher signal restarts the settle timer, whose timeout calls Reload. Reload reads the file,
 * compares it with the last bytes, records the shown values and selects the language again, and
 * puts those values back if that throws. Problem() is set before OnReloaded runs, so the callback
 * can read it.
 */
#include "app/preview/LanguagePreview.h"

#include "app/preview/PreviewFolders.h"
#include "app/preview/ShownValues.h"
#include "localisation/TbsPolyglotManager.h"
#include "localisation/store/bsINIFile.h"
#include "toolkit/TApplication.h"
#include "toolkit/files/FileLimits.h"
#include "toolkit/files/QtText.h"
#include "toolkit/files/TextFiles.h"

#include <QFileInfo>

#include <exception>

namespace {} // namespace

// m_language is worked out from m_file, as `file` has been moved from by then, so m_file must stay
// declared before it.
TLanguagePreview::TLanguagePreview(TbsPolyglotManager& manager, QString file, QObject* parent)
    : QObject(parent), m_manager(manager), m_file(std::move(file)),
      m_language(PreviewLanguage(m_file)) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleTime);
    connect(&m_settle, &QTimer::timeout, this, [this] { Reload(); });
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { FileTouched(); });
    // The folder also signals for other files in it; Reload then finds the same bytes and stops.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { FileTouched(); });
    m_watcher.addPath(QFileInfo(m_file).absolutePath());
    Watch();
}

void TLanguagePreview::FileTouched() {
    Watch();
    // Starting a running timer begins its interval again: signals at 0, 50 and 120 ms give one
    // reading at about 320 ms.
    m_settle.start();
}

// A watch ends with the file it watched; the new file under the name needs a new one.
void TLanguagePreview::Watch() {
    if (!m_watcher.files().contains(m_file) && QFileInfo(m_file).isFile())
        m_watcher.addPath(m_file);
}

void TLanguagePreview::Reload() {
    Watch();
    TReadResult read = ReadFileBounded(m_file, kLanguageFileLimit);
    if (!read) {
        // Forgotten so that the same bytes, once readable again, are applied and clear the
        // problem.
        m_lastRead.reset();
        m_problem = QStringLiteral("%1 cannot be read: %2. The windows keep the texts they show.")
                        .arg(QFileInfo(m_file).fileName(), read.Reason);
        if (OnReloaded)
            OnReloaded();
        return;
    }
    // Before the first reading m_lastRead holds nothing, which equals no bytes, so even an empty
    // file goes on from here.
    if (m_lastRead == read.Bytes)
        return;
    // Kept before translating, so a version that fails is not tried again until the file changes,
    // and its problem stays.
    m_lastRead = read.Bytes;
    // Must come before Retranslate, which overwrites the values that Restore needs.
    const TShownValues shown = TShownValues::Of(m_manager, TbsINIFile(m_file, read.Bytes));
    try {
        Retranslate();
        m_problem.clear();
    } catch (...) {
        m_problem =
            QStringLiteral("%1 was not applied: %2 The windows keep the texts they "
                           "showed.")
                .arg(QFileInfo(m_file).fileName(),
                     TApplication::ErrorBoxText(TApplication::MessageOf(std::current_exception())));
        shown.Restore();
    }
    if (OnReloaded)
        OnReloaded();
}

// No language first: the file is released and nothing translated, so selecting the language
// again opens it anew, as the core does for any language that changes.
void TLanguagePreview::Retranslate() {
    m_manager.SetCurrentLang(QString());
    m_manager.SetCurrentLang(m_language);
}
