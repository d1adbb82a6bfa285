#include "logtool/StatsCommand.h"

#include "fuellog/TFuelLog.h"
#include "fuellog/units/Currency.h"

#include <QStringList>
#include <QTextStream>

#include <array>
#include <optional>

namespace {

constexpr int kColumnCount = 8;

// "cost (EUR)", or "cost" without a currency.
QString WithUnit(const char* name, const QString& unit) {
    const QString text = QString::fromLatin1(name);
    return unit.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, unit);
}

// "EUR/km", or "per km" without a currency.
QString PerUnit(const QString& currency, const QString& unit) {
    return (currency.isEmpty() ? QStringLiteral("per ") : currency + u'/') + unit;
}

// The columns' names, each with the unit its figures are in: storage codes, plain ASCII.
QStringList HeaderOf(const TStatsInUnits& stats, TConsumptionForm form) {
    const QString distance = StorageCode(stats.Units.Distance);
    const QString fuel = StorageCode(stats.Units.Fuel);
    const QString& currency = stats.Units.Currency;
    return {QStringLiteral("period"),
            QStringLiteral("fill-ups"),
            WithUnit("distance", distance),
            WithUnit("fuel", fuel),
            WithUnit("cost", currency),
            WithUnit("consumption", StorageCode(form)),
            WithUnit("cost per distance", PerUnit(currency, distance)),
            WithUnit("price per unit", PerUnit(currency, fuel))};
}

// A figure in the C locale, as a script reading the output expects; empty without a value.
QString Figure(std::optional<double> value, int decimals) {
    return value ? QString::number(*value, 'f', decimals) : QString();
}

QStringList FieldsOf(const TPeriodStats& stats, const TStatsInUnits& all, TConsumptionForm form) {
    const TVehicleUnits& units = all.Units;
    const bool costs = !all.MixedCurrencies;
    const auto cost = [costs](std::optional<double> value) { return costs ? value : std::nullopt; };
    return {stats.Period.isEmpty() ? QStringLiteral("all") : stats.Period,
            QString::number(stats.FillUps),
            Figure(stats.All.Distance, 1),
            Figure(stats.All.Fuel, 2),
            Figure(cost(stats.All.Cost), MoneyDecimals(units.Currency)),
            Figure(Consumption(stats.Settled.Distance, units.Distance, stats.Settled.Fuel,
                               units.Fuel, form),
                   2),
            Figure(cost(stats.Settled.CostPerDistance()), 3),
            Figure(cost(stats.PricePerUnit()), 3)};
}

// Each column as wide as its widest field, the period left, the figures right.
void PrintTable(const QList<QStringList>& lines, QTextStream& out) {
    std::array<qsizetype, kColumnCount> widths{};
    for (const QStringList& line : lines)
        for (std::size_t i = 0; i < widths.size(); ++i)
            widths[i] = std::max(widths[i], line[qsizetype(i)].size());
    for (const QStringList& line : lines) {
        QStringList padded;
        for (std::size_t i = 0; i < widths.size(); ++i)
            padded += i == 0 ? line[0].leftJustified(widths[0])
                             : line[qsizetype(i)].rightJustified(widths[i]);
        out << padded.join(QStringLiteral("  ")).trimmed() << '\n';
    }
}

QString CurrencyNames(const QStringList& currencies) {
    QStringList names;
    for (const QString& currency : currencies)
        names += currency.isEmpty() ? QStringLiteral("none") : currency;
    return names.join(QStringLiteral(", "));
}

} // namespace

void PrintStatistics(const TFuelLog& log, const TStatsRequest& request, QTextStream& out) {
    const TStatsInUnits stats = log.StatisticsInUnits(request.Vehicle, request.Range,
                                                      request.Grouping, UnitsOfForm(request.Form));
    QList<QStringList> lines = {HeaderOf(stats, request.Form)};
    for (const TPeriodStats& period : stats.Periods)
        lines += FieldsOf(period, stats, request.Form);
    if (request.Csv) {
        // The header's names and units hold no comma and the fields are digits and periods:
        // no quoting.
        for (const QStringList& line : lines)
            out << line.join(u',') << '\n';
        return;
    }
    PrintTable(lines, out);
    if (stats.MixedCurrencies)
        out << "Costs are left out: the vehicles are paid in different currencies ("
            << CurrencyNames(stats.Currencies) << "); --vehicle shows each.\n";
}
