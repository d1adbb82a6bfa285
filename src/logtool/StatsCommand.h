#pragma once

#include "fuellog/LogStatistics.h"

#include <QString>

class QTextStream;
class TFuelLog;

// What the command line asks of the statistics.
struct TStatsRequest {
    QString Vehicle; // empty: every vehicle
    TStatsRange Range;
    TStatsGrouping Grouping = TStatsGrouping::Whole;
    bool Csv = false; // comma-separated with a header line, else a table in columns
};

// Prints the statistics of the log, one line per period (the whole range as "all"): fill-ups,
// distance, fuel, cost, fuel per 100 distance units, distance per fuel unit, cost per distance
// unit and price per fuel unit; a figure without a value is left empty.
void PrintStatistics(const TFuelLog& log, const TStatsRequest& request, QTextStream& out);
