// Start-up of the installed program as its user meets it, beside an empty Qt Widgets window:
// each start is a fresh process on the current X display, timed from its spawn to the first
// paint of its main window as the X server reports it, with its peak resident memory one
// second after that paint. The two programs start alternately, so both meet the same load of
// the machine; the figures are medians and their ratios, with English and with German
// selected.
//
//   bench_startup_process INSTALLED_FOLDER EMPTY_WINDOW_PROGRAM [STARTS]
#include "FigureTable.h"
#include "ProcessStart.h"
#include "ScratchInstall.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace fs = std::filesystem;

namespace {

// The main window's caption, which the empty window copies.
const char kWindowTitle[] = "Kordalu";
constexpr std::chrono::seconds kTimeout(60);

struct TPair {
    TSampleSeries Ours;
    TSampleSeries Peer;
};

// `starts` starts of each, in alternating order (ours first in even rounds, the peer first in
// odd ones), so neither always follows the other; one start of each beforehand fills the
// caches and is not counted.
TPair MeasurePair(TFirstPaintWatcher& watcher, const TLaunch& ours, const TLaunch& peer,
                  int starts) {
    MeasureWindowStart(watcher, ours, kTimeout);
    MeasureWindowStart(watcher, peer, kTimeout);
    TPair pair;
    for (int round = 0; round < starts; ++round) {
        const bool oursFirst = round % 2 == 0;
        TSampleSeries& first = oursFirst ? pair.Ours : pair.Peer;
        TSampleSeries& second = oursFirst ? pair.Peer : pair.Ours;
        first.Samples.push_back(MeasureWindowStart(watcher, oursFirst ? ours : peer, kTimeout));
        second.Samples.push_back(MeasureWindowStart(watcher, oursFirst ? peer : ours, kTimeout));
    }
    return pair;
}

int Run(const fs::path& installed, const fs::path& emptyWindow, int starts) {
    TFirstPaintWatcher watcher;
    const TScratchFolder scratch;
    const std::vector<std::pair<std::string, fs::path>> languages = {
        {"English", installed / "language" / "English.lng"},
        {"German", installed / "language" / "German.lng"},
    };
    const TLaunch peer{emptyWindow.string(), {}, kWindowTitle};
    std::printf("Start-up, spawn to first paint, medians of %d starts each\n", starts);
    PrintFigureHeader("empty window");
    for (const auto& [language, file] : languages) {
        const fs::path copy = scratch.Path() / language;
        CopyInstallWithLanguages(installed, copy, {file});
        const TLaunch ours{(copy / "kdlc").string(), {}, kWindowTitle};
        const TPair pair = MeasurePair(watcher, ours, peer, starts);
        PrintSeriesRows(language, "first paint", pair.Ours, pair.Peer);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s INSTALLED_FOLDER EMPTY_WINDOW_PROGRAM [STARTS]\n", argv[0]);
        return 2;
    }
    // Both programs must draw on the X display watched, whatever the caller's environment
    // says.
    unsetenv("QT_QPA_PLATFORM");
    try {
        return Run(argv[1], argv[2], argc == 4 ? std::atoi(argv[3]) : 20);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
