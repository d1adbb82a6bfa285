#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

class QSqlDatabase;
struct sqlite3;

// SQLite's full check of a log file, run on a thread of its own over a connection of its own
// while the log is in use. A large log is checked this way rather than before it is shown:
// the check reads every page, about a second for a million fill-ups, which the user would
// otherwise wait for at every start. Damage found is reported by the log from then on. The
// check starts a moment after the log opens, so that a short job (a page shown, an export)
// has the disk and a core to itself, and a log closed before then is not checked.
class TBackgroundCheck {
public:
    explicit TBackgroundCheck(QString path, std::chrono::milliseconds delay = kStartDelay);
    // Stops a check still running; it ends within a moment, as SQLite stops at its next step.
    ~TBackgroundCheck();
    TBackgroundCheck(const TBackgroundCheck&) = delete;
    TBackgroundCheck& operator=(const TBackgroundCheck&) = delete;

    // What the check found wrong ("row 17 missing from index ..."), once it has ended; nothing
    // while it runs, when it found the file intact, or when it could not run at all.
    std::optional<QString> Damage() const;
    // Waits for the check to end.
    void Wait();

    static constexpr std::chrono::milliseconds kStartDelay{2000};

private:
    void Run();
    // Marks the check as running on `db`'s connection; false when the log is closing already.
    bool Begin(const QSqlDatabase& db);
    void End();
    std::optional<QString> Check(const QSqlDatabase& db);

    QString m_path;
    mutable std::mutex m_mutex;
    std::chrono::milliseconds m_delay;
    std::condition_variable m_stop;  // notified when m_stopping is set
    bool m_stopping = false;         // guarded by m_mutex
    sqlite3* m_running = nullptr;    // the check's connection while it checks; m_mutex
    std::optional<QString> m_damage; // m_mutex
    std::thread m_thread;
};
