/*
 * Chooses the finest grouping that keeps a vehicle's consumption chart within kMostChartPoints. It
 * tries single segments first, then months, then years, and each attempt replaces the points of
 * the one before. Monthly and yearly rows both come from segment_months and pass one by one,
 * oldest first, through PeriodAt into AppendToSeries.
 */
#include "fuellog/LogChart.h"

#include "fuellog/LogConnection.h"
#include "fuellog/LogSegments.h"

#include <QSqlQuery>

namespace {

TConsumptionPoint PeriodAt(const QSqlQuery& query, bool years) {
    TConsumptionPoint point;
    const QString period = query.value(0).toString();
    // A month such as "2026-03" becomes 2026-03-01, and a year such as "2026" becomes 2026-01-01.
    point.Date = years ? QDate(period.toInt(), 1, 1)
                       : QDate::fromString(period + QStringLiteral("-01"), Qt::ISODate);
    point.FillUps = query.value(1).toInt();
    point.Known = query.value(2).toInt() != 0;
    point.Sums = {query.value(3).toDouble(), query.value(4).toDouble(), query.value(5).toDouble()};
    return point;
}

// The months the log keeps, up to `most` of them; by year, every year (at most the 9,999 a
// date may name).
QList<TConsumptionPoint> ReadPeriods(const TLogConnection& connection, qint64 vehicleId, bool years,
                                     int window, int most) {
    // Both queries must give the same six columns in the same order, since PeriodAt reads them by
    // position. MAX(known) makes a year known as soon as one of its months is.
    QSqlQuery query =
        years ? connection.Run(QStringLiteral("SELECT substr(month, 1, 4) AS year, SUM(fills),"
                                              " MAX(known), TOTAL(distance), TOTAL(fuel),"
                                              " TOTAL(cost) FROM segment_months"
                                              " WHERE vehicle_id = ? GROUP BY year ORDER BY year"),
                               {vehicleId})
              : connection.Run(QStringLiteral("SELECT month, fills, known, distance, fuel, cost"
                                              " FROM segment_months WHERE vehicle_id = ?"
                                              " ORDER BY month LIMIT ?"),
                               {vehicleId, most});
    QList<TConsumptionPoint> points;
    while (query.next())
        AppendToSeries(points, PeriodAt(query, years), window);
    return points;
}

} // namespace

TChartSeries ReadChartSeries(const TLogConnection& connection, qint64 vehicleId, int window) {
    TChartSeries series;
    // One point over the limit is asked for, so that 2,001 coming back shows there are too many.
    series.Points = ReadSeries(connection, vehicleId, window, kMostChartPoints + 1);
    if (series.Points.size() <= kMostChartPoints)
        return series;
    series.Grouping = TChartGrouping::Month;
    series.Points = ReadPeriods(connection, vehicleId, false, window, kMostChartPoints + 1);
    if (series.Points.size() <= kMostChartPoints)
        return series;
    series.Grouping = TChartGrouping::Year;
    // The 0 limits nothing here, as the yearly query binds only the vehicle.
    series.Points = ReadPeriods(connection, vehicleId, true, window, 0);
    return series;
}
