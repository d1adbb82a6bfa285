#pragma once

// Importing a history from another fuel tracker as its user meets it: `kdlc-log import` of a
// file in LubeLogger's fuel-record columns, a whole process, beside the sqlite3 shell loading
// the same file with ".import" and turning it into the same rows with one INSERT ... SELECT.

#include "ProcessStart.h"

#include <filesystem>
#include <string>

// `rows` fill-ups of one vehicle, each dated the day after the generated log's fill-up of the
// same number (GeneratedDate), month first as an American server writes dates (the 13th and
// later tell the order), every seventh only topped up.
void WriteLubeLoggerFile(const std::filesystem::path& path, int rows);

struct TImportFigures {
    TSampleSeries Ours, Peer;
};

// `runs` imports of `file` into vehicle "car 1", each contender into a fresh copy of the log
// `base` in `scratch` every run, taking turns: ours with `kdlcLog`, the peer with `sqlite3`.
TImportFigures MeasureImports(const std::filesystem::path& kdlcLog, const std::string& sqlite3,
                              const std::filesystem::path& file, const std::filesystem::path& base,
                              const std::filesystem::path& scratch, int runs);
