// The fuel log as its user meets it, each job a whole process: recording one fill-up and
// reading the whole log, in an empty log and in logs of many fill-ups, beside the sqlite3
// shell doing the same insert and the same select on the same file, the tool a user would
// reach for to keep such a log by hand. Contenders take turns within each run, so both meet
// the same load of the machine.
//
//   bench_fuel_log JOB_PROGRAM SQLITE3 [RUNS [SIZE...]]    (sizes default to 0 and 10000)
#include "FigureTable.h"
#include "GeneratedFuelLog.h"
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

// What the job program does on "add", spelt out for the shell.
const char* const kPeerAdd =
    "PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL; BEGIN IMMEDIATE;"
    " INSERT OR IGNORE INTO vehicles (name) VALUES ('car 1');"
    " INSERT INTO fillups (vehicle_id, date, begin_text, begin_value, end_text, end_value,"
    "  fuel_text, fuel_value, price_text, price_value, total_text, total_value, partial, note)"
    " VALUES ((SELECT id FROM vehicles WHERE name = 'car 1'), '2026-12-16', '1000', 1000,"
    "  '1500.5', 1500.5, '40.25', 40.25, '1.5', 1.5, '60.375', 60.375, 0, 'benchmark');"
    " COMMIT;";

// What it does on "read": every fill-up with its vehicle, in the log's order.
const char* const kPeerRead =
    "SELECT f.id, v.name, f.date, f.begin_text, f.begin_value, f.end_text, f.end_value,"
    " f.fuel_text, f.fuel_value, f.price_text, f.price_value, f.total_text, f.total_value,"
    " f.partial, f.note FROM fillups AS f JOIN vehicles AS v ON v.id = f.vehicle_id"
    " ORDER BY f.date, f.begin_value, f.id;";

// Times only: a child started by posix_spawn shares the benchmark's memory until it runs its
// program, and the kernel carries that peak into the child's, so the peak memory of these
// small processes would show the benchmark's own.
void PrintTimeRows(const std::string& what, const TSampleSeries& ours, const TSampleSeries& peer) {
    PrintFigureRow(what, "time", ours.MedianSeconds(), peer.MedianSeconds(), "ms");
    PrintFigureRow(what, "CPU time", ours.MedianCpuSeconds(), peer.MedianCpuSeconds(), "ms");
    if (ours.Failures() + peer.Failures() > 0)
        std::printf("%s: failed runs: ours %d, peer %d\n", what.c_str(), ours.Failures(),
                    peer.Failures());
}

void PrintGrowth(const std::string& what, const TSampleSeries& oursFrom,
                 const TSampleSeries& oursTo, const TSampleSeries& peerFrom,
                 const TSampleSeries& peerTo) {
    std::printf("%s, growth ours / peer: time %.2f / %.2f, CPU time %.2f / %.2f\n", what.c_str(),
                oursTo.MedianSeconds() / oursFrom.MedianSeconds(),
                peerTo.MedianSeconds() / peerFrom.MedianSeconds(),
                oursTo.MedianCpuSeconds() / oursFrom.MedianCpuSeconds(),
                peerTo.MedianCpuSeconds() / peerFrom.MedianCpuSeconds());
}

struct TFigures {
    TSampleSeries OursAdd, PeerAdd, OursRead, PeerRead;
};

TFigures MeasureSize(const std::string& job, const std::string& sqlite3, int size, int runs) {
    const TScratchFolder scratch;
    const fs::path log = scratch.Path() / "kdlc.sqlite";
    MakeFuelLog(log, size, 3);
    const TLaunch oursAdd{job, {"add", log.string()}, {}};
    const TLaunch peerAdd{sqlite3, {log.string(), kPeerAdd}, {}};
    const TLaunch oursRead{job, {"read", log.string()}, {}};
    const TLaunch peerRead{sqlite3, {log.string(), kPeerRead}, {}};
    TFigures figures;
    for (int run = 0; run < runs; ++run) {
        figures.OursAdd.Samples.push_back(MeasureRunToEnd(oursAdd));
        figures.PeerAdd.Samples.push_back(MeasureRunToEnd(peerAdd));
        figures.OursRead.Samples.push_back(MeasureRunToEnd(oursRead));
        figures.PeerRead.Samples.push_back(MeasureRunToEnd(peerRead));
    }
    const std::string name = std::to_string(size) + " fill-ups";
    PrintTimeRows("add one, " + name, figures.OursAdd, figures.PeerAdd);
    PrintTimeRows("read all, " + name, figures.OursRead, figures.PeerRead);
    return figures;
}

int Run(const std::string& job, const std::string& sqlite3, int runs,
        const std::vector<int>& sizes) {
    std::printf("The fuel log beside the sqlite3 shell on the same file, medians of %d runs\n",
                runs);
    PrintFigureHeader("sqlite3");
    std::vector<TFigures> figures;
    for (int size : sizes)
        figures.push_back(MeasureSize(job, sqlite3, size, runs));
    for (std::size_t i = 1; i < sizes.size(); ++i) {
        const std::string step = std::to_string(sizes[0]) + " -> " + std::to_string(sizes[i]);
        PrintGrowth("add one, " + step, figures[0].OursAdd, figures[i].OursAdd, figures[0].PeerAdd,
                    figures[i].PeerAdd);
        PrintGrowth("read all, " + step, figures[0].OursRead, figures[i].OursRead,
                    figures[0].PeerRead, figures[i].PeerRead);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s JOB_PROGRAM SQLITE3 [RUNS [SIZE...]]\n", argv[0]);
        return 2;
    }
    std::vector<int> sizes;
    for (int i = 4; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {0, 10'000};
    try {
        return Run(argv[1], argv[2], argc >= 4 ? std::atoi(argv[3]) : 20, sizes);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
