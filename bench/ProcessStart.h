#pragma once

// One start of a program measured from outside, as its user meets it: from the spawn of a
// fresh process to the first paint of its main window as the X server reports it, and the
// most memory it held resident, read one second after that paint, once the start has
// settled.

#include "FirstPaintWatcher.h"

#include <chrono>
#include <string>
#include <vector>

struct TLaunch {
    std::string Program;
    std::vector<std::string> Arguments;
    std::string WindowTitle; // empty for a program that ends by itself
};

struct TStartSample {
    bool Succeeded = false;
    double Seconds = 0;
    // The CPU time it used by then: what the run would take on a machine with nothing else
    // to do, for single-threaded work.
    double CpuSeconds = 0;
    double PeakResidentBytes = 0;
};

// Starts `launch`, waits for its window's first paint (at most `timeout`), reads its peak
// memory a second later and ends it.
TStartSample MeasureWindowStart(TFirstPaintWatcher& watcher, const TLaunch& launch,
                                std::chrono::seconds timeout);
// Runs `launch` to its end through bench_measured_run (MeasuredRun.h), which must lie beside
// the running benchmark: its run time, CPU time and peak memory. It succeeded when its exit
// code is at most `highestExpectedExitCode`.
TStartSample MeasureRunToEnd(const TLaunch& launch, int highestExpectedExitCode = 0);

// The samples of one contender, and their medians over the starts that succeeded.
struct TSampleSeries {
    std::vector<TStartSample> Samples;

    double MedianSeconds() const;
    double MedianCpuSeconds() const;
    double MedianPeakResidentBytes() const;
    int Failures() const;

private:
    double MedianOf(double TStartSample::*figure) const;
};
