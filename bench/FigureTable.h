#pragma once

// The printed table of the whole-process benchmarks: one row per case and measure, with our
// figure, the peer's and their ratio (ours / peer), so every row reads the same way.

#include "ProcessStart.h"

#include <string>

void PrintFigureHeader(const std::string& peerName);
// `unit` is "s", "ms" or "MB"; the figures are given in seconds or bytes.
void PrintFigureRow(const std::string& what, const std::string& measure, double ours, double peer,
                    const std::string& unit);
// The rows of wall time (named `timeMeasure`), CPU time and peak resident memory, then a
// line for starts that failed, if any.
void PrintSeriesRows(const std::string& what, const std::string& timeMeasure,
                     const TSampleSeries& ours, const TSampleSeries& peer);

// How each figure grew from a smaller case to a larger one, ours and the peer's: a line of
// "ours / peer" growth factors of time, CPU time and peak memory.
struct TGrowth {
    const TSampleSeries& From;
    const TSampleSeries& To;
};
void PrintGrowthRow(const std::string& what, const TGrowth& ours, const TGrowth& peer);
