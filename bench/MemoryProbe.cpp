#include "MemoryProbe.h"

#include "ProbeChild.h"

#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

const char kProbeOption[] = "--memory-probe";

// Bytes allocated through malloc and not yet freed, in the heap and in mapped blocks alike.
double AllocatedBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// A "Vm...:   123 kB" line of /proc/self/status, in bytes.
double StatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // For "VmRSS:   123 kB", stod skips the blanks after the colon and stops at the unit,
        // giving 123 * 1024 = 125952 bytes.
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) * 1024.0;
    }
    return 0;
}

// Makes the kernel's high-water mark of the resident set start again from its current size.
bool ResetPeakResident() {
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    // The stream buffers the write, so a refusal by the kernel shows in the stream's state only
    // after the flush.
    clearRefs.flush();
    return static_cast<bool>(clearRefs);
}

int RunProbe(TIniReader reader, const QString& path, int sections, int linesPerSection) {
    // The keys are built before either baseline is read, so their own memory is not charged to the
    // reader.
    const TKeysToRead keys(MakeLanguageFile(sections, linesPerSection));
    TMemoryUse use;
    const double allocatedBefore = AllocatedBytes();
    // Memory freed while the keys were made would otherwise still count as resident and
    // take part of the reader's growth unseen.
    malloc_trim(0);
    // The reset must follow the trim and precede the load: earlier peaks would otherwise be
    // counted as the reader's. If it fails, the peak is reported as 0 instead of a misleading
    // number.
    const bool peakKnown = ResetPeakResident();
    const double residentBefore = StatusBytes("VmRSS");
    const qsizetype found = LoadAndReadEveryKey(reader, path, keys, [&] {
        use.HeldBytes = AllocatedBytes() - allocatedBefore;
        use.PeakBytes = peakKnown ? StatusBytes("VmHWM") - residentBefore : 0;
    });
    if (found != keys.Count) {
        std::fprintf(stderr, "%s found %lld of %lld keys\n", ReaderName(reader).c_str(),
                     static_cast<long long>(found), static_cast<long long>(keys.Count));
        return 1;
    }
    std::printf("%.0f %.0f\n", use.HeldBytes, use.PeakBytes);
    return 0;
}

} // namespace

TMemoryUse MeasureMemoryInFreshProcess(TIniReader reader, const QString& path, int sections,
                                       int linesPerSection) {
    const std::optional<QByteArray> printed =
        RunProbeChild(kProbeOption, {reader, path, sections, linesPerSection});
    if (!printed)
        qFatal("the memory probe of %s failed", ReaderName(reader).c_str());
    const QList<QByteArray> figures = printed->split(' ');
    if (figures.size() != 2)
        qFatal("the memory probe of %s printed no figures", ReaderName(reader).c_str());
    return {figures[0].toDouble(), figures[1].toDouble()};
}

std::optional<int> RunMemoryProbeIfAsked(int argc, char** argv) {
    return RunProbeIfAsked(argc, argv, kProbeOption, [](const TProbeRequest& request) {
        return RunProbe(request.Reader, request.Path, request.Sections, request.LinesPerSection);
    });
}
