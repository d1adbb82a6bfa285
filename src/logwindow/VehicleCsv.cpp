#include "logwindow/VehicleCsv.h"

#include "fuellog/LubeLoggerCsv.h"
#include "fuellog/TFuelLog.h"

TWriteResult ExportVehicleCsv(const TFuelLog& log, const QString& vehicle, const QString& path,
                              const TCsvOptions& options) {
    return WriteFileAtomically(path, FormatFillUpsCsv(log.FillUps(vehicle), options));
}

TWriteResult ExportVehicleLubeLoggerCsv(const TFuelLog& log, const QString& vehicle,
                                        const QString& path) {
    return WriteFileAtomically(path, FormatLubeLoggerCsv(log.FillUps(vehicle)));
}
