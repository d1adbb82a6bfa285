// The translators' tool checking very large language files, as its user runs it, beside a
// process that loads the same file into the store: a file of many sections and a file of
// very long lines, each at two sizes ten times apart, so the growth shows whether the check
// stays linear in sections and in line length.
//
//   bench_lng_check INSTALLED_FOLDER STORE_LOAD_PROGRAM [RUNS]
#include "FigureTable.h"
#include "GeneratedLanguageFile.h"
#include "ProcessStart.h"
#include "ScratchInstall.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// check ends with 1 when it found problems, which these made-up files are full of.
constexpr int kCheckFoundProblems = 1;

struct TCase {
    std::string Name;
    std::function<QByteArray()> Make;
};

// `sections` sections of one entry each, named after forms the program does not have.
QByteArray ManySections(int sections) {
    QByteArray text;
    for (int s = 0; s < sections; ++s)
        text += "[" + GeneratedSectionName(s).toUtf8() + "]\r\n" + GeneratedEntryLine(s, 1);
    return text;
}

// Four labels of the main window, each given one word of `bytes` letters: a text no label
// can show, which the clipping check must judge.
QByteArray LongLines(int bytes) {
    QByteArray text = "[Tmainfrm]\r\n";
    for (const char* label : {"begodolbl", "endodolbl", "filledlbl", "pricelbl"})
        text += QByteArray(label) + ".Caption='" + QByteArray(bytes, 'x') + "'\r\n";
    return text;
}

struct TFigures {
    TSampleSeries Check, Load;
};

TFigures MeasureCase(const fs::path& installed, const fs::path& storeLoad, const TCase& which,
                     int runs) {
    const TScratchFolder scratch;
    const fs::path file = scratch.Path() / "Large.lng";
    const QByteArray bytes = which.Make();
    WriteFileOrDie(QString::fromStdString(file.string()), bytes);
    const TLaunch check{(installed / "kdlc-lng").string(), {"check", file.string()}, {}};
    const TLaunch load{storeLoad.string(), {file.string()}, {}};
    TFigures figures;
    for (int run = 0; run < runs; ++run) {
        figures.Check.Samples.push_back(MeasureRunToEnd(check, kCheckFoundProblems));
        figures.Load.Samples.push_back(MeasureRunToEnd(load));
    }
    char size[32];
    std::snprintf(size, sizeof size, " (%.1f MB)", static_cast<double>(bytes.size()) / 1e6);
    PrintSeriesRows(which.Name + size, "time", figures.Check, figures.Load);
    return figures;
}

void MeasurePair(const fs::path& installed, const fs::path& storeLoad, const TCase& small,
                 const TCase& large, int runs) {
    const TFigures from = MeasureCase(installed, storeLoad, small, runs);
    const TFigures to = MeasureCase(installed, storeLoad, large, runs);
    PrintGrowthRow(small.Name + " -> " + large.Name, {from.Check, to.Check}, {from.Load, to.Load});
}

int Run(const fs::path& installed, const fs::path& storeLoad, int runs) {
    std::printf("kdlc-lng check beside a process loading the same file into the store, medians "
                "of %d runs\n",
                runs);
    PrintFigureHeader("store load");
    MeasurePair(installed, storeLoad, {"10,000 sections", [] { return ManySections(10'000); }},
                {"100,000 sections", [] { return ManySections(100'000); }}, runs);
    MeasurePair(installed, storeLoad, {"100 kB lines", [] { return LongLines(100'000); }},
                {"1 MB lines", [] { return LongLines(1'000'000); }}, runs);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s INSTALLED_FOLDER STORE_LOAD_PROGRAM [RUNS]\n", argv[0]);
        return 2;
    }
    try {
        return Run(argv[1], argv[2], argc == 4 ? std::atoi(argv[3]) : 1);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
