/*
 * Turns the raw result of a `kdlc-lng check` run into a TCheckReport and formats its problems for
 * display. The exit code decides which stream counts: on 1 the problems are read from standard
 * output, and if that leaves the report unchecked, the last line of standard error goes into
 * Failure.
 */
#include "app/preview/CheckReport.h"

#include <QStringList>

#include <optional>

namespace {

// The tool's own prefix on what it says on standard error.
const QString kToolPrefix = QStringLiteral("kdlc-lng: ");

// "LINE: message" or ": message", what follows the file's name.
std::optional<TCheckProblem> ProblemAfterName(const QString& rest) {
    if (rest.startsWith(QStringLiteral(": ")))
        return TCheckProblem{0, rest.sliced(2)};
    const qsizetype colon = rest.indexOf(QStringLiteral(": "));
    if (!rest.startsWith(u':') || colon < 2)
        return std::nullopt;
    bool isNumber = false;
    const int line = rest.sliced(1, colon - 1).toInt(&isNumber);
    if (!isNumber || line <= 0)
        return std::nullopt;
    return TCheckProblem{line, rest.sliced(colon + 2)};
}

QString LastLine(const QString& text) {
    // Empty text still splits into one empty string, so the result is then empty.
    const QStringList lines = text.trimmed().split(u'\n');
    QString last = lines.value(lines.size() - 1).trimmed();
    return last.startsWith(kToolPrefix) ? last.sliced(kToolPrefix.size()) : last;
}

} // namespace

TCheckReport ReadCheckReport(const QString& fileName, const QString& output, const QString& errors,
                             int exitCode) {
    TCheckReport report;
    if (exitCode == 0) {
        report.Checked = true;
        return report;
    }
    if (exitCode == 1) {
        for (const QString& line : output.split(u'\n')) {
            if (!line.startsWith(fileName))
                continue;
            if (std::optional<TCheckProblem> problem =
                    ProblemAfterName(line.sliced(fileName.size())))
                report.Problems.push_back(std::move(*problem));
        }
        // Exit code 1 without one readable problem line counts as a failed check, not as a clean
        // file.
        report.Checked = !report.Problems.empty();
    }
    if (!report.Checked) {
        const QString said = LastLine(errors);
        report.Failure = exitCode == 2 && !said.isEmpty()
                             ? said
                             : QStringLiteral("kdlc-lng check ended with code %1%2")
                                   .arg(exitCode)
                                   .arg(said.isEmpty() ? QString() : QStringLiteral(": ") + said);
    }
    return report;
}

QString FormatCheckProblem(const TCheckProblem& problem) {
    if (problem.Line == 0)
        return problem.Message;
    return QStringLiteral("%1: %2").arg(problem.Line).arg(problem.Message);
}
