// The fuel log as its user meets it, each job a whole process, beside the sqlite3 shell doing
// the same on the same file the plain way, the tool a user would reach for to keep such a log
// by hand (FuelLogPeers.h):
//   page    what the main window's Log page reads: the last 7 fill-ups and the totals of
//           vehicle "car 1" (bench_fuellog_job page; the shell: ORDER BY ... DESC LIMIT 7 and
//           SUM over the vehicle's rows);
//   record  "Record this tankful": one added, then the page (bench_fuellog_job record; the
//           shell: INSERT, then the same two selects), each contender on a copy of its own;
//   export  the log window's CSV export of the vehicle (bench_fuellog_job export; the shell:
//           .mode csv and .once of the same columns);
//   stats   the vehicle's statistics by month, as the installed kdlc-log prints them as CSV
//   stats-all  every vehicle's statistics by month together, in one set of units
//           (the shell: GROUP BY month with the same sums and ratios, as CSV);
//   import  a history file of as many rows as the log's size, imported by the installed
//           kdlc-log into an empty log (HistoryImport.h; the shell: .import + INSERT ... SELECT).
// Each size's log is made once, of 3 vehicles dealt in turn (so "car 1" holds a third), in a
// scratch folder. Every job runs once uncounted first; then the contenders take turns, the
// order swapped every run, so both meet the same load of the machine. Each process is
// measured by bench_measured_run: time, CPU time and peak memory, their medians, the ratio
// ours / peer, and how each grew from the smallest size to every larger one.
//
//   bench_fuel_log JOB_PROGRAM INSTALLED_FOLDER SQLITE3 [RUNS [IMPORT_RUNS [SIZE...]]]
//                      (defaults: 20 runs, 3 import runs, sizes 1000, 100000 and 1000000)
#include "FigureTable.h"
#include "FuelLogPeers.h"
#include "GeneratedFuelLog.h"
#include "HistoryImport.h"
#include "ProcessStart.h"
#include "ScratchInstall.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char kVehicle[] = "car 1";

struct TSetup {
    std::string Job;
    fs::path KdlcLog;
    std::string Sqlite3;
    int Runs = 20;
    int ImportRuns = 3;
};

struct TJobFigures {
    std::string Name;
    TSampleSeries Ours, Peer;
};

TLaunch Shell(const std::string& sqlite3, const fs::path& log,
              const std::vector<std::string>& commands) {
    TLaunch launch{sqlite3, {log.string()}, {}};
    launch.Arguments.insert(launch.Arguments.end(), commands.begin(), commands.end());
    return launch;
}

TJobFigures MeasureJob(const std::string& name, const TLaunch& ours, const TLaunch& peer,
                       int runs) {
    MeasureRunToEnd(ours);
    MeasureRunToEnd(peer);
    TJobFigures figures{name, {}, {}};
    for (int run = 0; run < runs; ++run) {
        const bool oursFirst = run % 2 == 0;
        if (oursFirst)
            figures.Ours.Samples.push_back(MeasureRunToEnd(ours));
        figures.Peer.Samples.push_back(MeasureRunToEnd(peer));
        if (!oursFirst)
            figures.Ours.Samples.push_back(MeasureRunToEnd(ours));
    }
    return figures;
}

long LineCount(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    long lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    return lines;
}

TJobFigures MeasureExport(const TSetup& setup, const fs::path& log, const fs::path& scratch) {
    const fs::path ours = scratch / "ours.csv";
    const fs::path peer = scratch / "peer.csv";
    TJobFigures figures =
        MeasureJob("export", {setup.Job, {"export", log.string(), kVehicle, ours.string()}, {}},
                   Shell(setup.Sqlite3, log, PeerExport(peer)), setup.Runs);
    // Both must have written the same rows for the times to compare.
    if (LineCount(ours) != LineCount(peer))
        std::printf("export: ours wrote %ld lines, the peer %ld\n", LineCount(ours),
                    LineCount(peer));
    return figures;
}

TJobFigures MeasureImport(const TSetup& setup, const fs::path& scratch, int size) {
    const fs::path history = scratch / "history.csv";
    const fs::path empty = scratch / "empty.sqlite";
    WriteLubeLoggerFile(history, size);
    MakeFuelLog(empty, 0, 1);
    const TImportFigures imports =
        MeasureImports(setup.KdlcLog, setup.Sqlite3, history, empty, scratch, setup.ImportRuns);
    return {"import", imports.Ours, imports.Peer};
}

// The log of `size` fill-ups, made once, and how long that took.
fs::path MakeLog(const fs::path& scratch, int size) {
    const fs::path log = scratch / "kdlc.sqlite";
    const auto started = std::chrono::steady_clock::now();
    MakeFuelLog(log, size, 3);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::printf("(made the log of %d fill-ups in %.1f s, %.1f MB)\n", size, took.count(),
                static_cast<double>(fs::file_size(log)) / 1e6);
    return log;
}

std::vector<TJobFigures> MeasureSize(const TSetup& setup, int size) {
    const TScratchFolder scratch;
    const fs::path log = MakeLog(scratch.Path(), size);
    const fs::path oursRecord = scratch.Path() / "ours-record.sqlite";
    const fs::path peerRecord = scratch.Path() / "peer-record.sqlite";
    fs::copy_file(log, oursRecord);
    fs::copy_file(log, peerRecord);
    std::vector<TJobFigures> jobs;
    const auto shown = [&](TJobFigures job) {
        PrintSeriesRows(job.Name + ", " + std::to_string(size), "time", job.Ours, job.Peer);
        jobs.push_back(std::move(job));
    };
    shown(MeasureJob("page", {setup.Job, {"page", log.string(), kVehicle}, {}},
                     Shell(setup.Sqlite3, log, PeerPage()), setup.Runs));
    shown(MeasureJob("record", {setup.Job, {"record", oursRecord.string(), kVehicle}, {}},
                     Shell(setup.Sqlite3, peerRecord, PeerRecord()), setup.Runs));
    shown(MeasureExport(setup, log, scratch.Path()));
    shown(MeasureJob(
        "stats",
        {setup.KdlcLog.string(),
         {"stats", "--log", log.string(), "--vehicle", kVehicle, "--by", "month", "--csv"},
         {}},
        Shell(setup.Sqlite3, log, PeerStats()), setup.Runs));
    // Every vehicle's, converted into one set of units and merged by month.
    shown(MeasureJob(
        "stats-all",
        {setup.KdlcLog.string(),
         {"stats", "--log", log.string(), "--by", "month", "--csv", "--consumption", "L/100km"},
         {}},
        Shell(setup.Sqlite3, log, PeerStatsAll()), setup.Runs));
    shown(MeasureImport(setup, scratch.Path(), size));
    return jobs;
}

int Run(const TSetup& setup, const std::vector<int>& sizes) {
    std::printf("The fuel log beside the sqlite3 shell on the same file, medians of %d runs (%d "
                "of the import)\n",
                setup.Runs, setup.ImportRuns);
    PrintFigureHeader("sqlite3");
    std::vector<std::vector<TJobFigures>> figures;
    for (int size : sizes)
        figures.push_back(MeasureSize(setup, size));
    for (std::size_t i = 1; i < sizes.size(); ++i) {
        const std::string step = std::to_string(sizes[0]) + " -> " + std::to_string(sizes[i]);
        for (std::size_t job = 0; job < figures[0].size(); ++job) {
            const TJobFigures& from = figures[0][job];
            const TJobFigures& to = figures[i][job];
            PrintGrowthRow(from.Name + ", " + step, {from.Ours, to.Ours}, {from.Peer, to.Peer});
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: %s JOB_PROGRAM INSTALLED_FOLDER SQLITE3 [RUNS [IMPORT_RUNS "
                     "[SIZE...]]]\n",
                     argv[0]);
        return 2;
    }
    TSetup setup{argv[1], fs::path(argv[2]) / "kdlc-log", argv[3]};
    if (argc >= 5)
        setup.Runs = std::atoi(argv[4]);
    if (argc >= 6)
        setup.ImportRuns = std::atoi(argv[5]);
    std::vector<int> sizes;
    for (int i = 6; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {1'000, 100'000, 1'000'000};
    try {
        return Run(setup, sizes);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
