#pragma once

#include "fuellog/FuelTotals.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class TLogConnection;

// Statistics of a range of dates, as a whole or by month or year, for one vehicle or all:
// what was driven, filled and paid by the fill-ups dated in each period (those every sum
// leaves out aside), and the consumption of the known segments whose full fill closes in it.
// Sums in SQL over the fill-ups and the kept segments, so a long log costs one pass of SQL.

enum class TStatsGrouping { Whole, Month, Year };

struct TStatsRange {
    std::optional<QDate> From; // the first day counted; none: from the first fill-up
    std::optional<QDate> To;   // the last day counted; none: to the last one
};

struct TPeriodStats {
    QString Period; // "2026-03" by month, "2026" by year, empty for the whole range
    int FillUps = 0;
    TFuelSums All;     // distance, fuel and cost of the fill-ups of the period
    TFuelSums Settled; // of the known segments that close in it: the consumption's sums

    // The fuel's average price: the cost over the fuel; nothing without fuel.
    std::optional<double> PricePerUnit() const;
};

// The periods that hold a fill-up or a segment, in order; `vehicleId` null for all vehicles.
QList<TPeriodStats> ReadStatistics(const TLogConnection& connection,
                                   std::optional<qint64> vehicleId, const TStatsRange& range,
                                   TStatsGrouping grouping);
