#pragma once

// A fuel log that another program holds: a plain SQLite connection of its own inside an open
// write transaction, as a `sqlite3` shell left in "BEGIN EXCLUSIVE" or another program's
// unfinished change holds it. Lets go on Release or at the end of its life.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QUuid>

class THeldLog {
public:
    explicit THeldLog(const QString& path) : m_name(QUuid::createUuid().toString()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        // Never waits itself: the log must be free when the test takes it.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        m_held = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    ~THeldLog() {
        Release();
        QSqlDatabase::removeDatabase(m_name);
    }
    THeldLog(const THeldLog&) = delete;
    THeldLog& operator=(const THeldLog&) = delete;

    bool Held() const { return m_held; }

    void Release() {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (m_held)
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        m_held = false;
        db.close();
    }

private:
    QString m_name;
    bool m_held = false;
};
