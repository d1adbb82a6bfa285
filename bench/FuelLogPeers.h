#pragma once

// The sqlite3 shell doing what the fuel log's jobs do for vehicle "car 1", the plain way a
// person who keeps the log by hand would: each as the arguments after the log file on the
// shell's command line. They read the log's own tables (LogSchema.cpp) and leave the kept
// segments alone.

#include <filesystem>
#include <string>
#include <vector>

// The Log page: the last seven fill-ups, newest first, by ORDER BY ... DESC LIMIT 7, and the
// totals by SUM over the vehicle's rows.
std::vector<std::string> PeerPage();
// "Record this tankful": the tankful bench_fuellog_job records, inserted, then the page.
std::vector<std::string> PeerRecord();
// The export, in the columns and order of the program's CSV, to `file`.
std::vector<std::string> PeerExport(const std::filesystem::path& file);
// The vehicle's statistics by month: fill-ups, distance, fuel and cost summed, the ratios
// between them and the average price, as CSV.
std::vector<std::string> PeerStats();
// The same for every vehicle together.
std::vector<std::string> PeerStatsAll();
