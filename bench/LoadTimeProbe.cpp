#include "LoadTimeProbe.h"

#include "Rounds.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kProbeOption[] = "--load-time-probe";

// Times up to the moment every key has been read: a program keeps its language file while
// it runs, so letting go of it is no part of its start.
int RunProbe(TIniReader reader, const QString& path, int sections, int linesPerSection) {
    const TKeysToRead keys(MakeLanguageFile(sections, linesPerSection));
    // What making the keys freed goes back to the system, so the reader faults in its own
    // memory as it does at a program's start.
    malloc_trim(0);
    double seconds = 0;
    const double start = ThreadCpuSeconds();
    const qsizetype found =
        LoadAndReadEveryKey(reader, path, keys, [&] { seconds = ThreadCpuSeconds() - start; });
    if (found != keys.Count) {
        std::fprintf(stderr, "%s found %lld of %lld keys\n", ReaderName(reader).c_str(),
                     static_cast<long long>(found), static_cast<long long>(keys.Count));
        return 1;
    }
    std::printf("%.9f\n", seconds);
    return 0;
}

} // namespace

std::optional<double> SecondsToLoadInFreshProcess(TIniReader reader, const QString& path,
                                                  int sections, int linesPerSection) {
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kProbeOption), QString::fromStdString(ReaderName(reader)),
                 path, QString::number(sections), QString::number(linesPerSection)});
    if (!probe.waitForFinished(-1) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0)
        return std::nullopt;
    bool isNumber = false;
    const double seconds = probe.readAllStandardOutput().trimmed().toDouble(&isNumber);
    return isNumber ? std::optional(seconds) : std::nullopt;
}

std::optional<int> RunLoadTimeProbeIfAsked(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], kProbeOption) != 0)
        return std::nullopt;
    TIniReader reader{};
    if (argc != 6 || !ReaderByName(argv[2], reader)) {
        std::fprintf(stderr, "usage: %s %s READER FILE SECTIONS LINES_PER_SECTION\n", argv[0],
                     kProbeOption);
        return 2;
    }
    return RunProbe(reader, QFile::decodeName(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
}
