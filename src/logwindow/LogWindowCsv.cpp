// The log window's CSV export and import.

#include "calculator/logwindowhost/LogWindowTexts.h"
#include "common/DecimalSeparator.h"
#include "logwindow/CsvFilePicker.h"
#include "logwindow/LogWindow.h"
#include "logwindow/VehicleCsv.h"

#include <QDir>

namespace {

// Enough lines to see what is wrong with a file without a message taller than the screen.
constexpr qsizetype kProblemsShown = 12;

QString ProblemsText(const QString& path, const QList<TCsvProblem>& problems) {
    const TLogWindowTexts& texts = LogTexts();
    QString text = FillLogText(texts.ImportRefused, {QDir::toNativeSeparators(path)});
    for (qsizetype i = 0; i < problems.size() && i < kProblemsShown; ++i) {
        const TCsvProblem& problem = problems[i];
        text +=
            u'\n' + (problem.Line == 0 ? FillLogText(texts.ImportFileProblem, {problem.Reason})
                                       : FillLogText(texts.ImportLineProblem,
                                                     {std::int64_t(problem.Line), problem.Reason}));
    }
    if (problems.size() > kProblemsShown)
        text += u'\n' + FillLogText(texts.ImportMoreProblems,
                                    {std::int64_t(problems.size() - kProblemsShown)});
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
    const TLogWindowTexts& texts = LogTexts();
    const TCsvFileChoice choice =
        PickCsvFile({TCsvFileAction::Export,
                     texts.ExportCaption,
                     SuggestedFile(m_vehicle),
                     {texts.CommaFilter, FillLogText(texts.SemicolonFilter, {QString(own)})},
                     this});
    if (choice.Path.isEmpty())
        return;
    const TCsvOptions& format = formats[choice.Filter == 1 ? 1 : 0];
    Guarded([&] {
        const TWriteResult written = ExportVehicleCsv(m_log, m_vehicle, choice.Path, format);
        if (!written)
            Report(FillLogText(LogTexts().ExportFailed,
                               {QDir::toNativeSeparators(choice.Path), written.Reason}));
    });
}

void TLogWindow::ImportCsv() {
    const TLogWindowTexts& texts = LogTexts();
    const TCsvFileChoice choice = PickCsvFile({TCsvFileAction::Import,
                                               texts.ImportCaption,
                                               QDir::homePath(),
                                               {texts.CsvFilter, texts.AnyFileFilter},
                                               this});
    if (choice.Path.isEmpty())
        return;
    TCsvImport imported;
    if (Guarded([&] { imported = ImportVehicleCsv(m_log, m_vehicle, choice.Path); }) != TStep::Done)
        return;
    if (!imported.Problems.isEmpty()) {
        Report(ProblemsText(choice.Path, imported.Problems));
        return;
    }
    AfterChange();
    Report(FillLogText(LogTexts().Imported,
                       {QDir::toNativeSeparators(choice.Path), std::int64_t(imported.Added)}),
           false);
}
