/*
 * Runs the checking tool as a child process without blocking the caller and turns its end into one
 * call of OnFinished. Start replaces the process still held, and its end arrives through either
 * Finished or FailedToStart. Both compare the process with m_process, which marks the current
 * check and is cleared before the callback runs.
 */
#include "app/preview/LanguageCheck.h"

#include "calculator/paths/ProgramFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

TLanguageCheck::TLanguageCheck(QString tool, QObject* parent)
    : QObject(parent), m_tool(std::move(tool)) {}

TLanguageCheck::~TLanguageCheck() {
    Stop();
}

QString TLanguageCheck::ToolBesideProgram() {
    return ExecutableFolder() + QStringLiteral("kdlc-lng");
}

void TLanguageCheck::Start(const QString& file) {
    Stop();
    m_file = file;
    auto* process = new QProcess(this);
    // Set before start(), since both handlers drop a process that is not m_process.
    m_process = process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tool measures texts without a screen; it must never open a window here.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process->setProcessEnvironment(environment);
    process->setProgram(m_tool);
    process->setArguments({QStringLiteral("check"), file});
    connect(process, &QProcess::finished, this,
            [this, process](int exitCode, QProcess::ExitStatus status) {
                Finished(process, exitCode, status == QProcess::CrashExit);
            });
    // QProcess does not emit finished when the program could not start, so that case needs its own
    // signal. A crash emits both, and is left to Finished so that it is reported once.
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            FailedToStart(process);
    });
    process->start();
}

void TLanguageCheck::Stop() {
    if (!m_process)
        return;
    QProcess* process = m_process;
    m_process = nullptr;
    // Disconnected before the kill, because waitForFinished can emit finished and the stopped
    // check would then be handled as a result. The wait lasts at most a second.
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(1000);
    }
    process->deleteLater();
}

void TLanguageCheck::Finished(QProcess* process, int exitCode, bool crashed) {
    if (process != m_process)
        return;
    const QString output = QString::fromLocal8Bit(process->readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(process->readAllStandardError());
    // Cleared before OnFinished, so the callback sees Running() as false and may start another
    // check. The process is deleted later because this runs inside its own signal.
    m_process = nullptr;
    process->deleteLater();
    // After a crash the exit code means nothing; -1 matches no known code, so the report stays
    // unchecked, and its Failure is then replaced.
    TCheckReport report = ReadCheckReport(m_file, output, errors, crashed ? -1 : exitCode);
    if (crashed)
        report.Failure = QStringLiteral("kdlc-lng check ended abnormally");
    if (OnFinished)
        OnFinished(report);
}

void TLanguageCheck::FailedToStart(QProcess* process) {
    if (process != m_process)
        return;
    m_process = nullptr;
    process->deleteLater();
    TCheckReport report;
    report.Failure = QFileInfo(m_tool).isFile()
                         ? QStringLiteral("%1 could not be started").arg(m_tool)
                         : QStringLiteral("kdlc-lng, which checks the file, is not at %1")
                               .arg(QDir::toNativeSeparators(m_tool));
    if (OnFinished)
        OnFinished(report);
}
