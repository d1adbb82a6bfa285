// How the language file store scales: reading a large file and looking up every key, beside
// QSettings reading the same INI file; and reading one section fully, whose cost must grow
// linearly with its number of lines.
#include "localisation/bsINIFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kSections = 100;
constexpr int kLinesPerSection = 1000; // 100 x (1 header + 999 entries) = 100,000 lines

struct LanguageFile {
    QByteArray bytes;
    QStringList sections;
    std::vector<QStringList> keys; // per section
};

// A file shaped like a real one: sections named after form classes, keys that are property
// paths, quoted values; CR LF line ends.
LanguageFile MakeLanguageFile(int sections, int linesPerSection) {
    LanguageFile file;
    for (int s = 0; s < sections; ++s) {
        const QString section = QStringLiteral("Tform%1").arg(s);
        file.sections.append(section);
        file.bytes += "[" + section.toUtf8() + "]\r\n";
        QStringList& keys = file.keys.emplace_back();
        for (int k = 1; k < linesPerSection; ++k) {
            const QString key = QStringLiteral("grp%1.comp%2.Caption").arg(k % 17).arg(k);
            keys.append(key);
            file.bytes += key.toUtf8() + "='Caption " + QByteArray::number(k) + " of form " +
                          QByteArray::number(s) + "'\r\n";
        }
    }
    return file;
}

QTemporaryDir* g_dir = nullptr;

const LanguageFile& LargeFile() {
    static const LanguageFile file = MakeLanguageFile(kSections, kLinesPerSection);
    return file;
}

const QString& LargeFilePath() {
    static const QString path = [] {
        const QString p = g_dir->filePath(QStringLiteral("large.lng"));
        QFile out(p);
        if (!out.open(QIODevice::WriteOnly) || out.write(LargeFile().bytes) < 0)
            qFatal("cannot write the benchmark file");
        return p;
    }();
    return path;
}

void BM_LanguageStore_ReadFileAndLookUpEveryKey(benchmark::State& state) {
    const LanguageFile& file = LargeFile();
    const QString& path = LargeFilePath();
    for (auto _ : state) {
        const TbsINIFile store(path);
        for (qsizetype s = 0; s < file.sections.size(); ++s)
            for (const QString& key : file.keys[s])
                benchmark::DoNotOptimize(store.ReadString(file.sections[s], key, QString()));
    }
    state.SetItemsProcessed(state.iterations() * kSections * (kLinesPerSection - 1));
}
BENCHMARK(BM_LanguageStore_ReadFileAndLookUpEveryKey)->Unit(benchmark::kMillisecond);

void BM_QSettings_ReadFileAndLookUpEveryKey(benchmark::State& state) {
    const LanguageFile& file = LargeFile();
    const QString& path = LargeFilePath();
    std::vector<QStringList> fullKeys;
    for (qsizetype s = 0; s < file.sections.size(); ++s) {
        QStringList& keys = fullKeys.emplace_back();
        for (const QString& key : file.keys[s])
            keys.append(file.sections[s] + u'/' + key);
    }
    QDateTime stamp = QDateTime::currentDateTime();
    for (auto _ : state) {
        // QSettings keeps parsed files in a process-wide cache; a new time stamp makes it read
        // the file again, as the store does.
        state.PauseTiming();
        stamp = stamp.addSecs(1);
        QFile touched(path);
        touched.open(QIODevice::ReadWrite);
        touched.setFileTime(stamp, QFileDevice::FileModificationTime);
        touched.close();
        state.ResumeTiming();
        const QSettings settings(path, QSettings::IniFormat);
        for (const QStringList& keys : fullKeys)
            for (const QString& key : keys)
                benchmark::DoNotOptimize(settings.value(key));
    }
    state.SetItemsProcessed(state.iterations() * kSections * (kLinesPerSection - 1));
}
BENCHMARK(BM_QSettings_ReadFileAndLookUpEveryKey)->Unit(benchmark::kMillisecond);

void BM_LanguageStore_ParseOnly(benchmark::State& state) {
    const LanguageFile& file = LargeFile();
    for (auto _ : state) {
        const TbsINIFile store(QStringLiteral("large.lng"), file.bytes);
        benchmark::DoNotOptimize(&store);
    }
    state.SetBytesProcessed(state.iterations() * file.bytes.size());
}
BENCHMARK(BM_LanguageStore_ParseOnly)->Unit(benchmark::kMillisecond);

// What a form translation does: list a section's keys, then read each of them.
void BM_LanguageStore_ReadWholeSection(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const LanguageFile file = MakeLanguageFile(1, lines + 1);
    const TbsINIFile store(QStringLiteral("section.lng"), file.bytes);
    const QString& section = file.sections.front();
    for (auto _ : state) {
        for (const QString& key : store.ReadSection(section))
            benchmark::DoNotOptimize(store.ReadString(section, key, QString()));
    }
    state.SetComplexityN(lines);
    state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_LanguageStore_ReadWholeSection)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
