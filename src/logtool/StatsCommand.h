#pragma once

#include "fuellog/LogStatistics.h"
#include "fuellog/units/Units.h"

#include <QString>

class QTextStream;
class TFuelLog;

// What the command line asks of the statistics.
struct TStatsRequest {
    QString Vehicle; // empty: every vehicle
    TStatsRange Range;
    TStatsGrouping Grouping = TStatsGrouping::Whole;
    bool Csv = false; // comma-separated with a header line, else a table in columns
    TConsumptionForm Form = TConsumptionForm::LitresPer100Km;
};

// Prints the statistics of the log, one line per period (the whole range as "all"): fill-ups,
// distance, fuel, cost, the consumption in the form asked for, cost per distance unit and
// price per fuel unit; a figure without a value is left empty. One vehicle's figures are in
// its own units, all vehicles' in those of the form (see TFuelLog::StatisticsInUnits), and the
// header names them. Costs of vehicles paid in different currencies are left empty, and the
// table says why.
void PrintStatistics(const TFuelLog& log, const TStatsRequest& request, QTextStream& out);
