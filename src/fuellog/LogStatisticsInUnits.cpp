/*
 * Adds up the statistics of several vehicles period by period, converting each sum from its
 * vehicle's units to the target's before it is added. The currencies met decide whether the costs
 * are kept. Merged periods share one set of units, so they can be folded into a single period
 * without converting again.
 */
#include "fuellog/LogStatisticsInUnits.h"

#include <QMap>

namespace {

TFuelSums Converted(const TFuelSums& sums, const TVehicleUnits& from, const TVehicleUnits& to) {
    return {ConvertDistance(sums.Distance, from.Distance, to.Distance),
            ConvertFuel(sums.Fuel, from.Fuel, to.Fuel), sums.Cost};
}

QStringList CurrenciesOf(const QList<TVehicleStats>& vehicles) {
    QStringList currencies;
    for (const TVehicleStats& vehicle : vehicles) {
        // A vehicle without periods in the range has no say: its currency would otherwise make the
        // costs look mixed and blank them.
        if (!vehicle.Periods.isEmpty() && !currencies.contains(vehicle.Units.Currency))
            currencies.append(vehicle.Units.Currency);
    }
    currencies.sort();
    return currencies;
}

} // namespace

TStatsInUnits MergeStatistics(const QList<TVehicleStats>& vehicles, const TVehicleUnits& target) {
    TStatsInUnits merged;
    merged.Currencies = CurrenciesOf(vehicles);
    merged.MixedCurrencies = merged.Currencies.size() > 1;
    merged.Units = {target.Distance, target.Fuel,
                    merged.Currencies.size() == 1 ? merged.Currencies.first() : QString()};
    QMap<QString, TPeriodStats> periods; // a period's name sorts in its order
    for (const TVehicleStats& vehicle : vehicles) {
        for (const TPeriodStats& stats : vehicle.Periods) {
            // The first vehicle with this period makes an entry of zeros, and later ones add to
            // it.
            TPeriodStats& period = periods[stats.Period];
            period.Period = stats.Period;
            period.FillUps += stats.FillUps;
            period.All += Converted(stats.All, vehicle.Units, merged.Units);
            period.Settled += Converted(stats.Settled, vehicle.Units, merged.Units);
        }
    }
    for (TPeriodStats& period : periods) {
        // Costs go through the conversion unchanged, so 50 in one currency and 40 in another stand
        // here as 90 of neither.
        if (merged.MixedCurrencies)
            period.All.Cost = period.Settled.Cost = 0;
        merged.Periods.append(period);
    }
    return merged;
}

TStatsInUnits WholeOf(const TStatsInUnits& periods) {
    TStatsInUnits whole = periods;
    whole.Periods.clear();
    // No periods stay no periods, instead of becoming one period of zeros.
    if (periods.Periods.isEmpty())
        return whole;
    TPeriodStats sum;
    for (const TPeriodStats& period : periods.Periods) {
        sum.FillUps += period.FillUps;
        sum.All += period.All;
        sum.Settled += period.Settled;
    }
    whole.Periods.append(sum);
    return whole;
}
