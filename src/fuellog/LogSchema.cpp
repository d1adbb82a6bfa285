#include "fuellog/LogSchema.h"

#include "fuellog/LogSegments.h"

#include <QStringList>

namespace {

// Each step's statements, run in order. Once released a step never changes: files in users'
// hands were built by it.
const QStringList kToVersion1 = {
    QStringLiteral("CREATE TABLE fillups ("
                   " id INTEGER PRIMARY KEY,"
                   " vehicle TEXT NOT NULL,"
                   " date TEXT NOT NULL,"
                   " begin_text TEXT NOT NULL, begin_value REAL NOT NULL,"
                   " end_text TEXT NOT NULL, end_value REAL NOT NULL,"
                   " fuel_text TEXT NOT NULL, fuel_value REAL NOT NULL,"
                   " price_text TEXT NOT NULL, price_value REAL NOT NULL,"
                   " total_text TEXT NOT NULL, total_value REAL NOT NULL,"
                   " partial INTEGER NOT NULL)"),
};

const QStringList kToVersion2 = {
    QStringLiteral("CREATE TABLE vehicles ("
                   " id INTEGER PRIMARY KEY,"
                   " name TEXT NOT NULL UNIQUE COLLATE NOCASE CHECK (name <> ''))"),
    // The vehicles in the order they first appear, so the first one stays first.
    QStringLiteral("INSERT INTO vehicles (name)"
                   " SELECT vehicle FROM fillups GROUP BY vehicle COLLATE NOCASE"
                   " ORDER BY MIN(id)"),
    QStringLiteral("CREATE TABLE fillups_2 ("
                   " id INTEGER PRIMARY KEY,"
                   " vehicle_id INTEGER NOT NULL REFERENCES vehicles (id),"
                   " date TEXT NOT NULL CHECK (date GLOB"
                   "  '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]'),"
                   " begin_text TEXT NOT NULL, begin_value REAL NOT NULL,"
                   " end_text TEXT NOT NULL, end_value REAL NOT NULL,"
                   " fuel_text TEXT NOT NULL, fuel_value REAL NOT NULL,"
                   " price_text TEXT NOT NULL, price_value REAL NOT NULL,"
                   " total_text TEXT NOT NULL, total_value REAL NOT NULL,"
                   " partial INTEGER NOT NULL CHECK (partial IN (0, 1)),"
                   " note TEXT NOT NULL DEFAULT '')"),
    QStringLiteral("INSERT INTO fillups_2"
                   " SELECT f.id, v.id, f.date, f.begin_text, f.begin_value,"
                   "  f.end_text, f.end_value, f.fuel_text, f.fuel_value,"
                   "  f.price_text, f.price_value, f.total_text, f.total_value,"
                   "  f.partial <> 0, ''"
                   " FROM fillups AS f JOIN vehicles AS v ON v.name = f.vehicle"),
    QStringLiteral("DROP TABLE fillups"),
    QStringLiteral("ALTER TABLE fillups_2 RENAME TO fillups"),
    QStringLiteral("CREATE INDEX fillups_by_vehicle ON fillups (vehicle_id, date, begin_value)"),
};

// Every fill-up recorded so far is taken as following the one before it.
const QStringList kToVersion3 = {
    QStringLiteral("ALTER TABLE fillups ADD COLUMN"
                   " missed INTEGER NOT NULL DEFAULT 0 CHECK (missed IN (0, 1))"),
};

// Codes of fuellog/units/Units.h; a CHECK would tie old programs to the codes they know.
const QStringList kToVersion5 = {
    QStringLiteral("ALTER TABLE vehicles ADD COLUMN distance_unit TEXT NOT NULL DEFAULT ''"),
    QStringLiteral("ALTER TABLE vehicles ADD COLUMN fuel_unit TEXT NOT NULL DEFAULT ''"),
    QStringLiteral("ALTER TABLE vehicles ADD COLUMN currency TEXT NOT NULL DEFAULT ''"),
};

// A step: its statements, then, for a step that derives data from the rows, the function
// that derives it, then the version it reaches.
struct TStep {
    const QStringList& (*Statements)();
    void (*Derive)(const TLogConnection&);
};

const TStep kSteps[kLogSchemaVersion] = {
    {[]() -> const QStringList& { return kToVersion1; }, nullptr},
    {[]() -> const QStringList& { return kToVersion2; }, nullptr},
    {[]() -> const QStringList& { return kToVersion3; }, nullptr},
    // Each vehicle's segments, walked once here from the fill-ups recorded so far.
    {&SegmentTables, &ResegmentAll},
    {[]() -> const QStringList& { return kToVersion5; }, nullptr},
};

} // namespace

int ReadSchemaVersion(const TLogConnection& connection) {
    return connection.Value(QStringLiteral("PRAGMA user_version")).toInt();
}

// Counts whatever the schema lists, so it is also true for a log of this program; the answer means
// something only when the version is 0.
bool HoldsForeignTables(const TLogConnection& connection) {
    return connection.Value(QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt() > 0;
}

void MigrateSchema(const TLogConnection& connection, int version) {
    for (int step = version; step < kLogSchemaVersion; ++step) {
        for (const QString& statement : kSteps[step].Statements())
            connection.Run(statement, {}, TLogFault::WriteFailed);
        if (kSteps[step].Derive != nullptr)
            kSteps[step].Derive(connection);
        // A constant the statement cannot bind; the version is always one of ours.
        connection.Run(QStringLiteral("PRAGMA user_version = %1").arg(step + 1), {},
                       TLogFault::WriteFailed);
    }
}
