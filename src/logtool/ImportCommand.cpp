/*
 * Carries one import from the file to the exit code. A single TFuelLog gives both the preview's
 * target and the vehicle default, and the preview that is printed is the same object that is
 * applied, so what the user reads is what gets added. A dry run takes the same path and leaves out
 * only the last write.
 */
#include "logtool/ImportCommand.h"

#include "fuellog/TFuelLog.h"
#include "fuellog/import/ImportApply.h"
#include "fuellog/import/ImportText.h"
#include "fuellog/units/LocaleDefaults.h"
#include "logtool/ImportReport.h"

#include <QLocale>
#include <QTextStream>

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kChoiceNeeded = 2;

TImportOptions OptionsFor(const TFuelLog& log, const TImportRequest& request) {
    TImportOptions options;
    const QStringList vehicles = log.Vehicles();
    options.DefaultVehicle = !request.Vehicle.isEmpty() ? request.Vehicle
                             : !vehicles.isEmpty()      ? vehicles.first()
                                                        : QStringLiteral("My vehicle");
    options.AmbiguousDateOrder = request.DateOrder;
    const QString decimal = QLocale::system().decimalPoint();
    // The option holds one QChar, so a locale whose decimal mark is not exactly one character
    // falls back to a period.
    options.DesktopDecimal = decimal.size() == 1 ? decimal.front() : QChar(u'.');
    return options;
}

} // namespace

int RunImport(const QString& file, const QString& logPath, const TImportRequest& request,
              QTextStream& out, QTextStream& err) {
    TFuelLog log(logPath);
    log.SetNewVehicleUnits(VehicleDefaults(QLocale()));
    if (request.MakesLogFolder)
        log.CreateFolderWhenMissing();
    const TImportSource source = ReadImportFile(file);
    const TImportPreview preview =
        PreviewImport(source, ImportTargetOf(log), OptionsFor(log, request));
    PrintImportPreview(preview, out);
    PrintImportRefusals(file, preview, err);
    if (preview.Refusal)
        return kFailed;
    // Checked before the dry-run test, so a dry run also returns 2 while the order is open.
    if (preview.NeedsDateOrder()) {
        err << file
            << ": no date tells the day from the month; choose with --day-first or "
               "--month-first\n";
        return kChoiceNeeded;
    }
    if (!request.DryRun) {
        const TImportApplied applied = ApplyImport(log, preview);
        if (applied.Refusal) {
            PrintImportProblem(file, *applied.Refusal, err);
            return kFailed;
        }
        out << "Added: " << applied.Ids.size() << '\n';
    }
    // Refused rows do not hold back the others: with 3 rows added and 1 refused, the 3 are in the
    // log and the code is 1.
    return preview.RefusedCount == 0 ? kDone : kFailed;
}
