#include "LoadTimeProbe.h"

#include "Rounds.h"

#include "ProbeChild.h"

#include <malloc.h>

#include <cstdio>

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
    const std::optional<QByteArray> printed =
        RunProbeChild(kProbeOption, {reader, path, sections, linesPerSection});
    bool isNumber = false;
    const double seconds = printed ? printed->toDouble(&isNumber) : 0;
    return isNumber ? std::optional(seconds) : std::nullopt;
}

std::optional<int> RunLoadTimeProbeIfAsked(int argc, char** argv) {
    return RunProbeIfAsked(argc, argv, kProbeOption, [](const TProbeRequest& request) {
        return RunProbe(request.Reader, request.Path, request.Sections, request.LinesPerSection);
    });
}
