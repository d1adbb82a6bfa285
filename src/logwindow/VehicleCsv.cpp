/*
 * Both exports hand the log, vehicle and path to WriteCsvFile and differ in the format object they
 * pass; only the first takes options.
 */
#include "logwindow/VehicleCsv.h"

#include "fuellog/CsvExport.h"
#include "fuellog/LubeLoggerCsv.h"

TWriteResult ExportVehicleCsv(const TFuelLog& log, const QString& vehicle, const QString& path,
                              const TCsvOptions& options) {
    return WriteCsvFile(log, vehicle, TFillUpsCsvFormat(options), path);
}

TWriteResult ExportVehicleLubeLoggerCsv(const TFuelLog& log, const QString& vehicle,
                                        const QString& path) {
    return WriteCsvFile(log, vehicle, TLubeLoggerCsvFormat(), path);
}
