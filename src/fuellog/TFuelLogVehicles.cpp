// The log's vehicles: renamed, deleted with their fill-ups, and taken back.

#include "fuellog/TFuelLog.h"

#include "fuellog/LogConnection.h"
#include "fuellog/LogSegments.h"
#include "fuellog/units/Currency.h"

#include <QSqlQuery>

// FindVehicle for callers that cannot go on without the vehicle: a missing one raises BadValue
// instead of giving none.
qint64 TFuelLog::ExistingVehicle(const QString& name) const {
    const std::optional<qint64> id = FindVehicle(name);
    if (!id)
        throw EFuelLogError(TLogFault::BadValue, m_path,
                            QStringLiteral("it holds no vehicle named %1").arg(name));
    return *id;
}

namespace {

// A unit read from the log: its own when the code is one this version knows, else the one
// new vehicles take (never chosen, or written by a later version).
template <typename TUnit>
TUnit StoredUnit(const QVariant& code, std::optional<TUnit> (*fromCode)(const QString&),
                 TUnit fallback) {
    return fromCode(code.toString()).value_or(fallback);
}

} // namespace

// A name the log does not hold, or a log without a connection, gives the units of new vehicles.
// For a known vehicle each of the three falls back by itself, so an unreadable fuel code leaves
// its distance unit and currency as stored.
TVehicleUnits TFuelLog::VehicleUnits(const QString& vehicle) const {
    const std::optional<qint64> id = FindVehicle(vehicle);
    if (!id)
        return m_newVehicleUnits;
    QSqlQuery query = m_connection->Run(
        QStringLiteral("SELECT distance_unit, fuel_unit, currency FROM vehicles WHERE id = ?"),
        {*id});
    query.next();
    TVehicleUnits units;
    units.Distance = StoredUnit(query.value(0), &DistanceUnitFromCode, m_newVehicleUnits.Distance);
    units.Fuel = StoredUnit(query.value(1), &FuelUnitFromCode, m_newVehicleUnits.Fuel);
    const QString currency = query.value(2).toString();
    units.Currency = IsCurrencyCode(currency) ? currency : m_newVehicleUnits.Currency;
    return units;
}

void TFuelLog::SetVehicleUnits(const QString& vehicle, const TVehicleUnits& units) {
    // An empty currency passes and is stored as such; another must be a currency code. Checked
    // before the transaction opens, so a refused code starts no write.
    if (!units.Currency.isEmpty() && !IsCurrencyCode(units.Currency))
        throw EFuelLogError(TLogFault::BadValue, m_path,
                            QStringLiteral("%1 is not a currency code").arg(units.Currency));
    TLogTransaction transaction(Writable());
    WriteVehicleUnits(ExistingVehicle(vehicle), units);
    transaction.Commit();
}

// Opens no transaction of its own: SetVehicleUnits and RestoreVehicle call it inside theirs, with
// the Id of a row that exists by then.
void TFuelLog::WriteVehicleUnits(qint64 vehicleId, const TVehicleUnits& units) {
    m_connection->Run(
        QStringLiteral("UPDATE vehicles SET distance_unit = ?, fuel_unit = ?,"
                       " currency = ? WHERE id = ?"),
        {StorageCode(units.Distance), StorageCode(units.Fuel), NonNull(units.Currency), vehicleId},
        TLogFault::WriteFailed);
}

// The totals list skipped fill-ups apart from those they count, so both are added: 10 counted and
// 2 skipped make 12.
int TFuelLog::FillUpCount(const QString& vehicle) const {
    const TFuelTotals totals = Totals(vehicle);
    return totals.FillUps + int(totals.Skipped.size());
}

// Only the vehicle's row changes, as fill-ups refer to it by vehicle_id. The new name is trimmed
// first, so one of nothing but spaces is refused as empty.
void TFuelLog::RenameVehicle(const QString& from, const QString& to) {
    const QString name = to.trimmed();
    if (name.isEmpty())
        throw EFuelLogError(TLogFault::BadValue, m_path, QStringLiteral("a vehicle needs a name"));
    TLogTransaction transaction(Writable());
    const qint64 id = ExistingVehicle(from);
    const std::optional<qint64> named = FindVehicle(name);
    // Finding the vehicle itself under the new name is no clash, so renaming it to the name it has
    // goes through; only another Id is refused.
    if (named && *named != id)
        throw EFuelLogError(TLogFault::BadValue, m_path,
                            QStringLiteral("it holds a vehicle named %1 already").arg(name));
    m_connection->Run(QStringLiteral("UPDATE vehicles SET name = ? WHERE id = ?"), {name, id},
                      TLogFault::WriteFailed);
    transaction.Commit();
}

// Reads all that RestoreVehicle needs before deleting anything, within one transaction, so what is
// returned matches what was deleted.
TRemovedVehicle TFuelLog::RemoveVehicle(const QString& name) {
    TLogTransaction transaction(Writable());
    TRemovedVehicle removed;
    removed.Id = ExistingVehicle(name);
    QSqlQuery named =
        m_connection->Run(QStringLiteral("SELECT name FROM vehicles WHERE id = ?"), {removed.Id});
    named.next();
    removed.Name = named.value(0).toString();
    // The SELECT is still active after its one row; finishing it lets go of the vehicles table
    // before rows are deleted from it.
    named.finish();
    removed.Units = VehicleUnits(removed.Name);
    removed.FillUps = FillUps(removed.Name);
    // The rows that carry the vehicle's Id go before the vehicle itself, so none is left pointing
    // at a missing row. A table name cannot be bound as a parameter, hence the arg().
    for (const QString& table :
         {QStringLiteral("segments"), QStringLiteral("segment_months"), QStringLiteral("fillups")})
        m_connection->Run(QStringLiteral("DELETE FROM %1 WHERE vehicle_id = ?").arg(table),
                          {removed.Id}, TLogFault::WriteFailed);
    m_connection->Run(QStringLiteral("DELETE FROM vehicles WHERE id = ?"), {removed.Id},
                      TLogFault::WriteFailed);
    transaction.Commit();
    return removed;
}

// Takes what RemoveVehicle returned. Every fill-up is checked before the transaction opens, so one
// bad entry stops the whole restore before a write.
void TFuelLog::RestoreVehicle(const TRemovedVehicle& vehicle) {
    for (const TFillUp& fillUp : vehicle.FillUps)
        CheckFillUp(fillUp);
    TLogTransaction transaction(Writable());
    if (FindVehicle(vehicle.Name))
        throw EFuelLogError(
            TLogFault::BadValue, m_path,
            QStringLiteral("it holds a vehicle named %1 made meanwhile").arg(vehicle.Name));
    // Its own Id when no vehicle took it meanwhile, so that it keeps its place among them.
    const bool idFree =
        !m_connection->Run(QStringLiteral("SELECT 1 FROM vehicles WHERE id = ?"), {vehicle.Id})
             .next();
    // A NULL Id makes SQLite choose one. If the vehicle was 3 and another has taken 3, it comes
    // back under a new number, which is why the units below are written to the Id read back from
    // the insert and not to vehicle.Id.
    const qint64 id = m_connection
                          ->Run(QStringLiteral("INSERT INTO vehicles (id, name) VALUES (?, ?)"),
                                {idFree ? QVariant(vehicle.Id) : QVariant(), vehicle.Name},
                                TLogFault::WriteFailed)
                          .lastInsertId()
                          .toLongLong();
    WriteVehicleUnits(id, vehicle.Units);
    TChangedFills changed;
    RestoreFillUps(vehicle.FillUps, changed);
    // The fill-ups noted while they were put back are resegmented in one go, before the commit,
    // since RemoveVehicle deleted the segments too and did not keep them.
    changed.Resegment(*m_connection);
    transaction.Commit();
}
