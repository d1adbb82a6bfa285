/*
 * Keeps the log in an SQLite file through one connection, attached at construction when the file
 * exists and otherwise by the first change. A change opens a transaction on what Writable()
 * returns, writes, and commits last, so an exception on the way leaves nothing behind. Changes
 * that can alter the consumption segments also note the place of each fill-up they touch in a
 * TChangedFills, which recomputes the segments just before the commit. Reads of fill-ups all pass
 * through Visit, which finds nothing while there is no connection.
 */
#include "fuellog/TFuelLog.h"

#include "fuellog/BackgroundCheck.h"
#include "fuellog/FillUpRows.h"
#include "fuellog/LogOpening.h"
#include "fuellog/LogSegments.h"
#include "toolkit/files/PrivateFolders.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

namespace {

// Insert binds its values by position, so its list must keep the order of these columns.
const QString kInsertFillUp =
    QStringLiteral("INSERT INTO fillups (id, vehicle_id, date, begin_text, begin_value,"
                   " end_text, end_value, fuel_text, fuel_value, price_text, price_value,"
                   " total_text, total_value, partial, note, missed)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// The years an ISO 8601 date of four digits can hold.
bool IsStorableDate(const QDate& date) {
    // Qt gives an empty text for a year above 9999, so such a date would be stored as no date at
    // all.
    return date.isValid() && date.year() >= 1 && date.year() <= 9999;
}

} // namespace

TFuelLog::TFuelLog(const QString& path) : m_path(path) {
    if (QFileInfo::exists(path))
        Attach();
}

// Defined here because the header only declares TLogConnection and TBackgroundCheck, and their
// unique pointers need the whole types to delete them.
TFuelLog::~TFuelLog() = default;

// When opening raises, m_connection stays null and the next change tries again. Without a
// background check m_check stays null, which ThrowIfDamaged takes as nothing to report.
void TFuelLog::Attach() {
    m_connection = OpenLogFile(m_path);
    if (!IsCheckedAtOpening(m_path))
        m_check = std::make_unique<TBackgroundCheck>(m_path);
}

// Asked anew by each read and change, not once at opening, because the background check can find
// the damage while the log is already in use.
void TFuelLog::ThrowIfDamaged() const {
    if (!m_check)
        return;
    if (const std::optional<QString> damage = m_check->Damage())
        throw EFuelLogError(TLogFault::Corrupt, m_path,
                            QStringLiteral("the file is damaged (%1)").arg(*damage));
}

// Changes come through here before they touch m_connection, which is why the lines after a call
// may use that pointer without testing it. The folder has to be made before Attach, which makes
// the file in it, and is not looked at again once there is a connection.
const TLogConnection& TFuelLog::Writable() {
    if (!m_connection && m_createsFolder) {
        if (const TWriteResult made = CreatePrivateFolders(QFileInfo(m_path).absolutePath()); !made)
            throw EFuelLogError(TLogFault::CannotOpen, m_path,
                                QStringLiteral("its folder cannot be made: ") + made.Reason);
    }
    if (!m_connection)
        Attach();
    ThrowIfDamaged();
    return *m_connection;
}

QStringList TFuelLog::Vehicles() const {
    QStringList names;
    if (!m_connection)
        return names;
    ThrowIfDamaged();
    QSqlQuery query = m_connection->Run(QStringLiteral("SELECT name FROM vehicles ORDER BY id"));
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

QList<TFillUp> TFuelLog::FillUps() const {
    return Select(QStringLiteral("SELECT ") + kFillUpColumns + kFillUpsFrom + kLogOrder, {});
}

QList<TFillUp> TFuelLog::FillUps(const QString& vehicle) const {
    return Select(QStringLiteral("SELECT ") + kFillUpColumns + kFillUpsFrom +
                      QStringLiteral(" WHERE v.name = ?") + kLogOrder,
                  {vehicle});
}

QList<TFillUp> TFuelLog::Select(const QString& sql, std::initializer_list<QVariant> values) const {
    QList<TFillUp> fillUps;
    Visit(sql, values, [&](const TFillUp& fillUp) { fillUps.append(fillUp); });
    return fillUps;
}

void TFuelLog::Visit(const QString& sql, std::initializer_list<QVariant> values,
                     const std::function<void(const TFillUp&)>& visit) const {
    if (!m_connection)
        return;
    ThrowIfDamaged();
    QSqlQuery query = m_connection->Run(sql, values);
    while (query.next())
        visit(FillUpAt(query));
    // next() returns false at a failure as it does at the end, so without this test a read cut
    // short would pass for the whole log.
    if (query.lastError().isValid())
        throw m_connection->ErrorOf(query.lastError(), TLogFault::Corrupt);
}

qint64 TFuelLog::Add(const TFillUp& fillUp) {
    // Checked ahead of Writable(), so that a bad fill-up does not even make the file.
    CheckFillUp(fillUp);
    TLogTransaction transaction(Writable());
    TChangedFills changed;
    const qint64 id = Insert(fillUp, false, changed);
    changed.Resegment(*m_connection);
    transaction.Commit();
    return id;
}

QList<qint64> TFuelLog::AddAll(const QList<TFillUp>& fillUps) {
    for (const TFillUp& fillUp : fillUps)
        CheckFillUp(fillUp);
    QList<qint64> ids;
    AddBatches([&](const TAddBatch& add) { ids = add(fillUps); });
    return ids;
}

// The transaction stays open for as long as `produce` runs, and other writers are kept out
// meanwhile. `produce` may call the function it is given any number of times; the changed places
// of all batches gather in one TChangedFills, so the segments are recomputed once, at the end.
void TFuelLog::AddBatches(const std::function<void(const TAddBatch& add)>& produce) {
    TLogTransaction transaction(Writable());
    // Parsed once and each vehicle looked up once: a history of years is many rows of few
    // vehicles, and parsing the statements again for each row was most of its cost.
    QSqlQuery insert = m_connection->Prepare(kInsertFillUp, TLogFault::WriteFailed);
    QHash<QString, qint64> vehicleIds;
    TChangedFills changed;
    produce([&](const QList<TFillUp>& batch) {
        // The whole batch is checked before its first row is written. Rows of earlier batches are
        // already in the transaction, and go with it when this raises.
        for (const TFillUp& fillUp : batch)
            CheckFillUp(fillUp);
        QList<qint64> ids;
        ids.reserve(batch.size());
        for (const TFillUp& fillUp : batch) {
            auto vehicle = vehicleIds.constFind(fillUp.Vehicle);
            if (vehicle == vehicleIds.cend())
                vehicle = vehicleIds.insert(fillUp.Vehicle, VehicleId(fillUp.Vehicle));
            ids.append(Insert(insert, fillUp, *vehicle, false, changed));
        }
        return ids;
    });
    changed.Resegment(*m_connection);
    transaction.Commit();
}

// Asks for the old Id without testing that it is free; RestoreAll is the one that falls back to a
// new Id.
void TFuelLog::Restore(const TFillUp& fillUp) {
    CheckFillUp(fillUp);
    TLogTransaction transaction(Writable());
    TChangedFills changed;
    Insert(fillUp, true, changed);
    changed.Resegment(*m_connection);
    transaction.Commit();
}

void TFuelLog::AddVehicle(const QString& name) {
    TLogTransaction transaction(Writable());
    // Called for its effect of making the vehicle; the Id is not needed. With an empty name it
    // makes the default vehicle, and only when the log has none.
    VehicleId(name);
    transaction.Commit();
}

qint64 TFuelLog::Insert(const TFillUp& f, bool keepId, TChangedFills& changed) {
    QSqlQuery insert = m_connection->Prepare(kInsertFillUp, TLogFault::WriteFailed);
    return Insert(insert, f, VehicleId(f.Vehicle), keepId, changed);
}

qint64 TFuelLog::Insert(QSqlQuery& prepared, const TFillUp& f, qint64 vehicleId, bool keepId,
                        TChangedFills& changed) {
    // A null id leaves the numbering to SQLite, while `keepId` puts the fill-up back under the Id
    // it had.
    m_connection->Exec(prepared,
                       {keepId ? QVariant(f.Id) : QVariant(), vehicleId,
                        f.Date.toString(Qt::ISODate), NonNull(f.BeginOdometer.Text),
                        f.BeginOdometer.Value, NonNull(f.EndOdometer.Text), f.EndOdometer.Value,
                        NonNull(f.Fuel.Text), f.Fuel.Value, NonNull(f.PricePerUnit.Text),
                        f.PricePerUnit.Value, NonNull(f.Total.Text), f.Total.Value,
                        f.Partial ? 1 : 0, NonNull(f.Note), f.Missed ? 1 : 0},
                       TLogFault::WriteFailed);
    const qint64 id = prepared.lastInsertId().toLongLong();
    // Noted after the insert, because the Id is part of the place: it tells apart fill-ups of the
    // same date and beginning reading.
    changed.Note(vehicleId, {f.Date.toString(Qt::ISODate), f.BeginOdometer.Value, id});
    return id;
}

// The id of the vehicle `name`, made when missing; an empty name means the first vehicle,
// made under the default name when the log has none.
qint64 TFuelLog::VehicleId(const QString& name) {
    if (name.isEmpty()) {
        const std::optional<qint64> first = FirstVehicleId();
        return first ? *first : VehicleId(m_defaultVehicle);
    }
    if (const std::optional<qint64> existing = FindVehicle(name))
        return *existing;
    const qint64 id = m_connection
                          ->Run(QStringLiteral("INSERT INTO vehicles (name) VALUES (?)"), {name},
                                TLogFault::WriteFailed)
                          .lastInsertId()
                          .toLongLong();
    // Only a vehicle made here takes these units; one found above returned earlier and keeps its
    // own.
    WriteVehicleUnits(id, m_newVehicleUnits);
    return id;
}

// A new date takes the fill-up out of one place in the order and puts it in another, and the
// segments around both can change. Moving it from 2026-03-10 to 2026-04-02 therefore notes the
// March place before the update and the April one after it.
void TFuelLog::SetDate(qint64 id, const QDate& date) {
    if (!IsStorableDate(date))
        throw EFuelLogError(TLogFault::BadValue, m_path, QStringLiteral("the date is not valid"));
    TLogTransaction transaction(Writable());
    TChangedFills changed;
    // Read before the update, while the row still has its old date; it also raises for an unknown
    // `id`.
    const TLogPlace place = PlaceOf(id);
    changed.Note(place.VehicleId, place.Key);
    m_connection->Run(QStringLiteral("UPDATE fillups SET date = ? WHERE id = ?"),
                      {date.toString(Qt::ISODate), id}, TLogFault::WriteFailed);
    changed.Note(place.VehicleId, {date.toString(Qt::ISODate), place.Key.Begin, id});
    changed.Resegment(*m_connection);
    transaction.Commit();
}

// A note affects neither the order nor the segments, so nothing is noted or recomputed. As PlaceOf
// is not called, an unknown `id` shows by no row being updated.
void TFuelLog::SetNote(qint64 id, const QString& note) {
    TLogTransaction transaction(Writable());
    const QSqlQuery query =
        m_connection->Run(QStringLiteral("UPDATE fillups SET note = ? WHERE id = ?"),
                          {NonNull(note), id}, TLogFault::WriteFailed);
    CheckFound(query.numRowsAffected() == 1, id);
    transaction.Commit();
}

void TFuelLog::SetPartial(qint64 id, bool partial) {
    SetMark(QStringLiteral("UPDATE fillups SET partial = ? WHERE id = ?"), id, partial);
}

void TFuelLog::SetMissed(qint64 id, bool missed) {
    SetMark(QStringLiteral("UPDATE fillups SET missed = ? WHERE id = ?"), id, missed);
}

// A flag does not move the fill-up, so noting its one place is enough, unlike in SetDate. The
// recomputing must follow the update, to see the new flag.
void TFuelLog::SetMark(const QString& update, qint64 id, bool on) {
    TLogTransaction transaction(Writable());
    TChangedFills changed;
    const TLogPlace place = PlaceOf(id);
    changed.Note(place.VehicleId, place.Key);
    m_connection->Run(update, {on ? 1 : 0, id}, TLogFault::WriteFailed);
    changed.Resegment(*m_connection);
    transaction.Commit();
}

TFillUp TFuelLog::Remove(qint64 id) {
    // The list is never empty here: RemoveAll returns one fill-up for each id or raises.
    return RemoveAll({id}).constFirst();
}

QList<TFillUp> TFuelLog::RemoveAll(const QList<qint64>& ids) {
    return RemoveAll(ids, {});
}

QList<TFillUp> TFuelLog::RemoveAll(const QList<qint64>& ids, const QStringList& vehicles) {
    TLogTransaction transaction(Writable());
    TChangedFills changed;
    QList<TFillUp> removed;
    // An id given twice raises at its second turn, when its row is already gone, and the whole
    // removal is undone.
    for (const qint64 id : ids)
        removed.append(Delete(id, changed));
    // Runs after the deletions, since a vehicle goes only when no fill-up left in the table names
    // it. One that still has others stays, without an error.
    for (const QString& vehicle : vehicles)
        m_connection->Run(QStringLiteral("DELETE FROM vehicles WHERE name = ? AND id NOT IN"
                                         " (SELECT vehicle_id FROM fillups)"),
                          {vehicle}, TLogFault::WriteFailed);
    changed.Resegment(*m_connection);
    transaction.Commit();
    return removed;
}

// Notes the place and reads the whole row before deleting it, as neither could be had afterwards.
// The caller recomputes the segments and commits.
TFillUp TFuelLog::Delete(qint64 id, TChangedFills& changed) {
    const TLogPlace place = PlaceOf(id);
    changed.Note(place.VehicleId, place.Key);
    QSqlQuery query = m_connection->Run(QStringLiteral("SELECT ") + kFillUpColumns + kFillUpsFrom +
                                            QStringLiteral(" WHERE f.id = ?"),
                                        {id});
    CheckFound(query.next(), id);
    const TFillUp removed = FillUpAt(query);
    // Ends the SELECT, whose row is already copied, so that no open read stands on the table
    // during the delete.
    query.finish();
    m_connection->Run(QStringLiteral("DELETE FROM fillups WHERE id = ?"), {id},
                      TLogFault::WriteFailed);
    return removed;
}

void TFuelLog::RestoreAll(const QList<TFillUp>& fillUps) {
    for (const TFillUp& fillUp : fillUps)
        CheckFillUp(fillUp);
    TLogTransaction transaction(Writable());
    TChangedFills changed;
    RestoreFillUps(fillUps, changed);
    changed.Resegment(*m_connection);
    transaction.Commit();
}

void TFuelLog::RestoreFillUps(const QList<TFillUp>& fillUps, TChangedFills& changed) {
    // Those keeping their Id first, so that no new Id takes one that another still needs.
    QList<const TFillUp*> renumbered;
    // With Ids 5 and 7 to restore and 5 taken, giving 5 its new Id at once could use up 7. So 7
    // goes back first and 5 is numbered after it. HasId also sees the rows this loop has inserted,
    // so an Id repeated in the list gets a new one too.
    for (const TFillUp& fillUp : fillUps) {
        if (HasId(fillUp.Id))
            renumbered.append(&fillUp);
        else
            Insert(fillUp, true, changed);
    }
    // The pointers lead into `fillUps`, which must stay unchanged until this loop ends.
    for (const TFillUp* fillUp : renumbered)
        Insert(*fillUp, false, changed);
}

// Takes the place from the stored row, so it must be called before the change that moves or
// deletes the fill-up. It needs a connection, which callers get by opening their transaction
// first.
TFuelLog::TLogPlace TFuelLog::PlaceOf(qint64 id) const {
    QSqlQuery query = m_connection->Run(
        QStringLiteral("SELECT vehicle_id, date, begin_value FROM fillups WHERE id = ?"), {id});
    CheckFound(query.next(), id);
    return {query.value(0).toLongLong(),
            {query.value(1).toString(), query.value(2).toDouble(), id}};
}

bool TFuelLog::HasId(qint64 id) const {
    QSqlQuery query = m_connection->Run(QStringLiteral("SELECT 1 FROM fillups WHERE id = ?"), {id});
    return query.next();
}

// SQLite stores a NaN as NULL, and an infinity would swallow every sum it entered. Nothing else
// about the numbers is tested: negative values and an end reading below the beginning pass.
void TFuelLog::CheckFillUp(const TFillUp& fillUp) const {
    if (!IsStorableDate(fillUp.Date))
        throw EFuelLogError(TLogFault::BadValue, m_path,
                            QStringLiteral("a fill-up has no valid date"));
    for (const TLogNumber* number : {&fillUp.BeginOdometer, &fillUp.EndOdometer, &fillUp.Fuel,
                                     &fillUp.PricePerUnit, &fillUp.Total}) {
        if (!std::isfinite(number->Value))
            throw EFuelLogError(TLogFault::BadValue, m_path,
                                QStringLiteral("a fill-up holds a number out of range"));
    }
}

// Called before the commit, so an unknown Id leaves the log as it was.
void TFuelLog::CheckFound(bool found, qint64 id) const {
    if (!found)
        throw EFuelLogError(TLogFault::BadValue, m_path,
                            QStringLiteral("it holds no fill-up number %1").arg(id));
}
