// Starting the installed program with a very large language file, beside GKeyFile loading the
// same file in a process of its own: ours from spawn to the first paint of the main window,
// with its peak resident memory a second later; GKeyFile from spawn to its end, with its
// peak. Two sizes ten times apart show whether time and memory grow linearly with the file.
// Needs the X display watched by the start-up benchmark.
//
//   bench_large_language_file INSTALLED_FOLDER GKEYFILE_LOAD_PROGRAM [STARTS [MB...]]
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
    double OursSeconds, PeerSeconds, OursBytes, PeerBytes;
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
    TSampleSeries oursSeries, peerSeries;
    for (int start = 0; start < starts; ++start) {
        oursSeries.Samples.push_back(MeasureWindowStart(watcher, ours, kTimeout));
        peerSeries.Samples.push_back(MeasureRunToEnd(peer));
    }
    if (oursSeries.Failures() + peerSeries.Failures() > 0)
        std::printf("  failed starts: ours %d, GKeyFile %d\n", oursSeries.Failures(),
                    peerSeries.Failures());
    return {oursSeries.MedianSeconds(), peerSeries.MedianSeconds(),
            oursSeries.MedianPeakResidentBytes(), peerSeries.MedianPeakResidentBytes()};
}

const char* ContentName(TLargeContent content) {
    return content == TLargeContent::OrdinaryEntries ? "ordinary entries" : "ResourceStrings";
}

void PrintCase(const TCase& which, const TFigures& f) {
    std::printf("%-16s  %5d MB  %8.2f s  %8.2f s  %6.2f  %8.0f MB  %8.0f MB  %6.2f\n",
                ContentName(which.Content), which.Megabytes, f.OursSeconds, f.PeerSeconds,
                f.OursSeconds / f.PeerSeconds, f.OursBytes / 1e6, f.PeerBytes / 1e6,
                f.OursBytes / f.PeerBytes);
    std::fflush(stdout);
}

void PrintGrowth(TLargeContent content, const std::vector<int>& sizes,
                 const std::map<int, TFigures>& figures) {
    for (size_t i = 1; i < sizes.size(); ++i) {
        const TFigures& from = figures.at(sizes[i - 1]);
        const TFigures& to = figures.at(sizes[i]);
        std::printf("%-16s  growth %d -> %d MB (x%.1f): time ours %.2f, GKeyFile %.2f; "
                    "memory ours %.2f, GKeyFile %.2f\n",
                    ContentName(content), sizes[i - 1], sizes[i],
                    static_cast<double>(sizes[i]) / sizes[i - 1], to.OursSeconds / from.OursSeconds,
                    to.PeerSeconds / from.PeerSeconds, to.OursBytes / from.OursBytes,
                    to.PeerBytes / from.PeerBytes);
    }
}

int Run(const fs::path& installed, const fs::path& gkeyfileLoad, int starts,
        const std::vector<int>& sizes) {
    TFirstPaintWatcher watcher;
    std::printf("Start with a large language file, medians of %d starts each\n", starts);
    std::printf("%-16s  %8s  %10s  %10s  %6s  %11s  %11s  %6s\n", "content", "size", "ours",
                "GKeyFile", "ratio", "ours peak", "GKeyFile", "ratio");
    for (TLargeContent content : {TLargeContent::OrdinaryEntries, TLargeContent::ResourceStrings}) {
        std::map<int, TFigures> figures;
        for (int megabytes : sizes) {
            const TCase which{content, megabytes};
            figures[megabytes] = MeasureCase(watcher, installed, gkeyfileLoad, which, starts);
            PrintCase(which, figures[megabytes]);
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
