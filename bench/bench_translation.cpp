// Translating a form from its language file section against the least any program pays to
// show the same texts: writing each value straight into its label. Forms of 1,000 and 10,000
// labels with as many distinct keys, and one of 100 labels with 10,000 keys; every write
// changes the text, since each call writes the other of two languages. Each round times both
// one after the other, as often and each call as cold as the other; ratio = translation /
// direct writes. A last benchmark sets the 10,000-label form beside the 1,000-label one:
// per_key_growth = cost per key at 10,000 / cost per key at 1,000 (1 would be linear).
#include "Rounds.h"

#include "localisation/bsCtrlUtils.h"
#include "localisation/store/bsINIFile.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TLabel.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr std::array<const char*, 2> kLanguages = {"English", "Deutsch"};
constexpr int kColdCalls = 8; // per contender and round

QString LabelName(int label) {
    return QStringLiteral("lbl%1").arg(label);
}

// The text every line of `label` gives it once decoded: a repeated key writes what its first
// line holds, as the store answers, so all lines of one label carry the same text.
QString DecodedText(int language, int label) {
    return QString::fromLatin1(kLanguages[language]) +
           QStringLiteral(" caption %1\r\nsecond line").arg(label);
}

// A plain form (section "TForm") of `labels` labels lbl0, lbl1, ...
struct TLabelForm {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    std::vector<TLabel*> Labels;
    int Language = 0; // the language its labels show

    explicit TLabelForm(int labels) {
        for (int i = 0; i < labels; ++i) {
            auto* label = Labels.emplace_back(new TLabel(Form.get()));
            label->SetName(LabelName(i));
            label->SetAutoSize(false);
            label->SetParent(Form.get());
        }
    }
};

// `keys` lines, line k reaching the caption of label k modulo `labels`.
std::unique_ptr<TbsINIFile> MakeSection(int labels, int keys, int language) {
    QByteArray text = "[TForm]\r\n";
    for (int k = 0; k < keys; ++k)
        text += LabelName(k % labels).toUtf8() + ".Caption='" + kLanguages[language] + " caption " +
                QByteArray::number(k % labels) + "'#13#10'second line'\r\n";
    return std::make_unique<TbsINIFile>(
        QStringLiteral("%1.lng").arg(QString::fromLatin1(kLanguages[language])), text);
}

struct TLanguagePair {
    std::array<std::unique_ptr<TbsINIFile>, 2> Files;

    TLanguagePair(int labels, int keys) {
        for (int language = 0; language < 2; ++language)
            Files[language] = MakeSection(labels, keys, language);
    }

    void TranslateToOtherLanguage(TLabelForm& form) const {
        form.Language = 1 - form.Language;
        TranslateComponent(form.Form.get(), Files[form.Language].get());
    }
};

void WriteOtherLanguageDirectly(TLabelForm& form, int keys,
                                const std::array<std::vector<QString>, 2>& texts) {
    form.Language = 1 - form.Language;
    const auto labels = static_cast<int>(form.Labels.size());
    for (int k = 0; k < keys; ++k)
        form.Labels[k % labels]->SetCaption(texts[form.Language][k % labels]);
}

bool ShowsLanguage(const TLabelForm& form) {
    for (int i = 0; i < static_cast<int>(form.Labels.size()); ++i)
        if (form.Labels[i]->Caption() != DecodedText(form.Language, i))
            return false;
    return true;
}

void BM_TranslateForm(benchmark::State& state) {
    const auto labels = static_cast<int>(state.range(0));
    const auto keys = static_cast<int>(state.range(1));
    const TLanguagePair files(labels, keys);
    std::array<std::vector<QString>, 2> texts;
    for (int language = 0; language < 2; ++language)
        for (int i = 0; i < labels; ++i)
            texts[language].push_back(DecodedText(language, i));
    TLabelForm translated(labels);
    TLabelForm written(labels);
    TRounds rounds("ms");
    for (auto _ : state) {
        rounds.Add(
            state, "translation",
            SecondsPerColdCall([&] { files.TranslateToOtherLanguage(translated); }, kColdCalls));
        rounds.Add(state, "direct_writes",
                   SecondsPerColdCall([&] { WriteOtherLanguageDirectly(written, keys, texts); },
                                      kColdCalls));
    }
    if (!ShowsLanguage(translated) || !ShowsLanguage(written))
        state.SkipWithError("a form does not show the texts written last");
    rounds.ReportMedians(state);
    rounds.ReportRatio(state, "ratio", "translation", "direct_writes");
}
BENCHMARK(BM_TranslateForm)
    ->ArgNames({"labels", "keys"})
    ->Args({1'000, 1'000})
    ->Args({10'000, 10'000})
    ->Args({100, 10'000})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_TranslationPerKeyGrowth(benchmark::State& state) {
    const TLanguagePair largeFiles(10'000, 10'000);
    const TLanguagePair smallFiles(1'000, 1'000);
    TLabelForm large(10'000);
    TLabelForm small(1'000);
    TRounds rounds("ms");
    for (auto _ : state) {
        rounds.Add(
            state, "10000_labels",
            SecondsPerColdCall([&] { largeFiles.TranslateToOtherLanguage(large); }, kColdCalls));
        rounds.Add(
            state, "1000_labels",
            SecondsPerColdCall([&] { smallFiles.TranslateToOtherLanguage(small); }, kColdCalls));
    }
    rounds.ReportMedians(state);
    state.counters["per_key_growth"] =
        rounds.Median("10000_labels") / (10.0 * rounds.Median("1000_labels"));
}
BENCHMARK(BM_TranslationPerKeyGrowth)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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
