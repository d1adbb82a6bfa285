/*
 * Cuts each vehicle's fill-ups into segments closed by a full fill and stores with each segment
 * the running totals up to it. After a change, ResegmentFrom takes up the walk at the last segment
 * before the changed place, replaces those after it and sums the affected months again. ReadTotals
 * starts from the last stored segment and adds the fills after it, while ReadSeries reads the
 * segments alone. All of this relies on one order, date, then beginning odometer, then id, in the
 * SQL and in TLogKey alike. Stored rows are right again only after TChangedFills has been
 * resegmented.
 */
#include "fuellog/LogSegments.h"

#include "fuellog/LogConnection.h"

#include <QSqlQuery>

// The statements run in this order because an index needs its table. The fillups table must
// already have its vehicle_id column.
const QStringList& SegmentTables() {
    static const QStringList statements = {
        // close_id: the full fill that closes the segment; date and begin_value are its own, its
        // place in the log's order. The all_ and settled_ columns run over the vehicle's
        // segments up to this one.
        QStringLiteral(
            "CREATE TABLE segments ("
            " close_id INTEGER PRIMARY KEY,"
            " vehicle_id INTEGER NOT NULL,"
            " date TEXT NOT NULL, begin_value REAL NOT NULL,"
            " fills INTEGER NOT NULL, known INTEGER NOT NULL,"
            " distance REAL NOT NULL, fuel REAL NOT NULL, cost REAL NOT NULL,"
            " fuel_per_100 REAL,"
            " counted INTEGER NOT NULL,"
            " all_distance REAL NOT NULL, all_fuel REAL NOT NULL, all_cost REAL NOT NULL,"
            " settled_distance REAL NOT NULL, settled_fuel REAL NOT NULL,"
            " settled_cost REAL NOT NULL)"),
        QStringLiteral("CREATE INDEX segments_by_vehicle ON segments (vehicle_id, date, "
                       "begin_value, close_id)"),
        // The known segments' sums of each month, for a chart too long to draw each segment.
        QStringLiteral("CREATE TABLE segment_months ("
                       " vehicle_id INTEGER NOT NULL, month TEXT NOT NULL,"
                       " fills INTEGER NOT NULL, known INTEGER NOT NULL,"
                       " distance REAL NOT NULL, fuel REAL NOT NULL, cost REAL NOT NULL,"
                       " PRIMARY KEY (vehicle_id, month)) WITHOUT ROWID"),
        // The fills every sum leaves out, found without reading the others.
        QStringLiteral("CREATE INDEX fillups_skipped ON fillups (vehicle_id, date, begin_value)"
                       " WHERE end_value < begin_value OR fuel_value < 0"),
    };
    return statements;
}

namespace {

// SegmentAt reads these by position, so a column added or moved here must be moved there too.
const QString kSegmentColumns = QStringLiteral(
    "close_id, date, begin_value, fills, known, distance, fuel, cost, counted,"
    " all_distance, all_fuel, all_cost, settled_distance, settled_fuel, settled_cost");
// close_id breaks the tie between segments closed on the same date at the same odometer, so the
// order is total and the backward one is its exact mirror.
const QString kSegmentOrder = QStringLiteral(" ORDER BY date, begin_value, close_id");
const QString kSegmentOrderBack =
    QStringLiteral(" ORDER BY date DESC, begin_value DESC, close_id DESC");

// What the walk needs of a fill: its values, not its texts.
const QString kWalkColumns =
    QStringLiteral("id, date, begin_value, end_value, fuel_value, total_value, partial, missed");

// Positions follow kWalkColumns. The texts, the price and the note keep their defaults, so the
// result serves the walk and must not be written back as a fill-up.
TFillUp WalkedFillUpAt(const QSqlQuery& query) {
    TFillUp fillUp;
    fillUp.Id = query.value(0).toLongLong();
    fillUp.Date = LogDate(query.value(1).toString());
    fillUp.BeginOdometer.Value = query.value(2).toDouble();
    fillUp.EndOdometer.Value = query.value(3).toDouble();
    fillUp.Fuel.Value = query.value(4).toDouble();
    fillUp.Total.Value = query.value(5).toDouble();
    fillUp.Partial = query.value(6).toInt() != 0;
    fillUp.Missed = query.value(7).toInt() != 0;
    return fillUp;
}

// A kept segment and the running totals after it.
struct TKeptSegment {
    TLogKey Key;
    TConsumptionPoint Point;
    // The list of skipped fills stays empty here, since the table does not hold it; ReadTotals
    // fills it from the fill-ups.
    TFuelTotals Totals;
};

TKeptSegment SegmentAt(const QSqlQuery& query) {
    TKeptSegment kept;
    kept.Key = {query.value(1).toString(), query.value(2).toDouble(), query.value(0).toLongLong()};
    TConsumptionPoint& point = kept.Point;
    point.Id = kept.Key.Id;
    point.Date = LogDate(kept.Key.Date);
    point.FillUps = query.value(3).toInt();
    point.Known = query.value(4).toInt() != 0;
    point.Sums = {query.value(5).toDouble(), query.value(6).toDouble(), query.value(7).toDouble()};
    kept.Totals.FillUps = query.value(8).toInt();
    kept.Totals.All = {query.value(9).toDouble(), query.value(10).toDouble(),
                       query.value(11).toDouble()};
    kept.Totals.Settled = {query.value(12).toDouble(), query.value(13).toDouble(),
                           query.value(14).toDouble()};
    return kept;
}

// The vehicle's last kept segment before `key`, or its last of all without one.
std::optional<TKeptSegment> SegmentBefore(const TLogConnection& connection, qint64 vehicleId,
                                          const std::optional<TLogKey>& key) {
    const QString select = QStringLiteral("SELECT ") + kSegmentColumns +
                           QStringLiteral(" FROM segments WHERE vehicle_id = ?");
    // The comparison is strict, so a segment closed exactly at the key is passed over and will be
    // walked again. With segments closed on the 10th, 20th and 30th, a change on the 15th and one
    // to the closing fill of the 20th both give the segment of the 10th.
    QSqlQuery query =
        key ? connection.Run(select +
                                 QStringLiteral(" AND (date, begin_value, close_id) <"
                                                " (?, ?, ?)") +
                                 kSegmentOrderBack + QStringLiteral(" LIMIT 1"),
                             {vehicleId, key->Date, key->Begin, key->Id})
            : connection.Run(select + kSegmentOrderBack + QStringLiteral(" LIMIT 1"), {vehicleId});
    if (!query.next())
        return std::nullopt;
    return SegmentAt(query);
}

// The vehicle's fills after `after` (all without it), in order, each handed to `visit`.
template <class Visit>
void VisitFillsAfter(const TLogConnection& connection, qint64 vehicleId,
                     const std::optional<TKeptSegment>& after, Visit&& visit) {
    const QString select = QStringLiteral("SELECT ") + kWalkColumns +
                           QStringLiteral(" FROM fillups WHERE vehicle_id = ?");
    const QString order = QStringLiteral(" ORDER BY date, begin_value, id");
    // Strictly after the closing fill, which already belongs to the kept segment. The query reads
    // fillups alone, so the visitor may write to segments while the rows are still being stepped
    // through.
    QSqlQuery query =
        after ? connection.Run(select + QStringLiteral(" AND (date, begin_value, id) > (?, ?, ?)") +
                                   order,
                               {vehicleId, after->Key.Date, after->Key.Begin, after->Key.Id})
              : connection.Run(select + order, {vehicleId});
    while (query.next())
        visit(WalkedFillUpAt(query));
}

// NULL both for a segment that is not known and for one whose sums give no consumption.
QVariant FuelPer100Of(const TConsumptionPoint& point) {
    const std::optional<double> value = point.Known ? point.Sums.FuelPer100() : std::nullopt;
    return value ? QVariant(*value) : QVariant();
}

// The values follow the column list prepared in ResegmentFrom. The totals must already include
// this segment, because a later walk resumes from them just as they are stored.
void KeepSegment(const TLogConnection& connection, QSqlQuery& insert, qint64 vehicleId,
                 const TFillUp& closing, const TConsumptionPoint& point,
                 const TFuelTotals& totals) {
    connection.Exec(insert,
                    {point.Id, vehicleId, point.Date.toString(Qt::ISODate),
                     closing.BeginOdometer.Value, point.FillUps, point.Known ? 1 : 0,
                     point.Sums.Distance, point.Sums.Fuel, point.Sums.Cost, FuelPer100Of(point),
                     totals.FillUps, totals.All.Distance, totals.All.Fuel, totals.All.Cost,
                     totals.Settled.Distance, totals.Settled.Fuel, totals.Settled.Cost},
                    TLogFault::WriteFailed);
}

// The months of the vehicle's segments from `month` on (ISO "yyyy-MM"; all from an empty
// one), summed again from the segments.
void KeepMonths(const TLogConnection& connection, qint64 vehicleId, const QString& month) {
    // ISO text sorts by time, and a full date sorts after its own month ("2024-03-15" >=
    // "2024-03"), so the delete and the insert take the same whole months. Without the delete, the
    // insert would collide with the primary key of a month already there.
    connection.Run(QStringLiteral("DELETE FROM segment_months WHERE vehicle_id = ? AND month >= ?"),
                   {vehicleId, month}, TLogFault::WriteFailed);
    // TOTAL gives 0.0 where SUM would give NULL, which the NOT NULL columns would refuse for a
    // month without a known segment. Fills are counted for unknown segments too, and MAX(known) is
    // 1 as soon as one segment of the month is known.
    connection.Run(QStringLiteral("INSERT INTO segment_months"
                                  " SELECT vehicle_id, substr(date, 1, 7), SUM(fills), MAX(known),"
                                  " TOTAL(CASE WHEN known THEN distance END),"
                                  " TOTAL(CASE WHEN known THEN fuel END),"
                                  " TOTAL(CASE WHEN known THEN cost END)"
                                  " FROM segments WHERE vehicle_id = ? AND date >= ?"
                                  " GROUP BY substr(date, 1, 7)"),
                   {vehicleId, month}, TLogFault::WriteFailed);
}

// Walks the vehicle's fills again from the segment `from` falls in.
void ResegmentFrom(const TLogConnection& connection, qint64 vehicleId,
                   const std::optional<TLogKey>& from) {
    // Without a starting place, or when no segment closes before it, all the vehicle's segments
    // are deleted and the walk begins at its first fill.
    const std::optional<TKeptSegment> before =
        from ? SegmentBefore(connection, vehicleId, from) : std::nullopt;
    if (before)
        connection.Run(QStringLiteral("DELETE FROM segments WHERE vehicle_id = ?"
                                      " AND (date, begin_value, close_id) > (?, ?, ?)"),
                       {vehicleId, before->Key.Date, before->Key.Begin, before->Key.Id},
                       TLogFault::WriteFailed);
    else
        connection.Run(QStringLiteral("DELETE FROM segments WHERE vehicle_id = ?"), {vehicleId},
                       TLogFault::WriteFailed);
    QSqlQuery insert = connection.Prepare(
        QStringLiteral("INSERT INTO segments (close_id, vehicle_id, date, begin_value, fills,"
                       " known, distance, fuel, cost, fuel_per_100, counted, all_distance,"
                       " all_fuel, all_cost, settled_distance, settled_fuel, settled_cost)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        TLogFault::WriteFailed);
    // Resuming from the stored totals repeats the additions of a full walk in the same order, so
    // the rounding of the sums does not depend on where a walk began.
    TFuelTotals totals = before ? before->Totals : TFuelTotals();
    TSegmentWalk walk(before.has_value());
    VisitFillsAfter(connection, vehicleId, before, [&](const TFillUp& fillUp) {
        // A skipped fill never reaches the walk, so it neither closes a segment nor adds to one.
        if (!ReasonToSkip(fillUp).isEmpty())
            return;
        if (const std::optional<TConsumptionPoint> closed = walk.Feed(fillUp)) {
            // Added before the segment is stored, so that its row carries totals that include
            // itself.
            AddSegment(totals, *closed);
            KeepSegment(connection, insert, vehicleId, fillUp, *closed, totals);
        }
    });
    // Starts at the month of the kept segment, not of the change, because segments walked again
    // may close in that month too. If the kept one closed on 2024-03-28, March is summed again in
    // full, that segment included.
    KeepMonths(connection, vehicleId, before ? before->Key.Date.left(7) : QStringLiteral(""));
}

} // namespace

// Clearing both tables whole also removes rows of vehicles that are no longer listed, which the
// walk per vehicle would not reach.
void ResegmentAll(const TLogConnection& connection) {
    connection.Run(QStringLiteral("DELETE FROM segments"), {}, TLogFault::WriteFailed);
    connection.Run(QStringLiteral("DELETE FROM segment_months"), {}, TLogFault::WriteFailed);
    QSqlQuery vehicles = connection.Run(QStringLiteral("SELECT id FROM vehicles"));
    // The ids are gathered first, so that the query on vehicles has run to its end before the
    // segments are written.
    QList<qint64> ids;
    while (vehicles.next())
        ids.append(vehicles.value(0).toLongLong());
    for (const qint64 id : ids)
        ResegmentFrom(connection, id, std::nullopt);
}

// Keeps the smallest key of each vehicle, since a walk from there covers every later change: notes
// for 12 May, 3 May and 20 May leave 3 May. A fill that moves needs both its old and its new place
// noted.
void TChangedFills::Note(qint64 vehicleId, const TLogKey& key) {
    const auto found = m_from.find(vehicleId);
    if (found == m_from.end())
        m_from.insert(vehicleId, key);
    else if (key < *found)
        *found = key;
}

// Call it after the fills themselves are written, since the walk reads them from the table. The
// notes are not cleared, so a second call walks the same stretch again. Vehicles share no
// segments, so the hash's order does not matter.
void TChangedFills::Resegment(const TLogConnection& connection) const {
    for (auto it = m_from.cbegin(); it != m_from.cend(); ++it)
        ResegmentFrom(connection, it.key(), it.value());
}

TFuelTotals ReadTotals(const TLogConnection& connection, qint64 vehicleId) {
    // The totals of the last segment already cover the fills up to it. A vehicle without segments
    // starts from empty totals and has all its fills walked.
    const std::optional<TKeptSegment> last = SegmentBefore(connection, vehicleId, std::nullopt);
    TFuelTotals totals = last ? last->Totals : TFuelTotals();
    // The fills after the last segment: those waiting for the next full fill.
    TSegmentWalk walk(last.has_value());
    VisitFillsAfter(connection, vehicleId, last, [&](const TFillUp& fillUp) {
        // Not listed here, because this loop sees only the fills after the last segment; the query
        // below finds the skipped ones of the whole log.
        if (!ReasonToSkip(fillUp).isEmpty())
            return;
        if (const std::optional<TConsumptionPoint> closed = walk.Feed(fillUp))
            AddSegment(totals, *closed); // only if the kept segments fell behind the fills
    });
    // The fills that no full fill has closed yet are added at reading time and never stored.
    AddWaiting(totals, walk.Open());
    // The condition repeats that of the partial index fillups_skipped, which lets SQLite use it.
    // It must also pick the same fills as ReasonToSkip, or the list and the sums would disagree.
    QSqlQuery skipped =
        connection.Run(QStringLiteral("SELECT ") + kWalkColumns +
                           QStringLiteral(" FROM fillups WHERE vehicle_id = ?"
                                          " AND (end_value < begin_value OR fuel_value < 0)"
                                          " ORDER BY date, begin_value, id"),
                       {vehicleId});
    while (skipped.next()) {
        const TFillUp fillUp = WalkedFillUpAt(skipped);
        totals.Skipped.append({fillUp.Id, fillUp.Date, ReasonToSkip(fillUp)});
    }
    return totals;
}

QList<TConsumptionPoint> ReadSeries(const TLogConnection& connection, qint64 vehicleId, int window,
                                    std::optional<int> most) {
    // SQLite takes a negative LIMIT as no limit, so -1 returns every segment.
    QSqlQuery query = connection.Run(QStringLiteral("SELECT ") + kSegmentColumns +
                                         QStringLiteral(" FROM segments WHERE vehicle_id = ?") +
                                         kSegmentOrder + QStringLiteral(" LIMIT ?"),
                                     {vehicleId, most.value_or(-1)});
    QList<TConsumptionPoint> points;
    while (query.next())
        AppendToSeries(points, SegmentAt(query).Point, window);
    return points;
}
