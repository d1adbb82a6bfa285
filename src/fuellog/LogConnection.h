#pragma once

#include "fuellog/FuelLogError.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <initializer_list>

// An empty text, never a null one, which SQLite would store as NULL in a column that takes
// none.
inline QString NonNull(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// One SQLite connection to a fuel log file, under a connection name no other open log
// shares, so two logs (or two windows on one log) never use each other's connection. Every
// statement is a constant text and every value is bound, never spliced into it. A failed
// statement raises EFuelLogError naming the file.
class TLogConnection {
public:
    // Opens (and, when it is missing, creates) the database at `path`.
    explicit TLogConnection(const QString& path);
    ~TLogConnection();
    TLogConnection(const TLogConnection&) = delete;
    TLogConnection& operator=(const TLogConnection&) = delete;

    const QString& Path() const { return m_path; }

    // Runs `sql` with `values` bound to its "?" in order; the query, positioned before its
    // first row. A failure raises the fault the error code shows, else `fallback`.
    QSqlQuery Run(const QString& sql, std::initializer_list<QVariant> values = {},
                  TLogFault fallback = TLogFault::CannotOpen) const;
    // `sql` parsed once, to be run with values again and again (Exec): what a batch of rows
    // of one kind costs to parse. A failure raises as Run does.
    QSqlQuery Prepare(const QString& sql, TLogFault fallback = TLogFault::CannotOpen) const;
    // Runs a prepared query with `values` bound to its "?" in order.
    void Exec(QSqlQuery& query, std::initializer_list<QVariant> values,
              TLogFault fallback = TLogFault::CannotOpen) const;
    // The first column of the first row of `sql`.
    QVariant Value(const QString& sql, TLogFault fallback = TLogFault::CannotOpen) const;

    // The error for SQLite's `error`, in this file's name: the fault its result code shows
    // (primary or extended), else `fallback`.
    EFuelLogError ErrorOf(const QSqlError& error, TLogFault fallback) const;

private:
    void Release();

    QString m_path;
    QString m_name;
    QSqlDatabase m_db;
};

// One write transaction: taken at once for writing, so that a writer meeting another's
// transaction waits for it briefly, then fails with TLogFault::InUse before anything is written
// rather than half-way; committed by Commit(), rolled back when left without it.
class TLogTransaction {
public:
    explicit TLogTransaction(const TLogConnection& connection);
    ~TLogTransaction();
    TLogTransaction(const TLogTransaction&) = delete;
    TLogTransaction& operator=(const TLogTransaction&) = delete;

    void Commit();

private:
    const TLogConnection& m_connection;
    bool m_open = true;
};
