/*
 * Prints the comparison table to stdout, turning seconds and bytes into the unit shown just before
 * printing. PrintSeriesRows takes the medians of two sample series and passes them to
 * PrintFigureRow, which scales them and adds the ratio; PrintGrowthRow compares medians across two
 * case sizes instead. A ratio or growth factor whose divisor is not above zero is printed as 0.00.
 */
#include "FigureTable.h"

#include <algorithm>
#include <cstdio>

namespace {

// A figure of 0.0125 with "ms" becomes 12.5, and 3000000 with "MB" becomes 3; with another unit it
// stays as it is.
double InUnit(double figure, const std::string& unit) {
    if (unit == "ms")
        return figure * 1e3;
    if (unit == "MB")
        return figure / 1e6;
    return figure;
}

// The member pointer picks the median to compare, so one function serves time, CPU time and
// memory: from 2 s to 6 s gives 3.
double Growth(const TGrowth& growth, double (TSampleSeries::*median)() const) {
    const double from = (growth.From.*median)();
    return from > 0 ? (growth.To.*median)() / from : 0.0;
}

} // namespace

void PrintFigureHeader(const std::string& peerName) {
    std::printf("%-22s  %-18s  %12s  %12s  %7s\n", "case", "measure", "ours", peerName.c_str(),
                "ratio");
}

void PrintFigureRow(const std::string& what, const std::string& measure, double ours, double peer,
                    const std::string& unit) {
    // Nine digits, a blank and a two-letter unit fill the twelve columns the header gives each
    // figure.
    std::printf("%-22s  %-18s  %9.2f %-2s  %9.2f %-2s  %7.2f\n", what.c_str(), measure.c_str(),
                InUnit(ours, unit), unit.c_str(), InUnit(peer, unit), unit.c_str(),
                peer > 0 ? ours / peer : 0.0);
    std::fflush(stdout);
}

void PrintSeriesRows(const std::string& what, const std::string& timeMeasure,
                     const TSampleSeries& ours, const TSampleSeries& peer) {
    // Milliseconds while either is below a second, so that the faster keeps its digits.
    const std::string timeUnit =
        std::min(ours.MedianSeconds(), peer.MedianSeconds()) < 1.0 ? "ms" : "s";
    // Medians of 0.8 s and 1.2 s print as 800.00 ms and 1200.00 ms: both sides share one unit, and
    // CPU time below follows it too.
    PrintFigureRow(what, timeMeasure, ours.MedianSeconds(), peer.MedianSeconds(), timeUnit);
    PrintFigureRow(what, "CPU time", ours.MedianCpuSeconds(), peer.MedianCpuSeconds(), timeUnit);
    PrintFigureRow(what, "peak memory", ours.MedianPeakResidentBytes(),
                   peer.MedianPeakResidentBytes(), "MB");
    if (ours.Failures() + peer.Failures() > 0)
        std::printf("%-22s  failed: ours %d, peer %d\n", what.c_str(), ours.Failures(),
                    peer.Failures());
}

void PrintGrowthRow(const std::string& what, const TGrowth& ours, const TGrowth& peer) {
    std::printf("%s, growth ours / peer: time %.2f / %.2f, CPU time %.2f / %.2f, "
                "peak memory %.2f / %.2f\n",
                what.c_str(), Growth(ours, &TSampleSeries::MedianSeconds),
                Growth(peer, &TSampleSeries::MedianSeconds),
                Growth(ours, &TSampleSeries::MedianCpuSeconds),
                Growth(peer, &TSampleSeries::MedianCpuSeconds),
                Growth(ours, &TSampleSeries::MedianPeakResidentBytes),
                Growth(peer, &TSampleSeries::MedianPeakResidentBytes));
    std::fflush(stdout);
}
