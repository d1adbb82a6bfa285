#pragma once

#include "app/preview/CheckReport.h"

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>

#include <functional>

// Runs `kdlc-lng check FILE` in a process of its own, so the program itself never links the
// translators' tool, and hands on what it reported. The tool is started directly, never through
// a shell, on the offscreen platform whatever the program runs on. A new check stops one still
// running: only the last one reports.
class TLanguageCheck : public QObject {
    Q_OBJECT

public:
    // `tool` is the path of kdlc-lng.
    explicit TLanguageCheck(QString tool, QObject* parent = nullptr);
    ~TLanguageCheck() override;

    // kdlc-lng beside the running executable, where both are installed.
    static QString ToolBesideProgram();

    void Start(const QString& file);
    bool Running() const { return m_process != nullptr; }

    // The report of the last check started; a tool that is missing or cannot start, or that
    // ends abnormally, gives a report with a Failure.
    std::function<void(const TCheckReport& report)> OnFinished;

private:
    void Stop();
    void Finished(QProcess* process, int exitCode, bool crashed);
    void FailedToStart(QProcess* process);

    QString m_tool;
    QString m_file;
    QPointer<QProcess> m_process;
};
