/*
 * Sums fill-ups and closed segments by month, by year or over a whole range, for one vehicle or
 * for all. ReadStatistics turns its arguments into a TBound, then two queries fill one map keyed
 * by the period's name: AddFillUps sets the count and the sums of the fills, and either
 * AddKeptMonths or AddSegments sets the settled sums. They write different fields, so neither
 * undoes the other. A period without rows gets no entry, so an empty range gives an empty list.
 */
#include "fuellog/LogStatistics.h"

#include "fuellog/LogConnection.h"

#include <QMap>
#include <QSqlQuery>

namespace {

// How many characters of an ISO date name the period.
int PrefixOf(TStatsGrouping grouping) {
    // "2024-03-15" cut to 7 characters names the month "2024-03", cut to 4 the year "2024". Cut to
    // 0, all dates share one name and fall into a single group.
    switch (grouping) {
    case TStatsGrouping::Month:
        return 7;
    case TStatsGrouping::Year:
        return 4;
    case TStatsGrouping::Whole:
        break;
    }
    return 0;
}

// The vehicle and the dates, as the statements below bind them: all vehicles without an id,
// the whole log without a date.
struct TBound {
    std::optional<qint64> Vehicle;
    QString From;
    QString To;

    // The condition on the rows, dated by `column`, said for one vehicle so that its index
    // serves it.
    QString Where(const QString& column = QStringLiteral("date")) const {
        // Both forms take the vehicle's value first, so the callers bind the same list either way.
        // For all vehicles that value is NULL, which makes the first test true for each row.
        return (Vehicle ? QStringLiteral(" WHERE vehicle_id = ? AND %1 BETWEEN ? AND ?")
                        : QStringLiteral(" WHERE ? IS NULL AND %1 BETWEEN ? AND ?"))
            .arg(column);
    }
    QVariant VehicleValue() const { return Vehicle ? QVariant(*Vehicle) : QVariant(); }
};

// Both ends are included. A missing end becomes text that sorts before or after every date with a
// four-digit year, and its first seven characters do the same for months.
TBound BoundOf(std::optional<qint64> vehicleId, const TStatsRange& range) {
    return {vehicleId,
            range.From ? range.From->toString(Qt::ISODate) : QStringLiteral("0000-00-00"),
            range.To ? range.To->toString(Qt::ISODate) : QStringLiteral("9999-99-99")};
}

void AddFillUps(const TLogConnection& connection, const TBound& bound, int prefix,
                QMap<QString, TPeriodStats>& periods) {
    QSqlQuery query = connection.Run(
        QStringLiteral("SELECT substr(date, 1, ?), COUNT(*), TOTAL(end_value - begin_value),"
                       " TOTAL(fuel_value), TOTAL(total_value) FROM fillups") +
            bound.Where() +
            QStringLiteral(" AND end_value >= begin_value AND fuel_value >= 0 GROUP BY 1"),
        {prefix, bound.VehicleValue(), bound.From, bound.To});
    while (query.next()) {
        TPeriodStats& period = periods[query.value(0).toString()];
        period.FillUps = query.value(1).toInt();
        period.All = {query.value(2).toDouble(), query.value(3).toDouble(),
                      query.value(4).toDouble()};
    }
}

// A segment counts whole in the period of its closing fill: one begun in February and closed on 2
// March belongs to March. The settled sums can therefore cover other fills than the period's own.
void AddSegments(const TLogConnection& connection, const TBound& bound, int prefix,
                 QMap<QString, TPeriodStats>& periods) {
    QSqlQuery query = connection.Run(
        QStringLiteral("SELECT substr(date, 1, ?), TOTAL(distance), TOTAL(fuel), TOTAL(cost)"
                       " FROM segments") +
            bound.Where() + QStringLiteral(" AND known GROUP BY 1"),
        {prefix, bound.VehicleValue(), bound.From, bound.To});
    while (query.next())
        periods[query.value(0).toString()].Settled = {
            query.value(1).toDouble(), query.value(2).toDouble(), query.value(3).toDouble()};
}

// Whether the range holds whole months only, so that the months the log keeps give the
// segments' sums without reading the segments.
bool CoversWholeMonths(const TStatsRange& range) {
    // 1 March to 30 April qualifies; 1 March to 15 April does not, since April's kept sum would
    // bring in segments closed after the 15th. An open end cuts no month.
    return (!range.From || range.From->day() == 1) &&
           (!range.To || range.To->day() == range.To->daysInMonth());
}

// No test of known is needed, because the months' sums already leave unknown segments out.
void AddKeptMonths(const TLogConnection& connection, const TBound& bound, int prefix,
                   QMap<QString, TPeriodStats>& periods) {
    QSqlQuery query = connection.Run(
        QStringLiteral("SELECT substr(month, 1, ?), TOTAL(distance), TOTAL(fuel), TOTAL(cost)"
                       " FROM segment_months") +
            bound.Where(QStringLiteral("month")) + QStringLiteral(" GROUP BY 1"),
        {prefix, bound.VehicleValue(), bound.From.left(7), bound.To.left(7)});
    while (query.next())
        periods[query.value(0).toString()].Settled = {
            query.value(1).toDouble(), query.value(2).toDouble(), query.value(3).toDouble()};
}

} // namespace

// An average weighted by fuel, not a mean of the prices: a cost of 90 for 60 units gives 1.5.
// Without fuel there is no price and no division.
std::optional<double> TPeriodStats::PricePerUnit() const {
    if (All.Fuel > 0)
        return All.Cost / All.Fuel;
    return std::nullopt;
}

QList<TPeriodStats> ReadStatistics(const TLogConnection& connection,
                                   std::optional<qint64> vehicleId, const TStatsRange& range,
                                   TStatsGrouping grouping) {
    const TBound bound = BoundOf(vehicleId, range);
    const int prefix = PrefixOf(grouping);
    QMap<QString, TPeriodStats> periods; // ordered by the period's name, which is its order
    AddFillUps(connection, bound, prefix, periods);
    if (CoversWholeMonths(range))
        AddKeptMonths(connection, bound, prefix, periods);
    else
        AddSegments(connection, bound, prefix, periods);
    QList<TPeriodStats> ordered;
    for (auto it = periods.begin(); it != periods.end(); ++it) {
        it->Period = it.key();
        ordered.append(*it);
    }
    return ordered;
}
