/*
 * Builds the sqlite3 shell arguments for each fuel log job, as SQL text and dot commands. The
 * queries are put together from shared fragments: a SELECT list, then either kVehicleRows, which
 * limits it to "car 1", or a plain FROM over the whole table. The shell runs its arguments in
 * order, so the order within each returned vector matters.
 */
#include "FuelLogPeers.h"

namespace {

// Starts with a blank and its own FROM, so it can follow a SELECT list directly.
const char* const kVehicleRows =
    " FROM fillups WHERE vehicle_id = (SELECT id FROM vehicles WHERE name = 'car 1')";

std::string LastSeven() {
    return std::string("SELECT date, end_value - begin_value, fuel_text") + kVehicleRows +
           " ORDER BY date DESC, begin_value DESC, id DESC LIMIT 7;";
}

std::string Totals() {
    // Ratios are taken between sums, so long tankfuls weigh more: 480 on 40 and 240 on 10 give 720
    // / 50 = 14.4, not the mean of 12 and 24.
    return std::string("SELECT sum(end_value - begin_value), sum(fuel_value),"
                       " sum(end_value - begin_value) / sum(fuel_value),"
                       " 100 * sum(fuel_value) / sum(end_value - begin_value),"
                       " sum(total_value) / sum(end_value - begin_value)") +
           kVehicleRows + ";";
}

// The tankful of bench_fuellog_job's "record".
const char* const kInsertTankful =
    "PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL; BEGIN IMMEDIATE;"
    " INSERT INTO fillups (vehicle_id, date, begin_text, begin_value, end_text, end_value,"
    "  fuel_text, fuel_value, price_text, price_value, total_text, total_value, partial, note)"
    " VALUES ((SELECT id FROM vehicles WHERE name = 'car 1'), '2026-12-16', '1000', 1000,"
    "  '1500.5', 1500.5, '40.25', 40.25, '1.5', 1.5, '60.375', 60.375, 0, 'benchmark');"
    " COMMIT;";

const char* const kExportSelect =
    "SELECT v.name AS vehicle, f.date, f.begin_text AS begin_odometer,"
    " f.end_text AS end_odometer, f.fuel_text AS fuel, f.price_text AS price_per_unit,"
    " f.total_text AS total, CASE f.partial WHEN 1 THEN 'yes' ELSE 'no' END AS partial,"
    " CASE f.missed WHEN 1 THEN 'yes' ELSE 'no' END AS missed, f.note"
    " FROM fillups AS f JOIN vehicles AS v ON v.id = f.vehicle_id WHERE v.name = 'car 1'"
    " ORDER BY f.date, f.begin_value, f.id;";

} // namespace

std::vector<std::string> PeerPage() {
    return {LastSeven(), Totals()};
}

std::vector<std::string> PeerRecord() {
    // The insert commits first, so both queries after it already count the new tankful.
    return {kInsertTankful, LastSeven(), Totals()};
}

namespace {

// Has no FROM, so that one vehicle and all vehicles share the same columns. The first is the
// month: '2026-12-16' gives '2026-12', which GROUP BY 1 and ORDER BY 1 refer to.
const char* const kMonthSums = "SELECT substr(date, 1, 7), count(*), sum(end_value - begin_value),"
                               " sum(fuel_value), sum(total_value),"
                               " 100 * sum(fuel_value) / sum(end_value - begin_value),"
                               " sum(end_value - begin_value) / sum(fuel_value),"
                               " sum(total_value) / sum(end_value - begin_value),"
                               " sum(total_value) / sum(fuel_value)";

} // namespace

std::vector<std::string> PeerStats() {
    return {".mode csv", std::string(kMonthSums) + kVehicleRows + " GROUP BY 1 ORDER BY 1;"};
}

std::vector<std::string> PeerStatsAll() {
    return {".mode csv", std::string(kMonthSums) + " FROM fillups GROUP BY 1 ORDER BY 1;"};
}

std::vector<std::string> PeerExport(const std::filesystem::path& file) {
    // .once redirects only the next statement's output, so it has to stand right before the
    // SELECT; the header and CSV settings must be made by then.
    return {".headers on", ".mode csv", ".once '" + file.string() + "'", kExportSelect};
}
