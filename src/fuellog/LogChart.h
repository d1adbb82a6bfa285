#pragma once

#include "fuellog/FuelTotals.h"

#include <QList>

class TLogConnection;

// The points of one vehicle's consumption chart: one per segment while there are few enough
// to draw each, else one per month, or per year, each the sums of the known segments closed
// in it (the log keeps the months' sums). A chart of a million fills then draws a few hundred
// points, and says so.

enum class TChartGrouping { EachFullFill, Month, Year };

struct TChartSeries {
    TChartGrouping Grouping = TChartGrouping::EachFullFill;
    // As ConsumptionSeries gives them for each full fill; a month's or a year's point is
    // dated on its first day, and is unknown when no segment in it is.
    QList<TConsumptionPoint> Points;
};

// Points drawn each at most; more are grouped.
constexpr int kMostChartPoints = 2000;

TChartSeries ReadChartSeries(const TLogConnection& connection, qint64 vehicleId, int window);
