// One thing a user does with the fuel log, as a whole process: record one fill-up, or read
// the whole log.
//
//   bench_fuellog_job add|read LOG
#include "fuellog/TFuelLog.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace {

// Each figure is given twice, as text and as the number it reads as, and the two must agree. The
// sample is also consistent in itself: 40.25 of fuel at 1.5 gives the total 60.375, over a
// distance of 500.5.
TFillUp OneTankful() {
    TFillUp fillUp;
    fillUp.Vehicle = QStringLiteral("car 1");
    fillUp.Date = QDate(2026, 12, 16);
    fillUp.BeginOdometer = {QStringLiteral("1000"), 1000};
    fillUp.EndOdometer = {QStringLiteral("1500.5"), 1500.5};
    fillUp.Fuel = {QStringLiteral("40.25"), 40.25};
    fillUp.PricePerUnit = {QStringLiteral("1.5"), 1.5};
    fillUp.Total = {QStringLiteral("60.375"), 60.375};
    fillUp.Note = QStringLiteral("benchmark");
    return fillUp;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Testing argc first keeps strcmp off a missing argument and guarantees that argv[2] exists
    // below.
    const bool add = argc == 3 && std::strcmp(argv[1], "add") == 0;
    const bool read = argc == 3 && std::strcmp(argv[1], "read") == 0;
    if (!add && !read) {
        std::fprintf(stderr, "usage: %s add|read LOG\n", argv[0]);
        return 2;
    }
    try {
        // Both jobs open the log here, so its cost is part of either one's process time.
        TFuelLog log(QString::fromLocal8Bit(argv[2]));
        if (add)
            log.Add(OneTankful());
        else
            std::printf("%lld fill-ups\n", static_cast<long long>(log.FillUps().size()));
    } catch (const EFuelLogError& error) {
        // A log failure ends with status 1, distinct from 2 for wrong usage.
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
