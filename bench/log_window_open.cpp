// Opening the log window as its user meets it, as a whole process: the fuel log is opened
// and one vehicle's log window shown, as the Log page's button does, until it is closed.
//
//   bench_log_window_open LOG VEHICLE
#include "calculator/LogWindow.h"
#include "fuellog/TFuelLog.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s LOG VEHICLE\n", argv[0]);
        return 2;
    }
    try {
        TFuelLog log(QString::fromLocal8Bit(argv[1]));
        TLogWindow window(log, QString::fromLocal8Bit(argv[2]));
        window.show();
        return application.exec();
    } catch (const EFuelLogError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
