/*
 * Joins the file preview, the checker and the panel: a reading updates the panel and starts a
 * check, whose report goes to the panel too. The main window owns the panel and may delete it
 * first, so its pointer is tested before use.
 */
#include "app/preview/PreviewSession.h"

#include "toolkit/controls/TForm.h"

#include <QTimer>

TPreviewSession::TPreviewSession(TForm& mainForm, TbsPolyglotManager& manager, const QString& file,
                                 const QString& tool)
    : m_preview(manager, file), m_check(tool), m_panel(new TPreviewPanel(file, mainForm.Widget())) {
    m_preview.OnReloaded = [this] { Reloaded(); };
    m_check.OnFinished = [this](const TCheckReport& report) {
        if (m_panel)
            m_panel->ShowCheck(report);
    };
}

TPreviewSession::~TPreviewSession() {
    // The QPointer is null if the main window already deleted the panel, and deleting null does
    // nothing.
    delete m_panel;
}

void TPreviewSession::Start() {
    // The callbacks are set in the constructor, so this first reading already reaches the panel.
    m_preview.Reload();
    // Shown from the message loop, once the main window is on screen and has its frame.
    QTimer::singleShot(0, this, [this] {
        if (!m_panel)
            return;
        m_panel->PlaceBesideWindow();
        m_panel->show();
    });
}

void TPreviewSession::Reloaded() {
    if (!m_panel)
        return;
    m_panel->ShowReading(m_preview.Problem());
    m_panel->ShowChecking();
    m_check.Start(m_preview.File());
}
