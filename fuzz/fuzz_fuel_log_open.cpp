// The fuel log opened from any bytes as its SQLite file. Checks:
//  - opening either refuses with EFuelLogError, whose message names the file and says what
//    happened, or gives a log whose file SQLite's integrity check finds sound (a damaged
//    file is refused when it is opened, not when a page of it is read later);
//  - from an open log, the vehicles, every fill-up and each vehicle's, the totals and the
//    consumption series, and what the views read (the kept totals, the last fill-ups, the
//    chart, pages of rows) are had without any exception but EFuelLogError, and the totals
//    count each fill-up at most once;
// and nothing the sanitizers see. Each input is a file of its own: the journal and the
// write-ahead log of the one before are removed first.
#include "fuellog/FuelTotals.h"
#include "fuellog/TFuelLog.h"

#include "FuzzCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

namespace {

QString g_path;

void WriteLogFile(QByteArrayView bytes) {
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        QFile::remove(g_path + QLatin1String(suffix));
    QFile file(g_path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes.data(), bytes.size()) == bytes.size());
}

// SQLite's verdict on the file, through a connection of its own.
QString IntegrityCheck() {
    const QString name = QStringLiteral("fuzz-integrity");
    QString verdict;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(g_path);
        FUZZ_CHECK(db.open());
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next())
            verdict = query.value(0).toString();
        else
            verdict = QStringLiteral("(no answer)");
    }
    QSqlDatabase::removeDatabase(name);
    return verdict;
}

void CheckTotals(const QList<TFillUp>& fillUps) {
    const TFuelTotals totals = SumFillUps(fillUps);
    FUZZ_CHECK(totals.FillUps >= 0 && totals.WaitingPartials >= 0);
    FUZZ_CHECK(totals.FillUps + totals.Skipped.size() <= fillUps.size());
    for (const int window : {1, 3})
        FUZZ_CHECK(ConsumptionSeries(fillUps, window).size() <= fillUps.size());
}

// What the views read of a vehicle, from what the log keeps: never more fill-ups than it has.
void CheckViews(const TFuelLog& log, const QString& vehicle, qsizetype fillUps) {
    const TFuelTotals totals = log.Totals(vehicle);
    FUZZ_CHECK(totals.FillUps >= 0 && totals.FillUps + totals.Skipped.size() <= fillUps);
    FUZZ_CHECK(log.LastFillUps(vehicle, 7).size() <= std::min<qsizetype>(7, fillUps));
    FUZZ_CHECK(log.Chart(vehicle, 3).Points.size() <= fillUps);
    for (const TLogSortKey key : {TLogSortKey::Date, TLogSortKey::Note, TLogSortKey::FuelPer100}) {
        const QList<TLogRow> first = log.Rows(vehicle, {key, false}, nullptr, 2);
        if (!first.isEmpty())
            FUZZ_CHECK(log.Rows(vehicle, {key, false}, &first.last(), 2).size() <= fillUps);
    }
}

void ReadLog(const TFuelLog& log) {
    const QList<TFillUp> all = log.FillUps();
    CheckTotals(all);
    for (const QString& vehicle : log.Vehicles()) {
        const QList<TFillUp> own = log.FillUps(vehicle);
        CheckTotals(own);
        CheckViews(log, vehicle, own.size());
    }
}

std::unique_ptr<TFuelLog> OpenLog() {
    try {
        return std::make_unique<TFuelLog>(g_path);
    } catch (const EFuelLogError& error) {
        FUZZ_CHECK(error.MessageText().contains(g_path));
        FUZZ_CHECK(!error.Detail().isEmpty());
        return nullptr;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    // Qt sees only the program's name: the other arguments are libFuzzer's.
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    new QCoreApplication(qtArgc, qtArgv);
    static QTemporaryDir folder;
    g_path = QDir(folder.path()).filePath(QStringLiteral("kdlc.sqlite"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteLogFile(QByteArrayView(data, static_cast<qsizetype>(size)));
    const std::unique_ptr<TFuelLog> log = OpenLog();
    if (log == nullptr)
        return 0;
    const QString verdict = IntegrityCheck();
    if (verdict != u"ok")
        std::fprintf(stderr, "integrity check: %s\n", qPrintable(verdict));
    FUZZ_CHECK(verdict == u"ok");
    try {
        ReadLog(*log);
    } catch (const EFuelLogError& error) {
        FUZZ_CHECK(error.MessageText().contains(g_path));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "exception: %s\n", error.what());
        FUZZ_CHECK(false);
    }
    return 0;
}
