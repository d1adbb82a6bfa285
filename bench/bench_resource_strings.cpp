// What one resource-string lookup costs as the language file's ResourceStrings section grows
// from 10 keys to 10,000, with the wanted key first and last. Every string a program shows
// through the string table goes through this lookup, so its cost must not depend on how many
// texts a translator wrote. Each round looks up in both files one after the other, as often
// in each, every lookup timed alone and cold, as a program meets one amid its other work;
// ratio = time with 10,000 keys / time with 10 keys.
#include "Rounds.h"

#include "localisation/TbsCorePolyglot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr std::int32_t kWantedIdentifier = 65362;
constexpr int kRounds = 9;
constexpr int kColdCalls = 64; // per contender and round

enum class TWantedPlace { First, Last };

QByteArray ResourceSection(int keys, TWantedPlace place) {
    const QByteArray wanted = QByteArray::number(kWantedIdentifier) + "_SMsgDlgYes='&Ja'\r\n";
    QByteArray text = "[ResourceStrings]\r\n";
    if (place == TWantedPlace::First)
        text += wanted;
    for (int k = 1; k < keys; ++k)
        text += QByteArray::number(30000 + k) + "_SOther" + QByteArray::number(k) +
                "='Other text " + QByteArray::number(k) + "'\r\n";
    if (place == TWantedPlace::Last)
        text += wanted;
    return text;
}

// A languages folder holding English.lng with a section of `keys` keys; returns its path.
QString MakeLanguagesFolder(const QTemporaryDir& dir, int keys, TWantedPlace place) {
    const QString folder = dir.filePath(QString::number(keys)) + u'/';
    QFile file(folder + QStringLiteral("English.lng"));
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) ||
        file.write(ResourceSection(keys, place)) < 0)
        qFatal("cannot write the language file in %s", qPrintable(folder));
    return folder;
}

double SecondsPerLookup(benchmark::State& state, const TbsCorePolyglot& core) {
    std::u16string text;
    const double seconds = SecondsPerColdCall(
        [&] { benchmark::DoNotOptimize(core.FindResourceString(kWantedIdentifier, text)); },
        kColdCalls);
    if (text != u"&Ja")
        state.SkipWithError("the wanted key was not found");
    return seconds;
}

void BM_FindResourceString(benchmark::State& state, TWantedPlace place) {
    const QTemporaryDir dir;
    const QString small = MakeLanguagesFolder(dir, 10, place);
    const QString large = MakeLanguagesFolder(dir, 10'000, place);
    TbsCorePolyglot core;
    TRounds rounds("us");
    for (auto _ : state) {
        core.SetLanguagesFolder(large);
        rounds.Add(state, "10000_keys", SecondsPerLookup(state, core));
        core.SetLanguagesFolder(small);
        rounds.Add(state, "10_keys", SecondsPerLookup(state, core));
    }
    rounds.ReportMedians(state);
    rounds.ReportRatio(state, "ratio", "10000_keys", "10_keys");
}
BENCHMARK_CAPTURE(BM_FindResourceString, wanted_first, TWantedPlace::First)
    ->Iterations(kRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindResourceString, wanted_last, TWantedPlace::Last)
    ->Iterations(kRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
