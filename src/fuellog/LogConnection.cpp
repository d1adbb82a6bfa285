#include "fuellog/LogConnection.h"

#include <QFileInfo>
#include <QSqlError>
#include <QStorageInfo>

#include <atomic>

namespace {

// SQLite's primary result codes that tell the user something specific.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteIoError = 10;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteNotADatabase = 26;

// Qt's SQLite driver turns SQLite's extended result codes on (unless told
// QSQLITE_NO_USE_EXTENDED_RESULT_CODES), so the native code of an error may be an extended
// one, such as 4874 (SQLITE_IOERR_SHMSIZE) for a -shm file that could not grow; its low byte
// is always the primary code.
int PrimaryCode(const QSqlError& error) {
    return error.nativeErrorCode().toInt() & 0xFF;
}

// Less room left than this on the log's disk means the disk is full for all it matters.
constexpr qint64 kFullDiskBytes = 1024 * 1024;

// Whether the disk holding `path` has (next to) no room left. SQLite reports a full disk as
// SQLITE_FULL only for the writes it makes itself to the database, its journal and its
// write-ahead log; growing the -shm file, truncating or syncing on a full disk show as some
// "disk I/O error", and the errno behind it is not passed through Qt. The disk's free room,
// looked at right after the failure, tells the case the user can do something about whichever
// file could not grow.
bool IsOnFullDisk(const QString& path) {
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    return disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < kFullDiskBytes;
}

// SQLite waits this long for another connection's write transaction before it reports the log
// busy: long enough for another window's or program's single change to end, short enough that
// the user-interface thread, where the log is used, never seems to hang.
constexpr int kBusyTimeoutMs = 100;

QString NewConnectionName() {
    static std::atomic<quint64> counter{0};
    return QStringLiteral("kdl-fuellog-%1").arg(++counter);
}

} // namespace

TLogConnection::TLogConnection(const QString& path)
    : m_path(path), m_name(NewConnectionName()),
      m_db(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name)) {
    m_db.setDatabaseName(path);
    // A second program (or window) writing at the same moment is waited for briefly; one that
    // holds the log longer gives TLogFault::InUse.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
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
    QSqlQuery query = Prepare(sql, fallback);
    Exec(query, values, fallback);
    return query;
}

QSqlQuery TLogConnection::Prepare(const QString& sql, TLogFault fallback) const {
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw ErrorOf(query.lastError(), fallback);
    return query;
}

void TLogConnection::Exec(QSqlQuery& query, std::initializer_list<QVariant> values,
                          TLogFault fallback) const {
    int position = 0;
    for (const QVariant& value : values)
        query.bindValue(position++, value);
    if (!query.exec())
        throw ErrorOf(query.lastError(), fallback);
}

QVariant TLogConnection::Value(const QString& sql, TLogFault fallback) const {
    QSqlQuery query = Run(sql, {}, fallback);
    return query.next() ? query.value(0) : QVariant();
}

EFuelLogError TLogConnection::ErrorOf(const QSqlError& error, TLogFault fallback) const {
    const QString said = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    switch (PrimaryCode(error)) {
    case kSqliteBusy:
        return {TLogFault::InUse, m_path, QStringLiteral("in use by another program")};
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
        if (IsOnFullDisk(m_path))
            return {TLogFault::WriteFailed, m_path, QStringLiteral("the disk is full")};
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
