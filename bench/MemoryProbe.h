#pragma once

// Memory a reader holds once it has loaded a file and read every key, and the most the
// process gained while it did so. Measured in a fresh process of the benchmark program
// itself: in a process that has run other benchmarks, memory freed earlier would be reused
// and hide part of the peak.

#include "IniReaders.h"

#include <optional>

struct TMemoryUse {
    double HeldBytes = 0; // allocated and not freed while the reader still holds the file
    double PeakBytes = 0; // the resident set's growth at its highest
};

// Runs this program with the probe option on the generated file of `sections` x
// `linesPerSection` lines written at `path`.
TMemoryUse MeasureMemoryInFreshProcess(TIniReader reader, const QString& path, int sections,
                                       int linesPerSection);

// In the fresh process: when the command line asks for a probe, runs it, prints the figures
// and returns the exit code; nullopt otherwise.
std::optional<int> RunMemoryProbeIfAsked(int argc, char** argv);
