#pragma once

#include "fuellog/LogStatistics.h"
#include "fuellog/units/VehicleUnits.h"

#include <QList>
#include <QString>
#include <QStringList>

// Statistics whose figures are all in one set of units, so that they may be added up and
// shown: one vehicle's in its own units, or several vehicles' converted into common ones.
// Kilometres are never added to miles, nor money of one currency to another's.
struct TStatsInUnits {
    // The units of every distance and fuel of Periods, and the currency of every cost: empty
    // when the vehicles counted have none, or when they pay in different ones.
    TVehicleUnits Units;
    // The currencies of the vehicles counted (those with a fill-up or segment in the range),
    // each once, in order; an empty one stands for a vehicle without a currency.
    QStringList Currencies;
    // More than one currency: costs cannot be added, and are left at 0 in Periods.
    bool MixedCurrencies = false;
    QList<TPeriodStats> Periods;
};

// One vehicle's statistics as ReadStatistics gives them, with the units they are in.
struct TVehicleStats {
    TVehicleUnits Units;
    QList<TPeriodStats> Periods;
};

// Each vehicle's periods converted into the distance and fuel units of `target` (its currency
// is not used) and added up period by period, in the periods' order. The costs are added when
// every vehicle counted pays in the same currency, or all in none.
TStatsInUnits MergeStatistics(const QList<TVehicleStats>& vehicles, const TVehicleUnits& target);

// The whole of `periods` as one period (named ""), as the statistics of the whole range give
// it: the periods share the range out, so their sums add up to its sums.
TStatsInUnits WholeOf(const TStatsInUnits& periods);
