#pragma once

#include "fuellog/CsvTransfer.h"

class TFuelLog;

// CSV export of one vehicle's fill-ups, for a window that shows that vehicle. Replaces the
// file at `path` atomically, and raises EFuelLogError when the log cannot be read.
TWriteResult ExportVehicleCsv(const TFuelLog& log, const QString& vehicle, const QString& path,
                              const TCsvOptions& options);
