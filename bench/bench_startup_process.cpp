// Start-up of the installed program as its user meets it, beside an empty Qt Widgets window:
// each start is a fresh process on the current X display, timed from its spawn to the first
// paint of its main window as the X server reports it, with its peak resident memory one
// second after that paint. The programs start in turn, so all meet the same load of the
// machine; the figures are medians and their ratios, with English and with German selected.
//
// A third contender, the same empty window showing one line of text, tells how much of the
// gap any window pays as soon as it draws text (fonts, shaping, glyphs), which the empty
// window never does.
//
//   bench_startup_process INSTALLED_FOLDER EMPTY_WINDOW_PROGRAM [STARTS]
#include "FigureTable.h"
#include "ProcessStart.h"
#include "ScratchInstall.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The main window's caption, which the empty window copies.
const char kWindowTitle[] = "Kordalu";
constexpr std::chrono::seconds kTimeout(60);

// `starts` rounds in which each contender starts once, the order turned by one place every
// round so that none always follows the same one; one start of each beforehand fills the
// caches and is not counted. The series in the order of `launches`.
std::vector<TSampleSeries> MeasureInTurn(TFirstPaintWatcher& watcher,
                                         const std::vector<TLaunch>& launches, int starts) {
    for (const TLaunch& launch : launches)
        MeasureWindowStart(watcher, launch, kTimeout);
    std::vector<TSampleSeries> series(launches.size());
    for (int round = 0; round < starts; ++round)
        for (std::size_t turn = 0; turn < launches.size(); ++turn) {
            const std::size_t which = (turn + static_cast<std::size_t>(round)) % launches.size();
            series[which].Samples.push_back(MeasureWindowStart(watcher, launches[which], kTimeout));
        }
    return series;
}

int Run(const fs::path& installed, const fs::path& emptyWindow, int starts) {
    TFirstPaintWatcher watcher;
    const TScratchFolder scratch;
    const std::vector<std::pair<std::string, fs::path>> languages = {
        {"English", installed / "language" / "English.lng"},
        {"German", installed / "language" / "German.lng"},
    };
    const TLaunch peer{emptyWindow.string(), {}, kWindowTitle};
    const TLaunch textWindow{emptyWindow.string(), {"--one-line"}, kWindowTitle};
    std::printf("Start-up, spawn to first paint, medians of %d starts each\n", starts);
    PrintFigureHeader("empty window");
    for (const auto& [language, file] : languages) {
        const fs::path copy = scratch.Path() / language;
        CopyInstallWithLanguages(installed, copy, {file});
        const TLaunch ours{(copy / "kdlc").string(), {}, kWindowTitle};
        const std::vector<TSampleSeries> series =
            MeasureInTurn(watcher, {ours, peer, textWindow}, starts);
        PrintSeriesRows(language, "first paint", series[0], series[1]);
        PrintSeriesRows(language + ", 1 line", "first paint", series[2], series[1]);
        std::printf("%s, ours / the window with one line: first paint %.2f, CPU time %.2f, "
                    "peak memory %.2f\n",
                    language.c_str(), series[0].MedianSeconds() / series[2].MedianSeconds(),
                    series[0].MedianCpuSeconds() / series[2].MedianCpuSeconds(),
                    series[0].MedianPeakResidentBytes() / series[2].MedianPeakResidentBytes());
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
