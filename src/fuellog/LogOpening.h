#pragma once

#include "fuellog/LogConnection.h"

#include <QString>

#include <memory>

// Opens the fuel log file at `path` for reading and writing, creating it when it is missing,
// and brings its layout up to date. Everything that makes a file unusable is found here,
// before anything is written to it: a folder that is missing or may not be written (SQLite
// keeps its journal beside the file), a file that is a folder, read-only, not a database,
// another program's database, damaged, or newer than this program. Damage is looked for in
// every page of a file of up to kCheckedAtOpeningBytes; a larger one is to be checked in the
// background (TBackgroundCheck), and only what SQLite meets while opening is found here.
std::unique_ptr<TLogConnection> OpenLogFile(const QString& path);

// About fifty thousand fill-ups, checked in a twentieth of a second.
constexpr qint64 kCheckedAtOpeningBytes = 16 * 1024 * 1024;

// Whether OpenLogFile checks every page of the file at `path`.
bool IsCheckedAtOpening(const QString& path);
