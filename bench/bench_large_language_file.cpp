// Starting the installed program with a very large language file, beside GKeyFile loading the
// same file in a process of its own: ours from spawn to the first paint of the main window,
// with its peak resident memory a second later; GKeyFile from spawn to its end, with its
// peak. Two sizes ten times apart show whether time and memory grow linearly with the file.
// Needs the X display watched by the start-up benchmark.
//
//   bench_large_language_file INSTALLED_FOLDER GKEYFILE_LOAD_PROGRAM [STARTS [MB...]]
#include "FigureTable.h"
#include "LargeLanguageFile.h"
#include "ProcessStart.h"
#include "ScratchInstall.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::seconds kTimeout(900);

struct TCase {
    TLargeContent Content;
    int Megabytes;
};

struct TFigures {
    TSampleSeries Ours, Peer;
};

TFigures MeasureCase(TFirstPaintWatcher& watcher, const fs::path& installed,
                     const fs::path& gkeyfileLoad, const TCase& which, int starts) {
    const TScratchFolder scratch;
    const fs::path copy = scratch.Path() / "install";
    CopyInstallWithLanguages(installed, copy, {});
    const fs::path file = copy / "language" / "English.lng";
    WriteLargeLanguageFile(installed / "language" / "English.lng", file, which.Content,
                           which.Megabytes);
    const TLaunch ours{(copy / "kdlc").string(), {}, "Kordalu"};
    const TLaunch peer{gkeyfileLoad.string(), {file.string()}, {}};
    TFigures figures;
    for (int start = 0; start < starts; ++start) {
        figures.Ours.Samples.push_back(MeasureWindowStart(watcher, ours, kTimeout));
        figures.Peer.Samples.push_back(MeasureRunToEnd(peer));
    }
    return figures;
}

const char* ContentName(TLargeContent content) {
    return content == TLargeContent::OrdinaryEntries ? "ordinary entries" : "ResourceStrings";
}

std::string CaseName(const TCase& which) {
    return std::string(ContentName(which.Content)) + ", " + std::to_string(which.Megabytes) + " MB";
}

void PrintGrowth(TLargeContent content, const std::vector<int>& sizes,
                 const std::map<int, TFigures>& figures) {
    for (size_t i = 1; i < sizes.size(); ++i) {
        const TFigures& from = figures.at(sizes[i - 1]);
        const TFigures& to = figures.at(sizes[i]);
        PrintGrowthRow(std::string(ContentName(content)) + ", " + std::to_string(sizes[i - 1]) +
                           " -> " + std::to_string(sizes[i]) + " MB",
                       {from.Ours, to.Ours}, {from.Peer, to.Peer});
    }
}

int Run(const fs::path& installed, const fs::path& gkeyfileLoad, int starts,
        const std::vector<int>& sizes) {
    TFirstPaintWatcher watcher;
    std::printf("Start with a large language file, medians of %d starts each; ours to the first "
                "paint, GKeyFile to its end\n",
                starts);
    PrintFigureHeader("GKeyFile");
    for (TLargeContent content : {TLargeContent::OrdinaryEntries, TLargeContent::ResourceStrings}) {
        std::map<int, TFigures> figures;
        for (int megabytes : sizes) {
            const TCase which{content, megabytes};
            figures[megabytes] = MeasureCase(watcher, installed, gkeyfileLoad, which, starts);
            PrintSeriesRows(CaseName(which), "time", figures[megabytes].Ours,
                            figures[megabytes].Peer);
        }
        PrintGrowth(content, sizes, figures);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s INSTALLED_FOLDER GKEYFILE_LOAD_PROGRAM [STARTS [MB...]]\n",
                     argv[0]);
        return 2;
    }
    unsetenv("QT_QPA_PLATFORM");
    const int starts = argc > 3 ? std::atoi(argv[3]) : 3;
    std::vector<int> sizes;
    for (int i = 4; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {20, 200};
    try {
        return Run(argv[1], argv[2], starts, sizes);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
