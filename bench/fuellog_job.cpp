// One thing a user does with the fuel log, as a whole process, through the functions the
// program itself does it with:
//   page    what the main window's Log page reads and shows: the vehicle's last seven
//           fill-ups and its totals;
//   record  "Record this tankful": one tankful added, dated after every generated fill-up as
//           today's would be, then the page read again;
//   export  the log window's CSV export of the vehicle, in the log's own columns, to FILE.
//
//   bench_fuellog_job page|record LOG VEHICLE
//   bench_fuellog_job export LOG VEHICLE FILE
#include "fuellog/TFuelLog.h"
#include "logwindow/VehicleCsv.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace {

// As many as the Log page shows.
constexpr int kLastFillUpsShown = 7;

TFillUp OneTankful(const QString& vehicle) {
    TFillUp fillUp;
    fillUp.Vehicle = vehicle;
    fillUp.Date = QDate(2026, 12, 16);
    fillUp.BeginOdometer = {QStringLiteral("1000"), 1000};
    fillUp.EndOdometer = {QStringLiteral("1500.5"), 1500.5};
    fillUp.Fuel = {QStringLiteral("40.25"), 40.25};
    fillUp.PricePerUnit = {QStringLiteral("1.5"), 1.5};
    fillUp.Total = {QStringLiteral("60.375"), 60.375};
    fillUp.Note = QStringLiteral("benchmark");
    return fillUp;
}

void PrintFigure(const char* name, std::optional<double> value) {
    if (value)
        std::printf("%s %.2f\n", name, *value);
    else
        std::printf("%s -\n", name);
}

void ShowPage(const TFuelLog& log, const QString& vehicle) {
    for (const TFillUp& f : log.LastFillUps(vehicle, kLastFillUpsShown))
        std::printf("%s   %.2f   %s\n", qPrintable(f.Date.toString(Qt::ISODate)), f.Distance(),
                    qPrintable(f.Fuel.Text));
    const TFuelTotals totals = log.Totals(vehicle);
    PrintFigure("distance", totals.All.Distance);
    PrintFigure("fuel", totals.All.Fuel);
    PrintFigure("distance per fuel", totals.Settled.DistancePerFuel());
    PrintFigure("fuel per 100", totals.Settled.FuelPer100());
    PrintFigure("cost per distance", totals.Settled.CostPerDistance());
}

int Usage(const char* program) {
    std::fprintf(stderr, "usage: %s page|record LOG VEHICLE\n       %s export LOG VEHICLE FILE\n",
                 program, program);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return Usage(argv[0]);
    const char* job = argv[1];
    const bool page = argc == 4 && std::strcmp(job, "page") == 0;
    const bool record = argc == 4 && std::strcmp(job, "record") == 0;
    const bool exportCsv = argc == 5 && std::strcmp(job, "export") == 0;
    if (!page && !record && !exportCsv)
        return Usage(argv[0]);
    const QString vehicle = QString::fromLocal8Bit(argv[3]);
    try {
        TFuelLog log(QString::fromLocal8Bit(argv[2]));
        if (record)
            log.Add(OneTankful(vehicle));
        if (page || record)
            ShowPage(log, vehicle);
        if (exportCsv) {
            const TWriteResult written =
                ExportVehicleCsv(log, vehicle, QString::fromLocal8Bit(argv[4]), {});
            if (!written) {
                std::fprintf(stderr, "%s\n", qPrintable(written.Reason));
                return 1;
            }
        }
    } catch (const EFuelLogError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
