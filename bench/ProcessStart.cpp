/*
 * Produces start samples in two ways, by watching for a window's first paint or by running a
 * program to its end, and reduces a series of them to medians. A sample counts as failed until its
 * measurement has gone through, and the medians leave failed ones out.
 */
#include "ProcessStart.h"

#include "ChildProcess.h"
#include "MeasuredRun.h"
#include "Median.h"

#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

} // namespace

TStartSample MeasureWindowStart(TFirstPaintWatcher& watcher, const TLaunch& launch,
                                std::chrono::seconds timeout) {
    watcher.Forget();
    // Read before the process is created, so the cost of spawning is part of the figure.
    const Clock::time_point spawned = Clock::now();
    TChildProcess process(launch.Program, launch.Arguments);
    const std::optional<Clock::time_point> painted = watcher.WaitForFirstPaint(
        process.Pid(), launch.WindowTitle, spawned + timeout, [&] { return process.Running(); });
    TStartSample sample;
    if (!painted)
        return sample;
    // Read before the one-second wait, which would otherwise add the CPU time of settling.
    sample.CpuSeconds = process.CpuSeconds();
    std::this_thread::sleep_until(*painted + std::chrono::seconds(1));
    sample.PeakResidentBytes = process.PeakResidentBytes();
    sample.Seconds = SecondsBetween(spawned, *painted);
    sample.Succeeded = process.Running();
    process.Terminate();
    return sample;
}

TStartSample MeasureRunToEnd(const TLaunch& launch, int highestExpectedExitCode) {
    const TMeasuredEnd end = RunMeasured(launch.Program, launch.Arguments);
    TStartSample sample;
    sample.Seconds = end.Seconds;
    sample.PeakResidentBytes = end.PeakResidentBytes;
    sample.CpuSeconds = end.CpuSeconds;
    // The lower bound rejects the -1 of a run ended by a signal. With a highest code of 1, both 0
    // and 1 succeed.
    sample.Succeeded = end.ExitCode >= 0 && end.ExitCode <= highestExpectedExitCode;
    return sample;
}

double TSampleSeries::MedianSeconds() const {
    return MedianOf(&TStartSample::Seconds);
}

double TSampleSeries::MedianCpuSeconds() const {
    return MedianOf(&TStartSample::CpuSeconds);
}

double TSampleSeries::MedianPeakResidentBytes() const {
    return MedianOf(&TStartSample::PeakResidentBytes);
}

// Failed samples may hold zeros that would drag the median down. Successes of 1.0 and 3.0 beside a
// failure give 2.0; with no success the result is 0.
double TSampleSeries::MedianOf(double TStartSample::*figure) const {
    std::vector<double> values;
    for (const TStartSample& sample : Samples)
        if (sample.Succeeded)
            values.push_back(sample.*figure);
    return Median(values);
}

int TSampleSeries::Failures() const {
    int failures = 0;
    for (const TStartSample& sample : Samples)
        failures += !sample.Succeeded;
    return failures;
}
