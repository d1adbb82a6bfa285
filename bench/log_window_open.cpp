// Opening the log window as its user meets it, as a whole process: the fuel log is opened and
// one vehicle's log window shown through the window's module, loaded from FOLDER (the installed
// program's) as the Log page's button loads it, until the window is closed.
//
//   bench_log_window_open FOLDER LOG VEHICLE
#include "calculator/logwindowhost/LogWindowLoader.h"
#include "fuellog/TFuelLog.h"
#include "runtime/Exceptions.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FOLDER LOG VEHICLE\n", argv[0]);
        return 2;
    }
    try {
        TFuelLog log(QString::fromLocal8Bit(argv[2]));
        const TLogWindowFactory open = LogWindowFactory(QString::fromLocal8Bit(argv[1]));
        const TOpenedLogWindow opened = open({.Log = &log,
                                              .Vehicle = QString::fromLocal8Bit(argv[3]),
                                              .Parent = nullptr,
                                              .OnLogChanged = {}});
        opened.Window->show();
        const int status = application.exec();
        delete opened.Window;
        return status;
    } catch (const Exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
