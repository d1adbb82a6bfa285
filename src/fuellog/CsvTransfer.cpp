/*
 * Moves a whole log to and from a CSV file. Import reads the size-limited file into memory and
 * parses every row before it touches the log.
 */
#include "fuellog/CsvTransfer.h"

#include "fuellog/CsvExport.h"
#include "fuellog/TFuelLog.h"
#include "toolkit/files/FileLimits.h"

TWriteResult ExportCsvFile(const TFuelLog& log, const QString& path, const TCsvOptions& options) {
    return WriteCsvFile(log, QString(), TFillUpsCsvFormat(options), path);
}

TCsvImport ImportCsvFile(TFuelLog& log, const QString& path, QChar decimalSeparator) {
    TCsvImport result;
    const TReadResult file = ReadFileBounded(path, kCsvFileLimit);
    if (!file) {
        result.Problems.append(
            {0, QStringLiteral("the file cannot be read (%1)").arg(file.Reason)});
        return result;
    }
    const TCsvReading reading = ReadFillUpsCsv(file.Bytes, decimalSeparator);
    result.Problems = reading.Problems;
    // One bad row ends the import here, before AddAll, so Added stays 0.
    if (!result.Problems.isEmpty())
        return result;
    log.AddAll(reading.FillUps);
    result.Added = int(reading.FillUps.size());
    return result;
}
