// Draws the log window with a few months of fill-ups into a PNG file, for looking at it and
// for the documentation's picture:
//
//     log_window_picture OUT.png [smallest]     (on a real or virtual screen)
//
// "smallest" draws it at its minimum size.

#include "fuellog/TFuelLog.h"
#include "logwindow/LogWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const QString kVehicle = QStringLiteral("My car");

TLogNumber Number(double value, int decimals) {
    return {QString::number(value, 'f', decimals),
            QString::number(value, 'f', decimals).toDouble()};
}

// A tankful every ten to fifteen days from August to December; every fifth only topped up.
QList<TFillUp> FewMonths() {
    QList<TFillUp> fillUps;
    unsigned seed = 7;
    const auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % unsigned(range));
    };
    double odometer = 48210;
    QDate date(2026, 8, 3);
    for (int n = 0; date < QDate(2026, 12, 12); ++n) {
        TFillUp f;
        f.Vehicle = kVehicle;
        f.Date = date;
        const bool partial = n % 5 == 3;
        const double distance = partial ? 180 + next(80) : 390 + next(160);
        const double per100 = 6.1 + next(140) / 100.0 + (date.month() >= 11 ? 0.6 : 0);
        const double price = 1.62 + next(18) / 100.0;
        f.BeginOdometer = Number(odometer, 0);
        odometer += distance;
        f.EndOdometer = Number(odometer, 0);
        f.Fuel = Number(distance * per100 / 100, 2);
        f.PricePerUnit = Number(price, 3);
        f.Total = Number(f.Fuel.Value * price, 2);
        f.Partial = partial;
        if (n == 6)
            f.Note = QStringLiteral("roof box for the holidays");
        fillUps.append(f);
        date = date.addDays(10 + next(6));
    }
    return fillUps;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: log_window_picture OUT.png [smallest]\n");
        return 2;
    }
    QTemporaryDir folder;
    TFuelLog log(folder.filePath(QStringLiteral("kdlc.sqlite")));
    log.AddAll(FewMonths());
    TLogWindow window(log, kVehicle);
    if (argc == 3)
        window.resize(window.minimumSize());
    window.show();
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 1500)
        app.processEvents(QEventLoop::AllEvents, 50);
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
