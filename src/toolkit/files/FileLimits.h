#pragma once

#include "toolkit/files/TextFiles.h"

// The most each reader of the program takes in (ReadFileBounded). Every limit lies far above
// what a real file of its kind holds, and far below what would exhaust the memory of the
// machine, so that a wrong file (a disk image, a video) is refused at once instead of read
// whole. The README lists them for users.

inline constexpr qint64 kMebibyte = qint64{1} << 20;

// A language file, read by the program's store and by kdlc-lng. The shipped files hold
// some 6 kB; the benchmarks start the program with one of 200 MB.
inline constexpr TReadLimit kLanguageFileLimit{256 * kMebibyte, "language"};

// A PO or XLIFF file that kdlc-lng imports, or takes the earlier texts from: every text of
// the program in either format is well below a megabyte.
inline constexpr TReadLimit kExchangeFileLimit{64 * kMebibyte, "PO or XLIFF"};

// A CSV file of fill-ups to import: a fleet's million fill-ups hold some 70 MB.
inline constexpr TReadLimit kCsvFileLimit{256 * kMebibyte, "CSV"};

// The settings file, which holds a few lines.
inline constexpr TReadLimit kSettingsFileLimit{16 * kMebibyte, "settings"};
