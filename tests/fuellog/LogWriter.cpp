// Records numbered fill-ups into the log named by its argument, one transaction each, after
// those already there, until it is killed. Says "writing" once it starts to.
#include "NumberedFillUp.h"
#include "fuellog/TFuelLog.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuellog_writer LOG\n");
        return 2;
    }
    try {
        TFuelLog log(QString::fromLocal8Bit(argv[1]));
        // The test times its kill from here, past the start of the process, whose length
        // varies with the machine's load.
        std::printf("writing\n");
        std::fflush(stdout);
        for (int n = int(log.FillUps().size());; ++n)
            log.Add(NumberedFillUp(n));
    } catch (const EFuelLogError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
