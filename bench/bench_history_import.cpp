// Importing a history from another fuel tracker as its user meets it: `kdlc-log import` of a
// file in LubeLogger's fuel-record columns, a whole process, into an empty log and into one
// that holds many fill-ups already, beside the sqlite3 shell loading the same file with
// ".import" and turning it into the same rows with one INSERT ... SELECT. Each run imports
// into a fresh copy of the same log; contenders take turns within each run.
//
//   bench_history_import INSTALLED_FOLDER SQLITE3 [RUNS [ROWS [LOG_SIZE...]]]
//                                        (defaults: 3 runs, 100000 rows, logs of 0 and 100000)
#include "FigureTable.h"
#include "GeneratedFuelLog.h"
#include "HistoryImport.h"
#include "ProcessStart.h"
#include "ScratchInstall.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

void PrintRows(const std::string& what, const TImportFigures& f) {
    PrintFigureRow(what, "time", f.Ours.MedianSeconds(), f.Peer.MedianSeconds(), "s");
    PrintFigureRow(what, "CPU time", f.Ours.MedianCpuSeconds(), f.Peer.MedianCpuSeconds(), "s");
    PrintFigureRow(what, "peak memory", f.Ours.MedianPeakResidentBytes(),
                   f.Peer.MedianPeakResidentBytes(), "MB");
    if (f.Ours.Failures() + f.Peer.Failures() > 0)
        std::printf("%s: failed runs: ours %d, peer %d\n", what.c_str(), f.Ours.Failures(),
                    f.Peer.Failures());
}

TImportFigures MeasureLogSize(const fs::path& tool, const std::string& sqlite3,
                              const fs::path& file, int logSize, int runs) {
    const TScratchFolder scratch;
    const fs::path base = scratch.Path() / "base.sqlite";
    MakeFuelLog(base, logSize, 1);
    const TImportFigures figures = MeasureImports(tool, sqlite3, file, base, scratch.Path(), runs);
    PrintRows("into a log of " + std::to_string(logSize), figures);
    return figures;
}

int Run(const fs::path& installed, const std::string& sqlite3, int runs, int rows,
        const std::vector<int>& logSizes) {
    const TScratchFolder scratch;
    const fs::path file = scratch.Path() / "LubeLogger.csv";
    WriteLubeLoggerFile(file, rows);
    std::printf("Importing %d fill-ups in LubeLogger's columns beside sqlite3 .import + INSERT "
                "... SELECT, medians of %d runs\n",
                rows, runs);
    PrintFigureHeader("sqlite3");
    std::vector<TImportFigures> figures;
    for (int size : logSizes)
        figures.push_back(MeasureLogSize(installed / "kdlc-log", sqlite3, file, size, runs));
    for (std::size_t i = 1; i < figures.size(); ++i)
        std::printf("log of %d -> %d, growth ours / peer: time %.2f / %.2f\n", logSizes[0],
                    logSizes[i], figures[i].Ours.MedianSeconds() / figures[0].Ours.MedianSeconds(),
                    figures[i].Peer.MedianSeconds() / figures[0].Peer.MedianSeconds());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s INSTALLED_FOLDER SQLITE3 [RUNS [ROWS [LOG_SIZE...]]]\n",
                     argv[0]);
        return 2;
    }
    std::vector<int> logSizes;
    for (int i = 5; i < argc; ++i)
        logSizes.push_back(std::atoi(argv[i]));
    if (logSizes.empty())
        logSizes = {0, 100'000};
    try {
        return Run(argv[1], argv[2], argc >= 4 ? std::atoi(argv[3]) : 3,
                   argc >= 5 ? std::atoi(argv[4]) : 100'000, logSizes);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
