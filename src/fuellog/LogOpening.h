#pragma once

#include "fuellog/LogConnection.h"

#include <QString>

#include <memory>

// Opens the fuel log file at `path` for reading and writing, creating it when it is missing,
// and brings its layout up to date. Everything that makes a file unusable is found here,
// before anything is written to it: a folder that is missing or may not be written (SQLite
// keeps its journal beside the file), a file that is a folder, read-only, not a database,
// another program's database, damaged, or newer than this program.
std::unique_ptr<TLogConnection> OpenLogFile(const QString& path);
