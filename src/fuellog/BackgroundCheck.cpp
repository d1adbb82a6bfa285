#include "fuellog/BackgroundCheck.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <cstring>

namespace {

QString NewConnectionName() {
    static std::atomic<quint64> counter{0};
    return QStringLiteral("kdl-fuellog-check-%1").arg(++counter);
}

// The SQLite handle behind Qt's connection, to interrupt it from another thread, which SQLite
// allows; Qt's driver links the same SQLite library as the program.
sqlite3* HandleOf(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// The check runs only when the processor has nothing else to do, so that the window using
// the log never waits for it.
void RunWhenIdle() {
#ifdef SCHED_IDLE
    const sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
#endif
}

} // namespace

TBackgroundCheck::TBackgroundCheck(QString path, std::chrono::milliseconds delay)
    : m_path(std::move(path)), m_delay(delay) {
    m_thread = std::thread([this] { Run(); });
}

TBackgroundCheck::~TBackgroundCheck() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        if (m_running != nullptr)
            sqlite3_interrupt(m_running);
    }
    m_stop.notify_all();
    Wait();
}

void TBackgroundCheck::Wait() {
    if (m_thread.joinable())
        m_thread.join();
}

std::optional<QString> TBackgroundCheck::Damage() const {
    const std::lock_guard lock(m_mutex);
    return m_damage;
}

// Qt's connection is made, used and dropped on this thread, as Qt SQL requires.
void TBackgroundCheck::Run() {
    RunWhenIdle();
    {
        std::unique_lock lock(m_mutex);
        if (m_stop.wait_for(lock, m_delay, [this] { return m_stopping; }))
            return;
    }
    const QString name = NewConnectionName();
    std::optional<QString> damage;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(m_path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.isValid() && db.open() && Begin(db))
            damage = Check(db);
        End();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    const std::lock_guard lock(m_mutex);
    m_damage = std::move(damage);
}

bool TBackgroundCheck::Begin(const QSqlDatabase& db) {
    const std::lock_guard lock(m_mutex);
    m_running = HandleOf(db);
    return !m_stopping;
}

void TBackgroundCheck::End() {
    const std::lock_guard lock(m_mutex);
    m_running = nullptr;
}

std::optional<QString> TBackgroundCheck::Check(const QSqlDatabase& db) {
    QSqlQuery check(db);
    if (check.exec(QStringLiteral("PRAGMA integrity_check(1)"))) {
        if (check.next() && check.value(0).toString() != u"ok")
            return check.value(0).toString();
        return std::nullopt;
    }
    // Stopped because the log is closing, or a file too damaged to be checked at all.
    if ((check.lastError().nativeErrorCode().toInt() & 0xFF) == SQLITE_CORRUPT)
        return check.lastError().databaseText();
    return std::nullopt;
}
