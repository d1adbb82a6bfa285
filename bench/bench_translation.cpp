// How translating a form scales with the size of its section (1,000 to 100,000 keys, which
// must grow linearly), what a change of language costs (reopening the file and retranslating
// every registered form), and what a redirected resource-string load costs.
#include "localisation/TbsCorePolyglot.h"
#include "localisation/TbsPolyglotManager.h"
#include "localisation/TbsPolyglotTranslator.h"
#include "localisation/bsCtrlUtils.h"
#include "localisation/bsINIFile.h"
#include "runtime/LoadResString.h"
#include "runtime/ResStrings.h"
#include "toolkit/TForm.h"
#include "toolkit/TLabel.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kLabels = 100;

// A plain form (section "TForm") that owns kLabels labels, lbl0 .. lbl99.
std::unique_ptr<TForm> MakeForm() {
    auto form = std::make_unique<TForm>(nullptr);
    for (int i = 0; i < kLabels; ++i) {
        auto* label = new TLabel(form.get());
        label->SetName(QStringLiteral("lbl%1").arg(i));
        label->SetAutoSize(false);
        label->SetParent(form.get());
    }
    return form;
}

// `keys` lines that all reach a label's caption (the labels are reused, so a key repeats
// every kLabels lines; each line is still read and written).
QByteArray MakeSection(int keys, const QByteArray& language) {
    QByteArray text = "[TForm]\r\n";
    for (int k = 0; k < keys; ++k)
        text += "lbl" + QByteArray::number(k % kLabels) + ".Caption='" + language + " text " +
                QByteArray::number(k) + "'#13#10'second line'\r\n";
    return text;
}

void BM_TranslateForm(benchmark::State& state) {
    const auto keys = static_cast<int>(state.range(0));
    const TbsINIFile file(QStringLiteral("bench.lng"), MakeSection(keys, "English"));
    const std::unique_ptr<TForm> form = MakeForm();
    for (auto _ : state)
        TranslateComponent(form.get(), &file);
    state.SetItemsProcessed(state.iterations() * keys);
    state.SetComplexityN(keys);
}
BENCHMARK(BM_TranslateForm)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// Two languages of 10,000 keys each, one form with a translator: each iteration selects one
// language and then the other, so every iteration reopens two files and translates twice.
void BM_SwitchLanguage(benchmark::State& state) {
    QTemporaryDir dir;
    for (const char* language : {"English", "Deutsch"}) {
        QFile file(dir.filePath(QString::fromLatin1(language) + QStringLiteral(".lng")));
        if (!file.open(QIODevice::WriteOnly))
            state.SkipWithError("cannot write the language files");
        file.write(MakeSection(10'000, language));
    }
    TbsCorePolyglot core;
    core.SetLanguagesFolder(dir.path());
    const std::unique_ptr<TForm> form = MakeForm();
    auto* manager = new TbsPolyglotManager(form.get());
    auto* translator = new TbsPolyglotTranslator(form.get());
    translator->SetManager(manager);
    for (auto _ : state) {
        core.SelectLanguage(QStringLiteral("Deutsch"));
        core.SelectLanguage(QStringLiteral("English"));
    }
}
BENCHMARK(BM_SwitchLanguage)->Unit(benchmark::kMillisecond);

// A redirected load of the last key of a ResourceStrings section of the given size, which
// scans every key before it.
void BM_LoadResString(benchmark::State& state) {
    QTemporaryDir dir;
    QByteArray text = "[ResourceStrings]\r\n";
    for (auto k = state.range(0) - 1; k > 0; --k)
        text += QByteArray::number(60000 - k) + "_x='other'\r\n";
    text += "65362='&Ja'\r\n";
    QFile file(dir.filePath(QStringLiteral("English.lng")));
    if (!file.open(QIODevice::WriteOnly))
        state.SkipWithError("cannot write the language file");
    file.write(text);
    file.close();
    TbsCorePolyglot core;
    core.SetLanguagesFolder(dir.path());
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadResString(ResStr::SMsgDlgYes));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadResString)->RangeMultiplier(10)->Range(10, 1'000)->Complexity(benchmark::oN);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
