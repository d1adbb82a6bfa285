#include "logwindow/VehicleCsv.h"

#include "calculator/logwindowhost/LogWindowTexts.h"
#include "common/DecimalSeparator.h"
#include "fuellog/TFuelLog.h"
#include "toolkit/files/FileLimits.h"

TWriteResult ExportVehicleCsv(const TFuelLog& log, const QString& vehicle, const QString& path,
                              const TCsvOptions& options) {
    return WriteFileAtomically(path, FormatFillUpsCsv(log.FillUps(vehicle), options));
}

namespace {

TCsvReading ReadWithEitherSeparator(const QByteArray& bytes) {
    const QChar own = DecimalSeparator();
    TCsvReading reading = ReadFillUpsCsv(bytes, own);
    if (reading.Problems.isEmpty() || own == u'.')
        return reading;
    TCsvReading withPoint = ReadFillUpsCsv(bytes, u'.');
    return withPoint.Problems.isEmpty() ? withPoint : reading;
}

} // namespace

TCsvImport ImportVehicleCsv(TFuelLog& log, const QString& vehicle, const QString& path) {
    TCsvImport result;
    const TReadResult file = ReadFileBounded(path, kCsvFileLimit);
    if (!file) {
        result.Problems.append({0, FillLogText(LogTexts().CsvUnreadable, {file.Reason})});
        return result;
    }
    TCsvReading reading = ReadWithEitherSeparator(file.Bytes);
    result.Problems = reading.Problems;
    if (!result.Problems.isEmpty())
        return result;
    for (TFillUp& fillUp : reading.FillUps) {
        if (fillUp.Vehicle.isEmpty())
            fillUp.Vehicle = vehicle;
    }
    log.AddAll(reading.FillUps);
    result.Added = int(reading.FillUps.size());
    return result;
}
