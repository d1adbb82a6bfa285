// The log window's CSV export and import.

#include "calculator/CsvFilePicker.h"
#include "calculator/LogWindow.h"
#include "calculator/LogWindowTexts.h"
#include "calculator/VehicleCsv.h"
#include "common/DecimalSeparator.h"

#include <QDir>

namespace {

using namespace LogWindowTexts;

// Enough lines to see what is wrong with a file without a message taller than the screen.
constexpr qsizetype kProblemsShown = 12;

QString ProblemsText(const QString& path, const QList<TCsvProblem>& problems) {
    QString text = kImportRefused.arg(QDir::toNativeSeparators(path));
    for (qsizetype i = 0; i < problems.size() && i < kProblemsShown; ++i) {
        const TCsvProblem& problem = problems[i];
        text +=
            u'\n' + (problem.Line == 0 ? kImportFileProblem.arg(problem.Reason)
                                       : kImportLineProblem.arg(problem.Line).arg(problem.Reason));
    }
    if (problems.size() > kProblemsShown)
        text += u'\n' + kImportMoreProblems.arg(problems.size() - kProblemsShown);
    return text;
}

// The vehicle's name as a file name in the home folder, without characters that a file
// name may not hold.
QString SuggestedFile(const QString& vehicle) {
    QString name = vehicle;
    for (QChar& c : name) {
        if (!c.isLetterOrNumber() && c != u' ' && c != u'-' && c != u'_')
            c = u'_';
    }
    return QDir::home().filePath(name + QStringLiteral(".csv"));
}

} // namespace

void TLogWindow::ExportCsv() {
    const QChar own = DecimalSeparator();
    // Decimal commas go with semicolons, so that no number needs quotes.
    const TCsvOptions formats[] = {{u',', u'.'}, {u';', own}};
    const TCsvFileChoice choice = PickCsvFile({TCsvFileAction::Export,
                                               kExportCaption,
                                               SuggestedFile(m_vehicle),
                                               {kCommaFilter, kSemicolonFilter.arg(own)},
                                               this});
    if (choice.Path.isEmpty())
        return;
    const TCsvOptions& format = formats[choice.Filter == 1 ? 1 : 0];
    Guarded([&] {
        const TWriteResult written = ExportVehicleCsv(m_log, m_vehicle, choice.Path, format);
        if (!written)
            Report(kExportFailed.arg(QDir::toNativeSeparators(choice.Path), written.Reason));
    });
}

void TLogWindow::ImportCsv() {
    const TCsvFileChoice choice = PickCsvFile({TCsvFileAction::Import,
                                               kImportCaption,
                                               QDir::homePath(),
                                               {kCsvFilter, kAnyFileFilter},
                                               this});
    if (choice.Path.isEmpty())
        return;
    TCsvImport imported;
    if (!Guarded([&] { imported = ImportVehicleCsv(m_log, m_vehicle, choice.Path); }))
        return;
    if (!imported.Problems.isEmpty()) {
        Report(ProblemsText(choice.Path, imported.Problems));
        return;
    }
    AfterChange();
    Report(kImported.arg(QDir::toNativeSeparators(choice.Path)).arg(imported.Added), false);
}
