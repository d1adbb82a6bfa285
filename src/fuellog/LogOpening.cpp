#include "fuellog/LogOpening.h"

#include "fuellog/LogSchema.h"
#include "toolkit/files/TextFiles.h"

#include <QFileInfo>
#include <QSqlQuery>

namespace {

// The checks on the file system: permission bits bind here even for a privileged process,
// as everywhere else the program writes.
void CheckPlace(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        throw EFuelLogError(TLogFault::CannotOpen, path,
                            QStringLiteral("its folder does not exist"));
    if (file.exists() && !file.isFile())
        throw EFuelLogError(TLogFault::CannotOpen, path,
                            QStringLiteral("something other than a file stands in its place"));
    if (IsReadOnlyFile(folder.absoluteFilePath()))
        throw EFuelLogError(TLogFault::ReadOnly, path,
                            QStringLiteral("the folder may not be written"));
    if (file.exists() && IsReadOnlyFile(path))
        throw EFuelLogError(TLogFault::ReadOnly, path, QStringLiteral("the file is read-only"));
}

int CheckedVersion(const TLogConnection& connection) {
    const int version = ReadSchemaVersion(connection);
    if (version > kLogSchemaVersion)
        throw EFuelLogError(TLogFault::NewerVersion, connection.Path(),
                            QStringLiteral("it was written by a newer version of the program "
                                           "(layout %1; this version reads up to %2)")
                                .arg(version)
                                .arg(kLogSchemaVersion));
    // Layouts count up from 0, the empty file; a negative one names no step to migrate from.
    if (version < 0)
        throw EFuelLogError(TLogFault::Corrupt, connection.Path(),
                            QStringLiteral("the file is damaged (layout %1 is none the program "
                                           "has written)")
                                .arg(version));
    if (version == 0 && HoldsForeignTables(connection))
        throw EFuelLogError(TLogFault::NotADatabase, connection.Path(),
                            QStringLiteral("the file is a database of another program"));
    return version;
}

// A damaged page, a row that breaks its table's rules or an index that lost a row would
// otherwise only show, if at all, as wrong totals or as a failure in the middle of a change.
// SQLite's full check reads the whole file once: a few milliseconds for a person's log. A file
// SQLite cannot even check is damaged too (the connection reports that).
void CheckIntact(const TLogConnection& connection) {
    QSqlQuery check =
        connection.Run(QStringLiteral("PRAGMA integrity_check(1)"), {}, TLogFault::Corrupt);
    const QString verdict = check.next() ? check.value(0).toString() : QString();
    if (verdict != u"ok")
        throw EFuelLogError(TLogFault::Corrupt, connection.Path(),
                            QStringLiteral("the file is damaged (%1)").arg(verdict));
}

// Write-ahead logging keeps readers and the writer apart and makes a commit one append;
// a full sync at every commit keeps a recorded fill-up through a power cut, not only a crash.
void SetUp(const TLogConnection& connection) {
    connection.Run(QStringLiteral("PRAGMA journal_mode = WAL"), {}, TLogFault::WriteFailed);
    connection.Run(QStringLiteral("PRAGMA synchronous = FULL"));
    connection.Run(QStringLiteral("PRAGMA foreign_keys = ON"));
}

void BringUpToDate(const TLogConnection& connection) {
    TLogTransaction transaction(connection);
    // Read again under the write lock: another process may have migrated meanwhile.
    const int version = CheckedVersion(connection);
    if (version == kLogSchemaVersion)
        return;
    MigrateSchema(connection, version);
    transaction.Commit();
}

} // namespace

std::unique_ptr<TLogConnection> OpenLogFile(const QString& path) {
    CheckPlace(path);
    auto connection = std::make_unique<TLogConnection>(path);
    const int version = CheckedVersion(*connection);
    // A file not made yet has nothing to check, and looking must not make it.
    if (QFileInfo(path).size() > 0 && IsCheckedAtOpening(path))
        CheckIntact(*connection);
    SetUp(*connection);
    if (version < kLogSchemaVersion)
        BringUpToDate(*connection);
    return connection;
}

bool IsCheckedAtOpening(const QString& path) {
    return QFileInfo(path).size() <= kCheckedAtOpeningBytes;
}
