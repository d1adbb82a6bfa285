#include "fuellog/LogConnection.h"

#include <QSqlError>

#include <atomic>

namespace {

// SQLite's primary result codes that tell the user something specific.
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteIoError = 10;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteNotADatabase = 26;

QString NewConnectionName() {
    static std::atomic<quint64> counter{0};
    return QStringLiteral("kdl-fuellog-%1").arg(++counter);
}

} // namespace

TLogConnection::TLogConnection(const QString& path)
    : m_path(path), m_name(NewConnectionName()),
      m_db(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name)) {
    m_db.setDatabaseName(path);
    // A second program (or window) writing at the same moment is waited for, not failed.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (m_db.isValid() && m_db.open())
        return;
    // The destructor does not run for a constructor that throws.
    const EFuelLogError error =
        m_db.isValid() ? ErrorOf(m_db.lastError(), TLogFault::CannotOpen)
                       : EFuelLogError(TLogFault::CannotOpen, path,
                                       QStringLiteral("the SQLite driver of Qt is not installed"));
    Release();
    throw error;
}

TLogConnection::~TLogConnection() {
    Release();
}

void TLogConnection::Release() {
    m_db.close();
    // Qt removes a connection only once no handle to it is left.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

QSqlQuery TLogConnection::Run(const QString& sql, std::initializer_list<QVariant> values,
                              TLogFault fallback) const {
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw ErrorOf(query.lastError(), fallback);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw ErrorOf(query.lastError(), fallback);
    return query;
}

QVariant TLogConnection::Value(const QString& sql, TLogFault fallback) const {
    QSqlQuery query = Run(sql, {}, fallback);
    return query.next() ? query.value(0) : QVariant();
}

EFuelLogError TLogConnection::ErrorOf(const QSqlError& error, TLogFault fallback) const {
    const QString said = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    switch (error.nativeErrorCode().toInt()) {
    case kSqliteNotADatabase:
        return {TLogFault::NotADatabase, m_path, QStringLiteral("the file is not a fuel log")};
    case kSqliteCorrupt:
        return {TLogFault::Corrupt, m_path, QStringLiteral("the file is damaged (%1)").arg(said)};
    case kSqliteReadOnly:
        return {TLogFault::ReadOnly, m_path, QStringLiteral("the file may not be written")};
    case kSqliteFull:
        return {TLogFault::WriteFailed, m_path, QStringLiteral("the disk is full")};
    case kSqliteCantOpen:
        return {TLogFault::CannotOpen, m_path, QStringLiteral("the file cannot be opened")};
    case kSqliteIoError:
        return {TLogFault::WriteFailed, m_path,
                QStringLiteral("the file could not be read or written (%1)").arg(said)};
    default:
        return {fallback, m_path, said};
    }
}

TLogTransaction::TLogTransaction(const TLogConnection& connection) : m_connection(connection) {
    m_connection.Run(QStringLiteral("BEGIN IMMEDIATE"), {}, TLogFault::WriteFailed);
}

TLogTransaction::~TLogTransaction() {
    if (!m_open)
        return;
    // Rolling back cannot fail in a way that matters: SQLite undoes an unfinished
    // transaction on the next open in any case.
    try {
        m_connection.Run(QStringLiteral("ROLLBACK"), {}, TLogFault::WriteFailed);
    } catch (const EFuelLogError&) {
    }
}

void TLogTransaction::Commit() {
    m_connection.Run(QStringLiteral("COMMIT"), {}, TLogFault::WriteFailed);
    m_open = false;
}
