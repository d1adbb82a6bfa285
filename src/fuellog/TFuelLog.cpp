#include "fuellog/TFuelLog.h"

#include "fuellog/LogOpening.h"
#include "toolkit/files/PrivateFolders.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

namespace {

const QString kColumns = QStringLiteral(
    "f.id, v.name, f.date, f.begin_text, f.begin_value, f.end_text, f.end_value,"
    " f.fuel_text, f.fuel_value, f.price_text, f.price_value, f.total_text, f.total_value,"
    " f.partial, f.note, f.missed");
const QString kFrom =
    QStringLiteral(" FROM fillups AS f JOIN vehicles AS v ON v.id = f.vehicle_id");
const QString kOrder = QStringLiteral(" ORDER BY f.date, f.begin_value, f.id");
const QString kInsertFillUp =
    QStringLiteral("INSERT INTO fillups (id, vehicle_id, date, begin_text, begin_value,"
                   " end_text, end_value, fuel_text, fuel_value, price_text, price_value,"
                   " total_text, total_value, partial, note, missed)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

TLogNumber NumberAt(const QSqlQuery& query, int column) {
    return {query.value(column).toString(), query.value(column + 1).toDouble()};
}

TFillUp FillUpAt(const QSqlQuery& query) {
    TFillUp fillUp;
    fillUp.Id = query.value(0).toLongLong();
    fillUp.Vehicle = query.value(1).toString();
    fillUp.Date = QDate::fromString(query.value(2).toString(), Qt::ISODate);
    fillUp.BeginOdometer = NumberAt(query, 3);
    fillUp.EndOdometer = NumberAt(query, 5);
    fillUp.Fuel = NumberAt(query, 7);
    fillUp.PricePerUnit = NumberAt(query, 9);
    fillUp.Total = NumberAt(query, 11);
    fillUp.Partial = query.value(13).toInt() != 0;
    fillUp.Note = query.value(14).toString();
    fillUp.Missed = query.value(15).toInt() != 0;
    return fillUp;
}

// An empty text, never a null one, which SQLite would store as NULL.
QString NonNull(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// The years an ISO 8601 date of four digits can hold.
bool IsStorableDate(const QDate& date) {
    return date.isValid() && date.year() >= 1 && date.year() <= 9999;
}

} // namespace

TFuelLog::TFuelLog(const QString& path) : m_path(path) {
    if (QFileInfo::exists(path))
        Attach();
}

TFuelLog::~TFuelLog() = default;

void TFuelLog::Attach() {
    m_connection = OpenLogFile(m_path);
}

const TLogConnection& TFuelLog::Writable() {
    if (!m_connection && m_createsFolder) {
        if (const TWriteResult made = CreatePrivateFolders(QFileInfo(m_path).absolutePath()); !made)
            throw EFuelLogError(TLogFault::CannotOpen, m_path,
                                QStringLiteral("its folder cannot be made: ") + made.Reason);
    }
    if (!m_connection)
        Attach();
    return *m_connection;
}

QStringList TFuelLog::Vehicles() const {
    QStringList names;
    if (!m_connection)
        return names;
    QSqlQuery query = m_connection->Run(QStringLiteral("SELECT name FROM vehicles ORDER BY id"));
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

QList<TFillUp> TFuelLog::FillUps() const {
    return Select(QStringLiteral("SELECT ") + kColumns + kFrom + kOrder, {});
}

QList<TFillUp> TFuelLog::FillUps(const QString& vehicle) const {
    return Select(QStringLiteral("SELECT ") + kColumns + kFrom +
                      QStringLiteral(" WHERE v.name = ?") + kOrder,
                  {vehicle});
}

QList<TFillUp> TFuelLog::Select(const QString& sql, std::initializer_list<QVariant> values) const {
    QList<TFillUp> fillUps;
    if (!m_connection)
        return fillUps;
    QSqlQuery query = m_connection->Run(sql, values);
    while (query.next())
        fillUps.append(FillUpAt(query));
    if (query.lastError().isValid())
        throw m_connection->ErrorOf(query.lastError(), TLogFault::Corrupt);
    return fillUps;
}

qint64 TFuelLog::Add(const TFillUp& fillUp) {
    CheckFillUp(fillUp);
    TLogTransaction transaction(Writable());
    const qint64 id = Insert(fillUp, false);
    transaction.Commit();
    return id;
}

QList<qint64> TFuelLog::AddAll(const QList<TFillUp>& fillUps) {
    for (const TFillUp& fillUp : fillUps)
        CheckFillUp(fillUp);
    TLogTransaction transaction(Writable());
    // Parsed once and each vehicle looked up once: a history of years is many rows of few
    // vehicles, and parsing the statements again for each row was most of its cost.
    QSqlQuery insert = m_connection->Prepare(kInsertFillUp, TLogFault::WriteFailed);
    QHash<QString, qint64> vehicleIds;
    QList<qint64> ids;
    ids.reserve(fillUps.size());
    for (const TFillUp& fillUp : fillUps) {
        auto vehicle = vehicleIds.constFind(fillUp.Vehicle);
        if (vehicle == vehicleIds.cend())
            vehicle = vehicleIds.insert(fillUp.Vehicle, VehicleId(fillUp.Vehicle));
        ids.append(Insert(insert, fillUp, *vehicle, false));
    }
    transaction.Commit();
    return ids;
}

void TFuelLog::Restore(const TFillUp& fillUp) {
    CheckFillUp(fillUp);
    TLogTransaction transaction(Writable());
    Insert(fillUp, true);
    transaction.Commit();
}

void TFuelLog::AddVehicle(const QString& name) {
    TLogTransaction transaction(Writable());
    VehicleId(name);
    transaction.Commit();
}

qint64 TFuelLog::Insert(const TFillUp& f, bool keepId) {
    QSqlQuery insert = m_connection->Prepare(kInsertFillUp, TLogFault::WriteFailed);
    return Insert(insert, f, VehicleId(f.Vehicle), keepId);
}

qint64 TFuelLog::Insert(QSqlQuery& prepared, const TFillUp& f, qint64 vehicleId, bool keepId) {
    m_connection->Exec(prepared,
                       {keepId ? QVariant(f.Id) : QVariant(), vehicleId,
                        f.Date.toString(Qt::ISODate), NonNull(f.BeginOdometer.Text),
                        f.BeginOdometer.Value, NonNull(f.EndOdometer.Text), f.EndOdometer.Value,
                        NonNull(f.Fuel.Text), f.Fuel.Value, NonNull(f.PricePerUnit.Text),
                        f.PricePerUnit.Value, NonNull(f.Total.Text), f.Total.Value,
                        f.Partial ? 1 : 0, NonNull(f.Note), f.Missed ? 1 : 0},
                       TLogFault::WriteFailed);
    return prepared.lastInsertId().toLongLong();
}

// The id of the vehicle `name`, made when missing; an empty name means the first vehicle,
// made under the default name when the log has none.
qint64 TFuelLog::VehicleId(const QString& name) {
    if (name.isEmpty()) {
        const QVariant first =
            m_connection->Value(QStringLiteral("SELECT id FROM vehicles ORDER BY id LIMIT 1"));
        return first.isValid() ? first.toLongLong() : VehicleId(m_defaultVehicle);
    }
    m_connection->Run(QStringLiteral("INSERT OR IGNORE INTO vehicles (name) VALUES (?)"), {name},
                      TLogFault::WriteFailed);
    QSqlQuery query =
        m_connection->Run(QStringLiteral("SELECT id FROM vehicles WHERE name = ?"), {name});
    query.next();
    return query.value(0).toLongLong();
}

void TFuelLog::SetDate(qint64 id, const QDate& date) {
    if (!IsStorableDate(date))
        throw EFuelLogError(TLogFault::BadValue, m_path, QStringLiteral("the date is not valid"));
    TLogTransaction transaction(Writable());
    const QSqlQuery query =
        m_connection->Run(QStringLiteral("UPDATE fillups SET date = ? WHERE id = ?"),
                          {date.toString(Qt::ISODate), id}, TLogFault::WriteFailed);
    CheckFound(query.numRowsAffected() == 1, id);
    transaction.Commit();
}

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

void TFuelLog::SetMark(const QString& update, qint64 id, bool on) {
    TLogTransaction transaction(Writable());
    const QSqlQuery query = m_connection->Run(update, {on ? 1 : 0, id}, TLogFault::WriteFailed);
    CheckFound(query.numRowsAffected() == 1, id);
    transaction.Commit();
}

TFillUp TFuelLog::Remove(qint64 id) {
    return RemoveAll({id}).constFirst();
}

QList<TFillUp> TFuelLog::RemoveAll(const QList<qint64>& ids) {
    return RemoveAll(ids, {});
}

QList<TFillUp> TFuelLog::RemoveAll(const QList<qint64>& ids, const QStringList& vehicles) {
    TLogTransaction transaction(Writable());
    QList<TFillUp> removed;
    for (const qint64 id : ids)
        removed.append(Delete(id));
    for (const QString& vehicle : vehicles)
        m_connection->Run(QStringLiteral("DELETE FROM vehicles WHERE name = ? AND id NOT IN"
                                         " (SELECT vehicle_id FROM fillups)"),
                          {vehicle}, TLogFault::WriteFailed);
    transaction.Commit();
    return removed;
}

TFillUp TFuelLog::Delete(qint64 id) {
    QSqlQuery query = m_connection->Run(
        QStringLiteral("SELECT ") + kColumns + kFrom + QStringLiteral(" WHERE f.id = ?"), {id});
    CheckFound(query.next(), id);
    const TFillUp removed = FillUpAt(query);
    query.finish();
    m_connection->Run(QStringLiteral("DELETE FROM fillups WHERE id = ?"), {id},
                      TLogFault::WriteFailed);
    return removed;
}

void TFuelLog::RestoreAll(const QList<TFillUp>& fillUps) {
    for (const TFillUp& fillUp : fillUps)
        CheckFillUp(fillUp);
    TLogTransaction transaction(Writable());
    // Those keeping their Id first, so that no new Id takes one that another still needs.
    QList<const TFillUp*> renumbered;
    for (const TFillUp& fillUp : fillUps) {
        if (HasId(fillUp.Id))
            renumbered.append(&fillUp);
        else
            Insert(fillUp, true);
    }
    for (const TFillUp* fillUp : renumbered)
        Insert(*fillUp, false);
    transaction.Commit();
}

bool TFuelLog::HasId(qint64 id) const {
    QSqlQuery query = m_connection->Run(QStringLiteral("SELECT 1 FROM fillups WHERE id = ?"), {id});
    return query.next();
}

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

void TFuelLog::CheckFound(bool found, qint64 id) const {
    if (!found)
        throw EFuelLogError(TLogFault::BadValue, m_path,
                            QStringLiteral("it holds no fill-up number %1").arg(id));
}
