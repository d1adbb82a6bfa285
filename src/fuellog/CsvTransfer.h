#pragma once

#include "fuellog/LogCsv.h"
#include "toolkit/files/TextFiles.h"

class TFuelLog;

// Export and import of a whole log as a CSV file.

// Writes every fill-up of `log` to `path` as it is read (CsvExport.h), replacing the file
// atomically: a failure leaves any earlier file as it was and says why. Raises EFuelLogError
// when the log cannot be read.
TWriteResult ExportCsvFile(const TFuelLog& log, const QString& path, const TCsvOptions& options);

struct TCsvImport {
    int Added = 0;
    QList<TCsvProblem> Problems; // when not empty, nothing was added
};

// Adds every row of the file at `path` to `log` in one transaction, or, when any row is bad
// (or the file cannot be read), none; each bad row is reported. Raises EFuelLogError when
// the log cannot be written, which then holds none of them either.
TCsvImport ImportCsvFile(TFuelLog& log, const QString& path, QChar decimalSeparator);
