/*
 * Writes a fuel history as CSV and times its import by the log program and by the sqlite3 shell.
 * MeasureImports builds both command lines once, then gives each contender its own fresh copy of
 * the base log before every pair of runs, so no import sees the rows of an earlier one. The
 * samples are gathered per contender, and both copies are removed at the end.
 */
#include "HistoryImport.h"

#include "GeneratedFuelLog.h"

#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The same job in the shell: the file into a table of its own, then into the log's tables,
// each beginning reading taken from the fill-up before, as the import does.
std::vector<std::string> PeerCommands(const fs::path& file) {
    // The file goes into `staging` first, since the INSERT reads from it. The columns arrive as
    // text, so "+ 0" makes the numbers. LAG takes the reading of the row before; the first row has
    // none and falls back to its own, a distance of 0. The date '01/02/2026' is turned into
    // '2026-01-02', which sorts correctly as text.
    return {
        ".import --csv '" + file.string() + "' staging",
        "PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL; BEGIN IMMEDIATE;"
        " INSERT OR IGNORE INTO vehicles (name) VALUES ('car 1');"
        " INSERT INTO fillups (vehicle_id, date, begin_text, begin_value, end_text, end_value,"
        "  fuel_text, fuel_value, price_text, price_value, total_text, total_value, partial,"
        "  missed, note)"
        " SELECT (SELECT id FROM vehicles WHERE name = 'car 1'), d,"
        "  COALESCE(LAG(Odometer) OVER w, Odometer), COALESCE(LAG(Odometer) OVER w, Odometer) + 0,"
        "  Odometer, Odometer + 0, FuelConsumed, FuelConsumed + 0,"
        "  CAST(Cost / FuelConsumed AS TEXT), Cost / FuelConsumed, Cost, Cost + 0,"
        "  IsFillToFull = 'False', MissedFuelUp = 'True', Notes"
        " FROM (SELECT *, substr(Date, 7, 4) || '-' || substr(Date, 1, 2) || '-' ||"
        "  substr(Date, 4, 2) AS d FROM staging) WINDOW w AS (ORDER BY d, Odometer + 0);"
        " DROP TABLE staging; COMMIT;"};
}

// A copy of `base` at `target`, without what an earlier run's connection left beside it.
void FreshCopy(const fs::path& base, const fs::path& target) {
    // SQLite would take a leftover -wal file for the new copy's own and might apply its pages to
    // it.
    for (const char* suffix : {"-wal", "-shm"})
        fs::remove(target.string() + suffix);
    fs::copy_file(base, target, fs::copy_options::overwrite_existing);
}

} // namespace

void WriteLubeLoggerFile(const fs::path& path, int rows) {
    std::ofstream file(path, std::ios::binary);
    file << "Date,Odometer,FuelConsumed,Cost,FuelEconomy,IsFillToFull,MissedFuelUp,Notes,Tags\r\n";
    for (int n = 0; n < rows; ++n) {
        const QDate date = GeneratedDate(n, rows).addDays(1);
        // Row 2 gets the odometer 100900.5. FuelEconomy and Tags stay empty, but their commas keep
        // the columns in place.
        file << date.toString(QStringLiteral("MM/dd/yyyy")).toStdString() << ',' << 100000 + 450 * n
             << ".5,36.25,63.44,," << (n % 7 == 0 ? "False" : "True") << ",False,imported " << n
             << ",\r\n";
    }
}

TImportFigures MeasureImports(const fs::path& kdlcLog, const std::string& sqlite3,
                              const fs::path& file, const fs::path& base, const fs::path& scratch,
                              int runs) {
    const fs::path ours = scratch / "ours-import.sqlite";
    const fs::path peer = scratch / "peer-import.sqlite";
    const TLaunch oursImport{
        kdlcLog.string(),
        {"import", file.string(), "--log", ours.string(), "--vehicle", "car 1"},
        {}};
    TLaunch peerImport{sqlite3, {peer.string()}, {}};
    // Each command is an argument of its own after the database, because a dot command cannot
    // share one with SQL.
    for (const std::string& command : PeerCommands(file))
        peerImport.Arguments.push_back(command);
    TImportFigures figures;
    for (int run = 0; run < runs; ++run) {
        FreshCopy(base, ours);
        FreshCopy(base, peer);
        // Alternating who goes first keeps an effect of the order, such as a warmer file cache,
        // from favouring one side.
        const bool oursFirst = run % 2 == 0;
        if (oursFirst)
            figures.Ours.Samples.push_back(MeasureRunToEnd(oursImport));
        figures.Peer.Samples.push_back(MeasureRunToEnd(peerImport));
        if (!oursFirst)
            figures.Ours.Samples.push_back(MeasureRunToEnd(oursImport));
    }
    fs::remove(ours);
    fs::remove(peer);
    return figures;
}
