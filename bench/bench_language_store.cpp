// The language file store beside the INI readers a developer would pick instead, on the same
// generated file of 100,000 lines: the time to open it and read every key and the memory held
// once loaded, each measured in a fresh process as a program start meets them; and how
// reading one whole section grows with its size. The timed benchmarks report ratios of
// medians over rounds that time both sides one after the other.
#include "IniReaders.h"
#include "LoadTimeProbe.h"
#include "MemoryProbe.h"
#include "Rounds.h"

#include "localisation/store/bsINIFile.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <glib.h>

namespace {

constexpr int kSections = 100;
constexpr int kLinesPerSection = 1000; // 100 x (1 header + 999 entries) = 100,000 lines
constexpr int kRounds = 9;
constexpr int kColdCalls = 8; // per contender and round
// Loads take long enough for the rest of the machine to disturb some of them: more rounds.
constexpr int kLoadRounds = 15;

QTemporaryDir* g_dir = nullptr;

struct TLargeFile {
    TGeneratedLanguageFile File = MakeLanguageFile(kSections, kLinesPerSection);
    QString Path = g_dir->filePath(QStringLiteral("large.lng"));

    TLargeFile() { WriteFileOrDie(Path, File.Bytes); }
};

const TLargeFile& LargeFile() {
    static const TLargeFile file;
    return file;
}

// ratio = our time / the peer's: below 1 means the store is faster. Each run is a fresh
// process, so neither reader inherits the heap the other faulted in.
void BM_LoadAndReadEveryKey(benchmark::State& state, TIniReader peer) {
    const TLargeFile& large = LargeFile();
    TRounds rounds("ms");
    for (auto _ : state) {
        for (TIniReader reader : {TIniReader::LanguageStore, peer}) {
            const std::optional<double> seconds =
                SecondsToLoadInFreshProcess(reader, large.Path, kSections, kLinesPerSection);
            if (!seconds) {
                state.SkipWithError((ReaderName(reader) + " did not read every key").c_str());
                return;
            }
            rounds.Add(state, ReaderName(reader), *seconds);
        }
    }
    rounds.ReportMedians(state);
    rounds.ReportRatio(state, "ratio", "ours", ReaderName(peer));
}
BENCHMARK_CAPTURE(BM_LoadAndReadEveryKey, vs_QSettings, TIniReader::QSettings)
    ->Iterations(kLoadRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadAndReadEveryKey, vs_GKeyFile, TIniReader::GKeyFile)
    ->Iterations(kLoadRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadAndReadEveryKey, vs_inih, TIniReader::Inih)
    ->Iterations(kLoadRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Bytes per line each reader holds after the same job, and at its peak; ratio = ours /
// GKeyFile's held bytes.
void BM_MemoryPerLine(benchmark::State& state) {
    const TLargeFile& large = LargeFile();
    const auto lines = static_cast<double>(large.File.LineCount());
    for (auto _ : state) {
        for (TIniReader reader : {TIniReader::LanguageStore, TIniReader::QSettings,
                                  TIniReader::GKeyFile, TIniReader::Inih}) {
            const TMemoryUse use =
                MeasureMemoryInFreshProcess(reader, large.Path, kSections, kLinesPerSection);
            state.counters[ReaderName(reader) + "_B_per_line"] = use.HeldBytes / lines;
            state.counters[ReaderName(reader) + "_peak_B_per_line"] = use.PeakBytes / lines;
        }
    }
    state.counters["ratio"] =
        state.counters["ours_B_per_line"] / state.counters["GKeyFile_B_per_line"];
}
BENCHMARK(BM_MemoryPerLine)->Iterations(1)->Unit(benchmark::kMillisecond);

// Reading a section of `lines` lines against one of a tenth of that, in the store and in
// GKeyFile, each read as often and as cold as the others: growth = time for the section /
// time for the tenth (10 would be linear).
void BM_ReadWholeSection(benchmark::State& state) {
    const auto lines = static_cast<int>(state.range(0));
    const TGeneratedLanguageFile whole = MakeLanguageFile(1, lines + 1);
    const TGeneratedLanguageFile tenth = MakeLanguageFile(1, lines / 10 + 1);
    const TbsINIFile store(QStringLiteral("whole.lng"), whole.Bytes);
    const TbsINIFile tenthStore(QStringLiteral("tenth.lng"), tenth.Bytes);
    GKeyFile* keyFile = GKeyFileFromBytes(whole.Bytes);
    GKeyFile* tenthKeyFile = GKeyFileFromBytes(tenth.Bytes);
    const QString section = whole.Sections.front();
    const QByteArray group = section.toUtf8();
    TRounds rounds("us");
    for (auto _ : state) {
        rounds.Add(state, "ours",
                   SecondsPerColdCall([&] { ReadWholeSection(store, section); }, kColdCalls));
        rounds.Add(state, "ours_tenth",
                   SecondsPerColdCall([&] { ReadWholeSection(tenthStore, section); }, kColdCalls));
        rounds.Add(state, "GKeyFile",
                   SecondsPerColdCall([&] { ReadWholeSection(keyFile, group); }, kColdCalls));
        rounds.Add(state, "GKeyFile_tenth",
                   SecondsPerColdCall([&] { ReadWholeSection(tenthKeyFile, group); }, kColdCalls));
    }
    if (ReadWholeSection(store, section) != lines || ReadWholeSection(keyFile, group) != lines)
        state.SkipWithError("a reader did not read the whole section");
    g_key_file_free(keyFile);
    g_key_file_free(tenthKeyFile);
    rounds.ReportMedians(state);
    rounds.ReportRatio(state, "growth", "ours", "ours_tenth");
    rounds.ReportRatio(state, "GKeyFile_growth", "GKeyFile", "GKeyFile_tenth");
}
BENCHMARK(BM_ReadWholeSection)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(kRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (const std::optional<int> probed = RunMemoryProbeIfAsked(argc, argv))
        return *probed;
    if (const std::optional<int> probed = RunLoadTimeProbeIfAsked(argc, argv))
        return *probed;
    QTemporaryDir dir;
    g_dir = &dir;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
