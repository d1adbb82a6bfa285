#pragma once

#include "app/preview/LanguageCheck.h"
#include "app/preview/LanguagePreview.h"
#include "app/preview/PreviewPanel.h"

#include <QObject>
#include <QPointer>
#include <QString>

class TForm;
class TbsPolyglotManager;

// A start of the program that previews a language file: every window in the file's
// language, followed as the file is saved (TLanguagePreview), and beside the main window the
// panel with the state of the file and what `kdlc-lng check`, run at every change, finds in it.
class TPreviewSession : public QObject {
    Q_OBJECT

public:
    // `manager` is the main form's; `tool` the kdlc-lng that checks the file.
    TPreviewSession(TForm& mainForm, TbsPolyglotManager& manager, const QString& file,
                    const QString& tool = TLanguageCheck::ToolBesideProgram());
    ~TPreviewSession() override;

    // Reads the file once and starts checking it; the panel opens once the main window shows.
    void Start();

    TLanguagePreview& Preview() { return m_preview; }
    TLanguageCheck& Check() { return m_check; }
    // Null once the main window, which owns it, is gone.
    TPreviewPanel* Panel() const { return m_panel; }

private:
    void Reloaded();

    TLanguagePreview m_preview;
    TLanguageCheck m_check;
    QPointer<TPreviewPanel> m_panel;
};
