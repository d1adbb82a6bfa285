#include "fuellog/LogChart.h"

#include "fuellog/LogConnection.h"
#include "fuellog/LogSegments.h"

#include <QSqlQuery>

namespace {

// The segments closed in each period (the first `prefix` characters of the ISO date), in
// order; an empty list when there are more than kMostChartPoints periods.
QList<TConsumptionPoint> ReadGrouped(const TLogConnection& connection, qint64 vehicleId, int prefix,
                                     int window) {
    QSqlQuery query = connection.Run(
        QStringLiteral("SELECT substr(date, 1, ?) AS period, SUM(fills), MAX(known),"
                       " TOTAL(CASE WHEN known THEN distance END),"
                       " TOTAL(CASE WHEN known THEN fuel END),"
                       " TOTAL(CASE WHEN known THEN cost END)"
                       " FROM segments WHERE vehicle_id = ? GROUP BY period ORDER BY period"
                       " LIMIT ?"),
        {prefix, vehicleId, kMostChartPoints + 1});
    QList<TConsumptionPoint> points;
    while (query.next()) {
        TConsumptionPoint point;
        const QString period = query.value(0).toString();
        point.Date = prefix == 4 ? QDate(period.toInt(), 1, 1)
                                 : QDate::fromString(period + QStringLiteral("-01"), Qt::ISODate);
        point.FillUps = query.value(1).toInt();
        point.Known = query.value(2).toInt() != 0;
        point.Sums = {query.value(3).toDouble(), query.value(4).toDouble(),
                      query.value(5).toDouble()};
        AppendToSeries(points, point, window);
    }
    if (points.size() > kMostChartPoints)
        return {};
    return points;
}

} // namespace

TChartSeries ReadChartSeries(const TLogConnection& connection, qint64 vehicleId, int window) {
    TChartSeries series;
    series.Points = ReadSeries(connection, vehicleId, window, kMostChartPoints + 1);
    if (series.Points.size() <= kMostChartPoints)
        return series;
    series.Grouping = TChartGrouping::Month;
    series.Points = ReadGrouped(connection, vehicleId, 7, window);
    if (!series.Points.isEmpty())
        return series;
    series.Grouping = TChartGrouping::Year;
    series.Points = ReadGrouped(connection, vehicleId, 4, window);
    return series;
}
