#include "fuellog/CsvExport.h"

#include "fuellog/TFuelLog.h"
#include "toolkit/files/FileReplacement.h"

namespace {

// Rows gather into batches of about this size before they are written.
constexpr qsizetype kBatchBytes = 64 * 1024;

// Thrown through the reading of the log to end it once the file cannot be written.
struct TWriteStopped {};

// Formats the header and each fill-up as the log hands it over, and every full batch to
// `write`; a write that returns false ends the reading.
void Stream(const TFuelLog& log, const QString& vehicle, const TCsvFormat& format,
            const std::function<bool(QByteArrayView)>& write) {
    QByteArray batch;
    batch.reserve(2 * kBatchBytes);
    const auto flush = [&] {
        if (!write(batch))
            throw TWriteStopped{};
        batch.resize(0); // keeps the capacity for the next batch
    };
    format.AppendHeader(batch);
    log.VisitFillUps(vehicle, [&](const TFillUp& fillUp) {
        format.AppendRow(fillUp, batch);
        if (batch.size() >= kBatchBytes)
            flush();
    });
    flush();
}

} // namespace

TWriteResult WriteCsvFile(const TFuelLog& log, const QString& vehicle, const TCsvFormat& format,
                          const QString& path) {
    TFileReplacement file(path);
    if (!file.Reason().isEmpty())
        return {file.Reason()};
    try {
        Stream(log, vehicle, format, [&file](QByteArrayView bytes) { return file.Write(bytes); });
    } catch (const TWriteStopped&) {
        // The replacement holds the reason, which Commit gives.
    }
    return file.Commit();
}

void WriteCsv(const TFuelLog& log, const QString& vehicle, const TCsvFormat& format,
              const std::function<void(QByteArrayView)>& write) {
    Stream(log, vehicle, format, [&write](QByteArrayView bytes) {
        write(bytes);
        return true;
    });
}
