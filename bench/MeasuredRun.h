#pragma once

// A program run to its end from a fresh process, and what it cost, measured by the launcher
// bench_measured_run (measured_run.cpp says why a launcher): a child started straight from a
// benchmark would report the benchmark's peak memory as its own.

#include <string>
#include <vector>

struct TMeasuredEnd {
    int ExitCode = -1; // -1 when ended by a signal
    double Seconds = 0;
    double CpuSeconds = 0; // user and system
    double PeakResidentBytes = 0;
};

// Runs `program` with `arguments` to its end, its output thrown away (its errors still shown),
// through the launcher that lies beside the running benchmark. Throws std::runtime_error when
// the launcher is missing or reports nothing.
TMeasuredEnd RunMeasured(const std::string& program, const std::vector<std::string>& arguments);
