/*
 * Fills a log through TFuelLog with fill-ups computed from their number alone, so the same size
 * and vehicle count give the same rows each time.
 */
#include "GeneratedFuelLog.h"

#include "fuellog/TFuelLog.h"

#include <algorithm>

namespace {

// Fill-ups handed to AddAll at once: one transaction each.
constexpr int kBatch = 50'000;

// Fill-up 2 runs from 1000 to 1480.5, and the next begins at 1500, so readings never overlap. The
// total agrees with its factors: 38.5 * 1.75 = 67.375.
TFillUp GeneratedFillUp(int n, int size, int vehicles) {
    const double begin = 500.0 * n;
    TFillUp f;
    f.Vehicle = QStringLiteral("car %1").arg(n % vehicles + 1);
    f.Date = GeneratedDate(n, size);
    f.BeginOdometer = {QString::number(begin), begin};
    f.EndOdometer = {QString::number(begin + 480.5), begin + 480.5};
    f.Fuel = {QStringLiteral("38.5"), 38.5};
    f.PricePerUnit = {QStringLiteral("1.75"), 1.75};
    f.Total = {QStringLiteral("67.375"), 67.375};
    f.Partial = n % 7 == 0;
    f.Note = QStringLiteral("fill-up %1").arg(n);
    return f;
}

} // namespace

QDate GeneratedDate(int n, int size) {
    // At most a thousand years back.
    const int perDay = 1 + size / 365'000;
    // The last fill-up is 0 days back. With a size of 1000000, perDay is 3 and the first lies
    // 999999 / 3 = 333333 days back.
    return kLastGeneratedDate.addDays(-((size - 1 - n) / perDay));
}

void MakeFuelLog(const std::filesystem::path& path, int size, int vehicles) {
    TFuelLog log(QString::fromStdString(path.string()));
    log.AddVehicle(QStringLiteral("car 1"));
    QList<TFillUp> batch;
    batch.reserve(std::min(size, kBatch));
    for (int first = 0; first < size; first += kBatch) {
        batch.clear();
        // The last batch stops at `size` and may be shorter.
        for (int n = first; n < std::min(size, first + kBatch); ++n)
            batch.append(GeneratedFillUp(n, size, vehicles));
        log.AddAll(batch);
    }
}
