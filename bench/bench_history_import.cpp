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
#include "ProcessStart.h"
#include "ScratchInstall.h"

#include <QCoreApplication>
#include <QDate>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One fill-up a day from 2001 on, one reading each, dates as an American server writes them
// (month first; the 13th and later tell the order), every seventh only topped up.
void WriteLubeLoggerFile(const fs::path& path, int rows) {
    std::ofstream file(path, std::ios::binary);
    file << "Date,Odometer,FuelConsumed,Cost,FuelEconomy,IsFillToFull,MissedFuelUp,Notes,Tags\r\n";
    const QDate first(2001, 1, 1);
    for (int n = 0; n < rows; ++n) {
        const QDate date = first.addDays(n);
        file << date.toString(QStringLiteral("MM/dd/yyyy")).toStdString() << ',' << 100000 + 450 * n
             << ".5,36.25,63.44,," << (n % 7 == 0 ? "False" : "True") << ",False,imported " << n
             << ",\r\n";
    }
}

// The same job in the shell: the file into a table of its own, then into the log's tables,
// each beginning reading taken from the fill-up before, as the import does.
std::vector<std::string> PeerCommands(const fs::path& file) {
    return {
        ".import --csv '" + file.string() + "' staging",
        "PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL; BEGIN IMMEDIATE;"
        " INSERT OR IGNORE INTO vehicles (name) VALUES ('car 1');"
        " INSERT INTO fillups (vehicle_id, date, begin_text, begin_value, end_text, end_value,"
        "  fuel_text, fuel_value, price_text, price_value, total_text, total_value, partial,"
        "  missed, note)"
        " SELECT (SELECT id FROM vehicles WHERE name = 'car 1'), d,"
        "  COALESCE(LAG(Odometer) OVER w, Odometer), COALESCE(LAG(Odometer) OVER w, Odometer) + 0,"
        "  Odometer, Odometer + 0, FuelConsumed, FuelConsumed + 0,"
        "  CAST(Cost / FuelConsumed AS TEXT), Cost / FuelConsumed, Cost, Cost + 0,"
        "  IsFillToFull = 'False', MissedFuelUp = 'True', Notes"
        " FROM (SELECT *, substr(Date, 7, 4) || '-' || substr(Date, 1, 2) || '-' ||"
        "  substr(Date, 4, 2) AS d FROM staging) WINDOW w AS (ORDER BY d, Odometer + 0);"
        " DROP TABLE staging; COMMIT;"};
}

struct TFigures {
    TSampleSeries Ours, Peer;
};

void PrintRows(const std::string& what, const TFigures& f) {
    PrintFigureRow(what, "time", f.Ours.MedianSeconds(), f.Peer.MedianSeconds(), "s");
    PrintFigureRow(what, "CPU time", f.Ours.MedianCpuSeconds(), f.Peer.MedianCpuSeconds(), "s");
    PrintFigureRow(what, "peak memory", f.Ours.MedianPeakResidentBytes(),
                   f.Peer.MedianPeakResidentBytes(), "MB");
    if (f.Ours.Failures() + f.Peer.Failures() > 0)
        std::printf("%s: failed runs: ours %d, peer %d\n", what.c_str(), f.Ours.Failures(),
                    f.Peer.Failures());
}

TFigures MeasureLogSize(const fs::path& tool, const std::string& sqlite3, const fs::path& file,
                        int logSize, int runs) {
    const TScratchFolder scratch;
    const fs::path base = scratch.Path() / "base.sqlite";
    MakeFuelLog(base, logSize, 1);
    const fs::path ours = scratch.Path() / "ours.sqlite";
    const fs::path peer = scratch.Path() / "peer.sqlite";
    std::vector<std::string> peerArguments = {peer.string()};
    for (const std::string& command : PeerCommands(file))
        peerArguments.push_back(command);
    TFigures figures;
    for (int run = 0; run < runs; ++run) {
        fs::copy_file(base, ours, fs::copy_options::overwrite_existing);
        fs::copy_file(base, peer, fs::copy_options::overwrite_existing);
        figures.Ours.Samples.push_back(MeasureRunToEnd(
            {tool.string(),
             {"import", file.string(), "--log", ours.string(), "--vehicle", "car 1"},
             {}}));
        figures.Peer.Samples.push_back(MeasureRunToEnd({sqlite3, peerArguments, {}}));
    }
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
    std::vector<TFigures> figures;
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
