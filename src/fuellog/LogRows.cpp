/*
 * Reads a vehicle's fill-ups a page at a time by continuing after the last row already read, not
 * by counting an offset. ReadLogRows has Statement build the SELECT, binds the last row's sort
 * value and its place in the log, and turns each result into a TLogRow. SortExpression gives a
 * key's value in SQL and SortValue gives it from a row in memory; the two must agree for every
 * key, or pages would repeat or lose rows.
 */
#include "fuellog/LogRows.h"

#include "fuellog/FillUpRows.h"
#include "fuellog/LogConnection.h"

#include <QSqlQuery>

namespace {

// The value each key orders by, as SQL over the fill-up "f" and its segment "s".
QString SortExpression(TLogSortKey key) {
    switch (key) {
    case TLogSortKey::Date:
        return QStringLiteral("f.date");
    case TLogSortKey::BeginOdometer:
        return QStringLiteral("f.begin_value");
    case TLogSortKey::EndOdometer:
        return QStringLiteral("f.end_value");
    case TLogSortKey::Distance:
        return QStringLiteral("(f.end_value - f.begin_value)");
    case TLogSortKey::Fuel:
        return QStringLiteral("f.fuel_value");
    case TLogSortKey::PricePerUnit:
        return QStringLiteral("f.price_value");
    case TLogSortKey::Total:
        return QStringLiteral("f.total_value");
    case TLogSortKey::Partial:
        return QStringLiteral("f.partial");
    case TLogSortKey::Missed:
        return QStringLiteral("f.missed");
    case TLogSortKey::Note:
        return QStringLiteral("f.note");
    case TLogSortKey::FuelPer100:
        // A fill without a consumption gets -1 rather than NULL: a comparison with NULL is never
        // true, so such rows would drop out of every page after the first.
        return QStringLiteral("COALESCE(s.fuel_per_100, -1.0)");
    }
    return QStringLiteral("f.date");
}

// The row's value of `key`, to continue after it.
QVariant SortValue(const TLogRow& row, TLogSortKey key) {
    const TFillUp& f = row.FillUp;
    switch (key) {
    case TLogSortKey::Date:
        return f.Date.toString(Qt::ISODate);
    case TLogSortKey::BeginOdometer:
        return f.BeginOdometer.Value;
    case TLogSortKey::EndOdometer:
        return f.EndOdometer.Value;
    case TLogSortKey::Distance:
        return f.EndOdometer.Value - f.BeginOdometer.Value;
    case TLogSortKey::Fuel:
        return f.Fuel.Value;
    case TLogSortKey::PricePerUnit:
        return f.PricePerUnit.Value;
    case TLogSortKey::Total:
        return f.Total.Value;
    case TLogSortKey::Partial:
        return f.Partial ? 1 : 0;
    case TLogSortKey::Missed:
        return f.Missed ? 1 : 0;
    case TLogSortKey::Note:
        return f.Note;
    case TLogSortKey::FuelPer100:
        return row.FuelPer100.value_or(-1.0);
    }
    return {};
}

// The placeholders stand in the order ReadLogRows binds them: the vehicle; when continuing, the
// sort value twice and the last row's date, odometer and id; then the count. Descending by fuel
// after a row of 40, the condition keeps fuel_value <= 40 except the rows of exactly 40 whose
// place is at or before that row's.
QString Statement(const TLogOrder& order, bool continues) {
    const QString value = SortExpression(order.Key);
    QString sql = QStringLiteral("SELECT ") + kFillUpColumns + QStringLiteral(", s.fuel_per_100") +
                  kFillUpsFrom +
                  QStringLiteral(" LEFT JOIN segments AS s ON s.close_id = f.id"
                                 " WHERE f.vehicle_id = ?");
    // Past the last row read: a later value, or the same one later in the log's order. Said as
    // a range of the value, which an index of it can serve, less the rows already read.
    if (continues)
        sql += QStringLiteral(" AND %1 %2 ? AND NOT (%1 = ? AND (f.date, f.begin_value, f.id) <="
                              " (?, ?, ?))")
                   .arg(value, order.Descending ? QStringLiteral("<=") : QStringLiteral(">="));
    // DESC falls on the sort value alone. Ties run forward in both directions, which is why the
    // tuple test above uses <= either way.
    sql += QStringLiteral(" ORDER BY %1%2, f.date, f.begin_value, f.id LIMIT ?")
               .arg(value, order.Descending ? QStringLiteral(" DESC") : QString());
    return sql;
}

} // namespace

QList<TLogRow> ReadLogRows(const TLogConnection& connection, qint64 vehicleId,
                           const TLogOrder& order, const TLogRow* after, int count) {
    QSqlQuery query = connection.Prepare(Statement(order, after != nullptr));
    if (after == nullptr) {
        connection.Exec(query, {vehicleId, count});
    } else {
        const QVariant value = SortValue(*after, order.Key);
        const TFillUp& last = after->FillUp;
        connection.Exec(query, {vehicleId, value, value, last.Date.toString(Qt::ISODate),
                                last.BeginOdometer.Value, last.Id, count});
    }
    QList<TLogRow> rows;
    while (query.next()) {
        // The consumption follows kFillUpColumns, which must therefore fill columns 0 to 15. NULL
        // means that this fill closes no segment, or one without a consumption.
        const QVariant fuelPer100 = query.value(16);
        rows.append({FillUpAt(query),
                     fuelPer100.isNull() ? std::nullopt : std::optional(fuelPer100.toDouble())});
    }
    return rows;
}
