// What the views of one vehicle read: the last fill-ups, the totals, the consumption, the
// chart and pages of rows, each from what the log keeps rather than from every fill-up.

#include "fuellog/TFuelLog.h"

#include "fuellog/LogConnection.h"
#include "fuellog/LogSegments.h"

#include <QSqlQuery>

#include <algorithm>

// Hands over one fill-up at a time in log order, so the caller need not hold them all. An empty
// name means every vehicle here, not the first one as in Neighbours.
void TFuelLog::VisitFillUps(const QString& vehicle,
                            const std::function<void(const TFillUp&)>& visit) const {
    const QString select = QStringLiteral("SELECT ") + kFillUpColumns + kFillUpsFrom;
    if (vehicle.isEmpty())
        Visit(select + kLogOrder, {}, visit);
    else
        Visit(select + QStringLiteral(" WHERE v.name = ?") + kLogOrder, {vehicle}, visit);
}

// None means either no such vehicle or no connection. An Id is thus proof that m_connection is
// set, and the views below dereference it on that ground. The damage check comes before the query,
// so a damaged log raises instead of looking empty.
std::optional<qint64> TFuelLog::FindVehicle(const QString& name) const {
    if (!m_connection)
        return std::nullopt;
    ThrowIfDamaged();
    QSqlQuery query =
        m_connection->Run(QStringLiteral("SELECT id FROM vehicles WHERE name = ?"), {name});
    if (!query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

QList<TFillUp> TFuelLog::LastFillUps(const QString& vehicle, int count) const {
    const std::optional<qint64> vehicleId = FindVehicle(vehicle);
    if (!vehicleId)
        return {};
    // Sorted newest first so that LIMIT keeps the latest, then turned round for the caller: of
    // fills 1 to 5 with a count of 2, the query gives 5, 4 and the result is 4, 5. SQLite takes a
    // negative count as no limit.
    QList<TFillUp> last = Select(QStringLiteral("SELECT ") + kFillUpColumns + kFillUpsFrom +
                                     QStringLiteral(" WHERE f.vehicle_id = ?"
                                                    " ORDER BY f.date DESC, f.begin_value DESC,"
                                                    " f.id DESC LIMIT ?"),
                                 {*vehicleId, count});
    std::reverse(last.begin(), last.end());
    return last;
}

TFuelTotals TFuelLog::Totals(const QString& vehicle) const {
    const std::optional<qint64> vehicleId = FindVehicle(vehicle);
    return vehicleId ? ReadTotals(*m_connection, *vehicleId) : TFuelTotals();
}

QList<TConsumptionPoint> TFuelLog::Consumption(const QString& vehicle, int window) const {
    const std::optional<qint64> vehicleId = FindVehicle(vehicle);
    return vehicleId ? ReadSeries(*m_connection, *vehicleId, window) : QList<TConsumptionPoint>();
}

TChartSeries TFuelLog::Chart(const QString& vehicle, int window) const {
    const std::optional<qint64> vehicleId = FindVehicle(vehicle);
    return vehicleId ? ReadChartSeries(*m_connection, *vehicleId, window) : TChartSeries();
}

QList<TLogRow> TFuelLog::Rows(const QString& vehicle, const TLogOrder& order, const TLogRow* after,
                              int count) const {
    const std::optional<qint64> vehicleId = FindVehicle(vehicle);
    return vehicleId ? ReadLogRows(*m_connection, *vehicleId, order, after, count)
                     : QList<TLogRow>();
}

// An empty name sums over all vehicles, while an unknown one gives an empty list. The empty name
// never reaches FindVehicle, so the connection and damage checks are made here for it.
QList<TPeriodStats> TFuelLog::Statistics(const QString& vehicle, const TStatsRange& range,
                                         TStatsGrouping grouping) const {
    if (!m_connection)
        return {};
    if (vehicle.isEmpty()) {
        ThrowIfDamaged();
        return ReadStatistics(*m_connection, std::nullopt, range, grouping);
    }
    const std::optional<qint64> vehicleId = FindVehicle(vehicle);
    return vehicleId ? ReadStatistics(*m_connection, vehicleId, range, grouping)
                     : QList<TPeriodStats>();
}

// One vehicle is shown in its own units and `allIn` is not used; it applies only when the name is
// empty and all vehicles are merged.
TStatsInUnits TFuelLog::StatisticsInUnits(const QString& vehicle, const TStatsRange& range,
                                          TStatsGrouping grouping,
                                          const TVehicleUnits& allIn) const {
    if (!vehicle.isEmpty()) {
        const TVehicleUnits units = VehicleUnits(vehicle);
        return MergeStatistics({{units, Statistics(vehicle, range, grouping)}}, units);
    }
    const QStringList names = Vehicles();
    // Taken through VehicleUnits, so a vehicle whose stored code is not known is compared by the
    // units it falls back to. The list runs parallel to `names`.
    QList<TVehicleUnits> units;
    for (const QString& name : names)
        units.append(VehicleUnits(name));
    // Vehicles that all keep the same units and currency are summed by one pass of SQL over
    // every fill-up, which costs a third of a pass per vehicle; the result converts alike.
    if (!units.isEmpty() && std::all_of(units.begin(), units.end(),
                                        [&](const TVehicleUnits& u) { return u == units.first(); }))
        return MergeStatistics({{units.first(), Statistics({}, range, grouping)}}, allIn);
    // With mixed units, say one vehicle in kilometres and another in miles, raw sums over both
    // would mean nothing. Each is therefore summed alone and handed over with its own units, to be
    // converted while merging. A log without vehicles also ends here, with an empty list.
    QList<TVehicleStats> vehicles;
    for (qsizetype i = 0; i < names.size(); ++i)
        vehicles.append({units[i], Statistics(names[i], range, grouping)});
    return MergeStatistics(vehicles, allIn);
}
