// Opening the log window as its user meets it: a fresh process opens the fuel log and shows
// one vehicle's log window, timed from its spawn to the window's first paint as the X server
// reports it, on an empty log and on logs of many fill-ups of that vehicle. Beside it, the
// sqlite3 shell printing the same fill-ups as a table, the tool a user would reach for to
// look at the same file. Every round starts every contender on every log once, in an order
// that alternates from round to round, so all meet the same load of the machine.
//
//   bench_log_window OPEN_PROGRAM FOLDER SQLITE3 [STARTS [SIZE...]]
//
// FOLDER holds the log window's module (the installed program's); sizes default to 0, 1000,
// 10000.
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

const char kVehicle[] = "car 1";
// The window's caption for that vehicle.
const char kWindowTitle[] = "Fuel log: car 1";
constexpr std::chrono::seconds kTimeout(60);

// The columns the window shows, of the same vehicle, in the window's first order.
const char* const kPeerSelect =
    "SELECT f.date, f.begin_text, f.end_text, f.end_value - f.begin_value AS distance,"
    " f.fuel_text, f.price_text, f.total_text, f.partial, f.note"
    " FROM fillups AS f JOIN vehicles AS v ON v.id = f.vehicle_id WHERE v.name = 'car 1'"
    " ORDER BY f.date, f.begin_value, f.id;";

struct TCase {
    int Size = 0;
    TLaunch Ours;
    TLaunch Peer;
    TSampleSeries OursSamples;
    TSampleSeries PeerSamples;
};

void MeasureOnce(TFirstPaintWatcher& watcher, TCase& c, bool oursFirst) {
    if (oursFirst)
        c.OursSamples.Samples.push_back(MeasureWindowStart(watcher, c.Ours, kTimeout));
    c.PeerSamples.Samples.push_back(MeasureRunToEnd(c.Peer));
    if (!oursFirst)
        c.OursSamples.Samples.push_back(MeasureWindowStart(watcher, c.Ours, kTimeout));
}

// One start of each beforehand fills the caches and is not counted.
void MeasureRounds(TFirstPaintWatcher& watcher, std::vector<TCase>& cases, int starts) {
    for (TCase& c : cases) {
        MeasureWindowStart(watcher, c.Ours, kTimeout);
        MeasureRunToEnd(c.Peer);
    }
    for (int round = 0; round < starts; ++round) {
        const bool forward = round % 2 == 0;
        for (std::size_t i = 0; i < cases.size(); ++i)
            MeasureOnce(watcher, cases[forward ? i : cases.size() - 1 - i], forward);
    }
}

void PrintCase(const TCase& c) {
    const std::string what = std::to_string(c.Size) + " fill-ups";
    PrintFigureRow(what, "first paint/print", c.OursSamples.MedianSeconds(),
                   c.PeerSamples.MedianSeconds(), "ms");
    PrintFigureRow(what, "CPU time", c.OursSamples.MedianCpuSeconds(),
                   c.PeerSamples.MedianCpuSeconds(), "ms");
    if (c.OursSamples.Failures() + c.PeerSamples.Failures() > 0)
        std::printf("%s: failed starts: ours %d, peer %d\n", what.c_str(), c.OursSamples.Failures(),
                    c.PeerSamples.Failures());
}

// How much more the larger log costs than the empty one, each side for itself.
void PrintGrowth(const TCase& from, const TCase& to) {
    std::printf(
        "%d -> %d fill-ups, growth ours / peer: time %.2f / %.2f, CPU time %.2f / %.2f,"
        " our peak memory %.2f (%.1f MB)\n",
        from.Size, to.Size, to.OursSamples.MedianSeconds() / from.OursSamples.MedianSeconds(),
        to.PeerSamples.MedianSeconds() / from.PeerSamples.MedianSeconds(),
        to.OursSamples.MedianCpuSeconds() / from.OursSamples.MedianCpuSeconds(),
        to.PeerSamples.MedianCpuSeconds() / from.PeerSamples.MedianCpuSeconds(),
        to.OursSamples.MedianPeakResidentBytes() / from.OursSamples.MedianPeakResidentBytes(),
        to.OursSamples.MedianPeakResidentBytes() / 1e6);
}

int Run(const std::string& open, const std::string& folder, const std::string& sqlite3, int starts,
        const std::vector<int>& sizes) {
    TFirstPaintWatcher watcher;
    const TScratchFolder scratch;
    std::vector<TCase> cases;
    for (int size : sizes) {
        const fs::path log = scratch.Path() / ("kdlc-" + std::to_string(size) + ".sqlite");
        MakeFuelLog(log, size, 1);
        cases.push_back({size,
                         {open, {folder, log.string(), kVehicle}, kWindowTitle},
                         {sqlite3, {"-header", "-column", log.string(), kPeerSelect}, {}},
                         {},
                         {}});
    }
    MeasureRounds(watcher, cases, starts);
    std::printf("Opening the log window, spawn to first paint, beside the sqlite3 shell printing"
                " the same fill-ups, medians of %d starts each\n",
                starts);
    PrintFigureHeader("sqlite3");
    for (const TCase& c : cases)
        PrintCase(c);
    for (std::size_t i = 1; i < cases.size(); ++i)
        PrintGrowth(cases[0], cases[i]);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OPEN_PROGRAM FOLDER SQLITE3 [STARTS [SIZE...]]\n", argv[0]);
        return 2;
    }
    // The window must draw on the X display watched, whatever the caller's environment says.
    unsetenv("QT_QPA_PLATFORM");
    std::vector<int> sizes;
    for (int i = 5; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {0, 1'000, 10'000};
    try {
        return Run(argv[1], argv[2], argv[3], argc >= 5 ? std::atoi(argv[4]) : 10, sizes);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
