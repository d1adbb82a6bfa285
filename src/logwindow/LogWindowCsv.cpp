// The log window's CSV export and import.

#include "calculator/logwindowhost/LogWindowTexts.h"
#include "common/DecimalSeparator.h"
#include "fuellog/import/ImportApply.h"
#include "logwindow/CsvFilePicker.h"
#include "logwindow/ImportPreviewDialog.h"
#include "logwindow/LogWindow.h"
#include "logwindow/VehicleCsv.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {

// A file refused whole; the rows refused one by one are listed in the preview instead.
QString RefusalText(const QString& path, const TCsvProblem& problem) {
    return FillLogText(LogTexts().ImportRefused, {QDir::toNativeSeparators(path)}) + u'\n' +
           ImportProblemText(problem);
}

// The vehicle's name as a file name in the home folder, without characters that a file
// name may not hold.
QString SuggestedFile(const QString& vehicle) {
    QString name = vehicle;
    // Dots and slashes are replaced too, so the name cannot add a folder or a second extension:
    // "Van 1.6/B" becomes "Van 1_6_B.csv".
    for (QChar& c : name) {
        if (!c.isLetterOrNumber() && c != u' ' && c != u'-' && c != u'_')
            c = u'_';
    }
    return QDir::home().filePath(name + QStringLiteral(".csv"));
}

// The filters the export offers, in this order.
enum TExportFilter { CommaFilter, SemicolonFilter, LubeLoggerFilter };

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
                     {texts.CommaFilter, FillLogText(texts.SemicolonFilter, {QString(own)}),
                      texts.LubeLoggerFilter},
                     this});
    if (choice.Path.isEmpty())
        return;
    Guarded([&] {
        const TWriteResult written =
            choice.Filter == LubeLoggerFilter
                ? ExportVehicleLubeLoggerCsv(m_log, m_vehicle, choice.Path)
                : ExportVehicleCsv(m_log, m_vehicle, choice.Path,
                                   formats[choice.Filter == SemicolonFilter ? 1 : 0]);
        if (!written)
            Report(FillLogText(LogTexts().ExportFailed,
                               {QDir::toNativeSeparators(choice.Path), written.Reason}));
    });
}

// The file is checked once; the preview is worked out against the log as it is now, and what
// it shows is what is added: the import reads the file again, and refuses it when it has
// changed meanwhile.
void TLogWindow::ImportCsv() {
    const TLogWindowTexts& texts = LogTexts();
    const TCsvFileChoice choice = PickCsvFile({TCsvFileAction::Import,
                                               texts.ImportCaption,
                                               QDir::homePath(),
                                               {texts.CsvFilter, texts.AnyFileFilter},
                                               this});
    if (choice.Path.isEmpty())
        return;
    TImportTarget target;
    if (Guarded([&] { target = ImportTargetOf(m_log); }) != TStep::Done)
        return;
    TImportOptions options;
    options.DefaultVehicle = m_vehicle;
    options.DesktopDecimal = DecimalSeparator();
    const QString fileName = QFileInfo(choice.Path).fileName();
    TImportPreviewDialog dialog(fileName, ReadImportFile(choice.Path), std::move(target),
                                std::move(options), this);
    if (dialog.Preview().Refusal) {
        Report(RefusalText(choice.Path, *dialog.Preview().Refusal));
        return;
    }
    if (!RunImportPreview(dialog))
        return;
    TImportApplied applied;
    TAddedFillUps added;
    qsizetype elsewhere = 0;
    const auto keep = [&](const TFillUp& fillUp) {
        added.Add(fillUp);
        if (fillUp.Vehicle.compare(m_vehicle, Qt::CaseInsensitive) != 0)
            ++elsewhere;
    };
    // Each try starts afresh: a try the log refused added nothing.
    const auto import = [&] {
        added = {};
        elsewhere = 0;
        applied = ApplyImport(m_log, dialog.Preview(), keep);
    };
    if (Guarded(import) != TStep::Done)
        return;
    if (applied.Refusal) {
        Report(RefusalText(choice.Path, *applied.Refusal));
        return;
    }
    const QString imported =
        ImportedText(choice.Path, added.Size(), elsewhere, applied.CreatedVehicles);
    m_history.Imported(fileName, std::move(added), applied.CreatedVehicles);
    AfterChange();
    Report(imported, false);
}

// The count added, and where the file went beyond this window's vehicle.
QString TLogWindow::ImportedText(const QString& path, qsizetype added, qsizetype elsewhere,
                                 QStringList created) const {
    const TLogWindowTexts& texts = LogTexts();
    QString text =
        FillLogText(texts.Imported, {QDir::toNativeSeparators(path), std::int64_t(added)});
    if (elsewhere > 0)
        text += u'\n' + FillLogText(texts.ImportedElsewhere, {std::int64_t(elsewhere), m_vehicle});
    created.removeIf(
        [this](const QString& name) { return name.compare(m_vehicle, Qt::CaseInsensitive) == 0; });
    if (!created.isEmpty())
        text += u'\n' + FillLogText(texts.ImportCreated, {created.join(u", ")});
    return text;
}
