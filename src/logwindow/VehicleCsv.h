#pragma once

#include "fuellog/CsvTransfer.h"

class TFuelLog;

// CSV export of one vehicle's fill-ups, for a window that shows that vehicle. Both replace
// the file at `path` atomically, and raise EFuelLogError when the log cannot be read.

// In the log's own columns.
TWriteResult ExportVehicleCsv(const TFuelLog& log, const QString& vehicle, const QString& path,
                              const TCsvOptions& options);

// In the columns of the fuel records another tracker imports, for taking the log there.
TWriteResult ExportVehicleLubeLoggerCsv(const TFuelLog& log, const QString& vehicle,
                                        const QString& path);
