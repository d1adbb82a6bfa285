/*
 * Builds a list of predictable fill-ups in memory and adds them to a TFuelLog in one call; the
 * same arguments give the same entries.
 */
#include "GeneratedFuelLog.h"

#include "fuellog/TFuelLog.h"

// `vehicles` must not be 0 when `size` is positive, as it is a divisor. With 2 vehicles, n = 3
// goes to "car 2".
void MakeFuelLog(const std::filesystem::path& path, int size, int vehicles) {
    TFuelLog log(QString::fromStdString(path.string()));
    log.AddVehicle(QStringLiteral("car 1"));
    QList<TFillUp> fillUps;
    fillUps.reserve(size);
    for (int n = 0; n < size; ++n) {
        // Fill-up 1 runs from 500 to 980.5, leaving 19.5 before the next begins at 1000.
        const double begin = 500.0 * n;
        TFillUp f;
        f.Vehicle = QStringLiteral("car %1").arg(n % vehicles + 1);
        f.Date = QDate(2000, 1, 1).addDays(n);
        f.BeginOdometer = {QString::number(begin), begin};
        f.EndOdometer = {QString::number(begin + 480.5), begin + 480.5};
        f.Fuel = {QStringLiteral("38.5"), 38.5};
        f.PricePerUnit = {QStringLiteral("1.75"), 1.75};
        f.Total = {QStringLiteral("67.375"), 67.375};
        f.Partial = n % 7 == 0;
        f.Note = QStringLiteral("fill-up %1").arg(n);
        fillUps.append(f);
    }
    log.AddAll(fillUps);
}
