/*
 * Each SQL helper opens a short-lived SQLite connection, runs its statements and closes it again,
 * so nothing stays open between calls. SQL failures are reported as non-fatal test failures, and
 * the calling test goes on.
 */
#include "LogFiles.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// A connection of its own, removed when the call that made it ends.
class TRawConnection {
public:
    // The connection name is fixed, so two of these must not be alive at once.
    explicit TRawConnection(const QString& path)
        : m_db(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name())) {
        m_db.setDatabaseName(path);
        EXPECT_TRUE(m_db.open()) << m_db.lastError().text().toStdString();
    }
    ~TRawConnection() {
        m_db.close();
        // Qt wants no handle left on a connection when it is removed, so the member is emptied
        // first.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(Name());
    }
    QSqlQuery Run(const QString& sql) {
        QSqlQuery query(m_db);
        EXPECT_TRUE(query.exec(sql))
            << sql.toStdString() << ": " << query.lastError().text().toStdString();
        return query;
    }

private:
    static QString Name() { return QStringLiteral("test-raw"); }
    QSqlDatabase m_db;
};

} // namespace

void RunSql(const QString& path, const QStringList& statements) {
    TRawConnection connection(path);
    for (const QString& statement : statements)
        connection.Run(statement);
}

QVariant SqlValue(const QString& path, const QString& sql) {
    TRawConnection connection(path);
    // Declared after the connection, so it is destroyed before the connection closes.
    QSqlQuery query = connection.Run(sql);
    // A statement that returns no row gives an invalid QVariant.
    return query.next() ? query.value(0) : QVariant();
}

TFillUp MakeFillUp(const QString& date, double begin, double end, double fuel, double total,
                   bool partial) {
    TFillUp f;
    f.Date = QDate::fromString(date, Qt::ISODate);
    // QString::number keeps six significant digits by default, so longer values would get a text
    // that differs from them.
    f.BeginOdometer = {QString::number(begin), begin};
    f.EndOdometer = {QString::number(end), end};
    f.Fuel = {QString::number(fuel), fuel};
    f.PricePerUnit = {QStringLiteral("1"), 1};
    f.Total = {QString::number(total), total};
    f.Partial = partial;
    return f;
}
