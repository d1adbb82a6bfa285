/*
 * Carries a whole log to and from a CSV file. Import reads and checks the complete file first and
 * hands over the rows in a single call, so a problem in any row leaves the log untouched.
 */
#include "fuellog/CsvTransfer.h"

#include "fuellog/TFuelLog.h"

#include <QFile>

TWriteResult ExportCsvFile(const TFuelLog& log, const QString& path, const TCsvOptions& options) {
    return WriteFileAtomically(path, FormatFillUpsCsv(log.FillUps(), options));
}

TCsvImport ImportCsvFile(TFuelLog& log, const QString& path, QChar decimalSeparator) {
    TCsvImport result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.Problems.append(
            {0, QStringLiteral("the file cannot be read (%1)").arg(file.errorString())});
        return result;
    }
    const TCsvReading reading = ReadFillUpsCsv(file.readAll(), decimalSeparator);
    // `readAll` returns whatever it got before an error, so without this check a file cut short
    // could pass as one with fewer rows.
    if (file.error() != QFileDevice::NoError) {
        result.Problems.append(
            {0, QStringLiteral("the file cannot be read (%1)").arg(file.errorString())});
        return result;
    }
    result.Problems = reading.Problems;
    if (!result.Problems.isEmpty())
        return result;
    log.AddAll(reading.FillUps);
    result.Added = int(reading.FillUps.size());
    return result;
}
