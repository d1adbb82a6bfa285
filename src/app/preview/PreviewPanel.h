#pragma once

#include "app/preview/CheckReport.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;

// The small window beside the main one during a preview: which file is shown, whether the
// windows show it as saved (and why not), and what `kdlc-lng check` found in it, one
// "line: message" a row. Never modal; it stays above the window it belongs to. Its words are
// English, as the translators' tool's are.
class TPreviewPanel : public QWidget {
    Q_OBJECT

public:
    // `file` is the language file; `window` the main window, which owns the panel.
    TPreviewPanel(const QString& file, QWidget* window);

    // After a reading: `problem` empty when the windows show the file.
    void ShowReading(const QString& problem);
    void ShowChecking();
    void ShowCheck(const TCheckReport& report);
    // Beside the right edge of its window, top edges level.
    void PlaceBesideWindow();

    QString ReadingText() const;
    QString CheckText() const;
    QStringList ProblemLines() const;

private:
    QLabel* m_reading = nullptr;
    QLabel* m_check = nullptr;
    QListWidget* m_problems = nullptr;
};
