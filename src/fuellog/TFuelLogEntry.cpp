// A fill-up entered with one odometer reading: its neighbours in the log, the check of the
// reading against them, and recording it chained between them.

#include "fuellog/TFuelLog.h"

#include "fuellog/LogConnection.h"
#include "fuellog/LogSegments.h"

#include <QSqlQuery>

// An empty name stands for the vehicle with the lowest Id. Without a connection even an empty name
// goes to FindVehicle, which answers none, so FirstVehicleId may use m_connection unchecked. The
// damage check is made here because that branch passes by FindVehicle, which makes it otherwise.
std::optional<qint64> TFuelLog::FindVehicleOrFirst(const QString& name) const {
    if (!name.isEmpty() || !m_connection)
        return FindVehicle(name);
    ThrowIfDamaged();
    return FirstVehicleId();
}

std::optional<qint64> TFuelLog::FirstVehicleId() const {
    const QVariant first =
        m_connection->Value(QStringLiteral("SELECT id FROM vehicles ORDER BY id LIMIT 1"));
    return first.isValid() ? std::optional(first.toLongLong()) : std::nullopt;
}

TDateNeighbours TFuelLog::Neighbours(const QString& vehicle, const QDate& date) const {
    const std::optional<qint64> vehicleId = FindVehicleOrFirst(vehicle);
    return vehicleId ? NeighboursOf(*vehicleId, date) : TDateNeighbours();
}

std::optional<TReadingConflict> TFuelLog::CheckReading(const QString& vehicle, const QDate& date,
                                                       double reading) const {
    return ReadingConflict(Neighbours(vehicle, date), reading);
}

// Each a step along fillups_by_vehicle (vehicle_id, date, begin_value, then the Id SQLite
// keeps in every index): one row read, whatever the log's size.
TDateNeighbours TFuelLog::NeighboursOf(qint64 vehicleId, const QDate& date) const {
    // A fill-up of the same date counts as before, so a second one on a day is chained behind that
    // day's last. With fills on 3 May beginning at 100 and 200 and one on 5 May at 300, asking for
    // 3 May gives 200 before and 300 after.
    return {FirstFillUp(QStringLiteral(" AND f.date <= ? ORDER BY f.date DESC,"
                                       " f.begin_value DESC, f.id DESC"),
                        vehicleId, date),
            FirstFillUp(QStringLiteral(" AND f.date > ? ORDER BY f.date, f.begin_value, f.id"),
                        vehicleId, date)};
}

std::optional<TFillUp> TFuelLog::FirstFillUp(const QString& where, qint64 vehicleId,
                                             const QDate& date) const {
    // `where` must hold just one placeholder, for the date, since the vehicle's Id is bound first
    // and the date second. ISO text compares in the order of the dates.
    const QList<TFillUp> found =
        Select(QStringLiteral("SELECT ") + kFillUpColumns + kFillUpsFrom +
                   QStringLiteral(" WHERE f.vehicle_id = ?") + where + QStringLiteral(" LIMIT 1"),
               {vehicleId, date.toString(Qt::ISODate)});
    return found.isEmpty() ? std::nullopt : std::optional(found.constFirst());
}

qint64 TFuelLog::AddReading(const TFillUp& fillUp) {
    CheckFillUp(fillUp);
    TLogTransaction transaction(Writable());
    // Read again inside the transaction: another window may have recorded a fill meanwhile.
    const qint64 vehicleId = VehicleId(fillUp.Vehicle);
    const TDateNeighbours neighbours = NeighboursOf(vehicleId, fillUp.Date);
    const TLogNumber& reading = fillUp.EndOdometer;
    if (const std::optional<TReadingConflict> conflict = ReadingConflict(neighbours, reading.Value))
        throw EFuelLogError(TLogFault::BadValue, m_path, ConflictDetail(*conflict, reading));
    TChangedFills changed;
    const qint64 id = Insert(ChainedToNeighbours(fillUp, neighbours), false, changed);
    if (neighbours.After && FollowsNewReading(*neighbours.After, reading.Value)) {
        const TFillUp& after = *neighbours.After;
        const QString date = after.Date.toString(Qt::ISODate);
        // begin_value is part of a fill-up's place in the order, so the place it leaves and the
        // one it takes are both noted. A next fill moved from 1000 to 1200 is noted at 1000 before
        // the update and at 1200 after it.
        changed.Note(vehicleId, {date, after.BeginOdometer.Value, after.Id});
        m_connection->Run(
            QStringLiteral("UPDATE fillups SET begin_text = ?, begin_value = ? WHERE id = ?"),
            {NonNull(reading.Text), reading.Value, after.Id}, TLogFault::WriteFailed);
        changed.Note(vehicleId, {date, reading.Value, after.Id});
    }
    // Runs once the new row and its moved neighbour are both written, and before the commit, so
    // that segments and fill-ups change together.
    changed.Resegment(*m_connection);
    transaction.Commit();
    return id;
}
