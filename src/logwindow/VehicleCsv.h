#pragma once

#include "fuellog/CsvTransfer.h"

class TFuelLog;

// CSV export and import of one vehicle's fill-ups, for a window that shows that vehicle.

// Writes the fill-ups of `vehicle` to `path`, replacing the file atomically. Raises
// EFuelLogError when the log cannot be read.
TWriteResult ExportVehicleCsv(const TFuelLog& log, const QString& vehicle, const QString& path,
                              const TCsvOptions& options);

// Adds every row of the file at `path` to `log` in one transaction, or, when any row is bad
// or the file cannot be read, none; each bad row is reported. A row that names no vehicle
// goes to `vehicle`. Numbers are read with the user's decimal separator, or, when that
// fails, with a point, which is what other programs mostly write. Raises EFuelLogError when
// the log cannot be written, which then holds none of the rows either.
TCsvImport ImportVehicleCsv(TFuelLog& log, const QString& vehicle, const QString& path);
