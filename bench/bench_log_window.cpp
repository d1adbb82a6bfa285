// The fuel log's windows as their user meets them, on logs of many fill-ups of one vehicle,
// each log made once, in a scratch folder:
// - The log window: a fresh process opens the fuel log and shows the vehicle's log window
//   (its table and chart), timed from its spawn to the window's first paint as the X server
//   reports it, with its peak memory a second later. Beside it, the sqlite3 shell printing
//   the same fill-ups as a table, the tool a user would reach for to look at the same file.
// - The Log page of the main window (LogTabSwitch.h): the installed program started on the
//   log, the page turned to from the keyboard and timed to the repaint, the first turn (which
//   opens the log) and a second one, with the process's peak memory. Beside it, the sqlite3
//   shell answering what the page shows (FuelLogPeers.h: the last 7 fill-ups and the totals),
//   a whole process.
// Every round starts every contender on every log once, in an order that alternates from
// round to round, so all meet the same load of the machine; one round beforehand fills the
// caches and is not counted. Medians, the ratio ours / peer, and how each figure grew from
// the smallest log to every larger one.
//
//   bench_log_window OPEN_PROGRAM INSTALLED_FOLDER SQLITE3 [STARTS [SIZE...]]
//
// INSTALLED_FOLDER holds the installed program and the log window's module; sizes default to
// 1000, 100000 and 1000000.
#include "FigureTable.h"
#include "FuelLogPeers.h"
#include "GeneratedFuelLog.h"
#include "LogTabSwitch.h"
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
    fs::path Log;
    fs::path Program; // the installed program's copy on this log
    TSampleSeries OursWindow, PeerTable;
    TLogTabSeries OursTab;
    TSampleSeries PeerPage;
};

// Every case once, forward on even rounds and backward on odd ones, ours first when forward.
template <class TMeasure> void InRounds(std::vector<TCase>& cases, int starts, TMeasure measure) {
    for (TCase& c : cases)
        measure(c, true, false);
    for (int round = 0; round < starts; ++round) {
        const bool forward = round % 2 == 0;
        for (std::size_t i = 0; i < cases.size(); ++i)
            measure(cases[forward ? i : cases.size() - 1 - i], forward, true);
    }
}

void MeasureWindow(TFirstPaintWatcher& watcher, const std::string& open, const fs::path& folder,
                   const std::string& sqlite3, TCase& c, bool oursFirst, bool counted) {
    const TLaunch ours{open, {folder.string(), c.Log.string(), kVehicle}, kWindowTitle};
    const TLaunch peer{sqlite3, {"-header", "-column", c.Log.string(), kPeerSelect}, {}};
    TSampleSeries scratch;
    TSampleSeries& oursSeries = counted ? c.OursWindow : scratch;
    TSampleSeries& peerSeries = counted ? c.PeerTable : scratch;
    if (oursFirst)
        oursSeries.Samples.push_back(MeasureWindowStart(watcher, ours, kTimeout));
    peerSeries.Samples.push_back(MeasureRunToEnd(peer));
    if (!oursFirst)
        oursSeries.Samples.push_back(MeasureWindowStart(watcher, ours, kTimeout));
}

void MeasureTab(TFirstPaintWatcher& watcher, const std::string& sqlite3, TCase& c, bool oursFirst,
                bool counted) {
    TLaunch peer{sqlite3, {c.Log.string()}, {}};
    for (const std::string& command : PeerPage())
        peer.Arguments.push_back(command);
    TLogTabSeries scratchTab;
    TSampleSeries scratchPeer;
    TLogTabSeries& oursSeries = counted ? c.OursTab : scratchTab;
    TSampleSeries& peerSeries = counted ? c.PeerPage : scratchPeer;
    if (oursFirst)
        AddSample(oursSeries, MeasureLogTab(watcher, c.Program));
    peerSeries.Samples.push_back(MeasureRunToEnd(peer));
    if (!oursFirst)
        AddSample(oursSeries, MeasureLogTab(watcher, c.Program));
}

void PrintWindowFigures(const std::vector<TCase>& cases, int starts) {
    std::printf("Opening the log window, spawn to first paint, beside the sqlite3 shell printing"
                " the same fill-ups, medians of %d starts each\n",
                starts);
    PrintFigureHeader("sqlite3");
    for (const TCase& c : cases)
        PrintSeriesRows(std::to_string(c.Size) + " fill-ups", "first paint/print", c.OursWindow,
                        c.PeerTable);
    for (std::size_t i = 1; i < cases.size(); ++i)
        PrintGrowthRow(std::to_string(cases[0].Size) + " -> " + std::to_string(cases[i].Size),
                       {cases[0].OursWindow, cases[i].OursWindow},
                       {cases[0].PeerTable, cases[i].PeerTable});
}

double Growth(const TSampleSeries& from, const TSampleSeries& to,
              double (TSampleSeries::*median)() const) {
    const double before = (from.*median)();
    return before > 0 ? (to.*median)() / before : 0.0;
}

void PrintTabFigures(const std::vector<TCase>& cases, int starts) {
    std::printf("\nThe main window's Log page, key to repaint, beside the sqlite3 shell answering"
                " the same (a whole process), medians of %d starts each\n",
                starts);
    PrintFigureHeader("sqlite3");
    for (const TCase& c : cases) {
        const std::string what = "Log page, " + std::to_string(c.Size);
        PrintFigureRow(what, "first turn", c.OursTab.FirstTurn.MedianSeconds(),
                       c.PeerPage.MedianSeconds(), "ms");
        PrintFigureRow(what, "turn again", c.OursTab.TurnAgain.MedianSeconds(),
                       c.PeerPage.MedianSeconds(), "ms");
        PrintFigureRow(what, "peak memory", c.OursTab.FirstTurn.MedianPeakResidentBytes(),
                       c.PeerPage.MedianPeakResidentBytes(), "MB");
        if (c.OursTab.FirstTurn.Failures() + c.PeerPage.Failures() > 0)
            std::printf("%-22s  failed: ours %d, peer %d\n", what.c_str(),
                        c.OursTab.FirstTurn.Failures(), c.PeerPage.Failures());
    }
    const TCase& from = cases[0];
    for (std::size_t i = 1; i < cases.size(); ++i) {
        const TCase& to = cases[i];
        std::printf(
            "Log page, %d -> %d, growth ours / peer: first turn %.2f / %.2f, turn again"
            " %.2f, peak memory %.2f / %.2f\n",
            from.Size, to.Size,
            Growth(from.OursTab.FirstTurn, to.OursTab.FirstTurn, &TSampleSeries::MedianSeconds),
            Growth(from.PeerPage, to.PeerPage, &TSampleSeries::MedianSeconds),
            Growth(from.OursTab.TurnAgain, to.OursTab.TurnAgain, &TSampleSeries::MedianSeconds),
            Growth(from.OursTab.FirstTurn, to.OursTab.FirstTurn,
                   &TSampleSeries::MedianPeakResidentBytes),
            Growth(from.PeerPage, to.PeerPage, &TSampleSeries::MedianPeakResidentBytes));
    }
}

int Run(const std::string& open, const fs::path& installed, const std::string& sqlite3, int starts,
        const std::vector<int>& sizes) {
    TFirstPaintWatcher watcher;
    const TScratchFolder scratch;
    std::vector<TCase> cases;
    for (int size : sizes) {
        TCase c;
        c.Size = size;
        c.Log = scratch.Path() / ("kdlc-" + std::to_string(size) + ".sqlite");
        MakeFuelLog(c.Log, size, 1);
        c.Program = scratch.Path() / ("program-" + std::to_string(size));
        PrepareProgramOnLog(installed, c.Program, c.Log);
        cases.push_back(std::move(c));
    }
    InRounds(cases, starts, [&](TCase& c, bool oursFirst, bool counted) {
        MeasureWindow(watcher, open, installed, sqlite3, c, oursFirst, counted);
    });
    PrintWindowFigures(cases, starts);
    InRounds(cases, starts, [&](TCase& c, bool oursFirst, bool counted) {
        MeasureTab(watcher, sqlite3, c, oursFirst, counted);
    });
    PrintTabFigures(cases, starts);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OPEN_PROGRAM INSTALLED_FOLDER SQLITE3 [STARTS [SIZE...]]\n",
                     argv[0]);
        return 2;
    }
    // The windows must draw on the X display watched, whatever the caller's environment says.
    unsetenv("QT_QPA_PLATFORM");
    std::vector<int> sizes;
    for (int i = 5; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {1'000, 100'000, 1'000'000};
    try {
        return Run(argv[1], argv[2], argv[3], argc >= 5 ? std::atoi(argv[4]) : 10, sizes);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
