#pragma once

// Fuel logs for the benchmarks, made through the log itself, so they hold exactly what the
// program writes.

#include <QDate>

#include <filesystem>

// The date of the last of `size` generated fill-ups: every generated history ends on the same
// day, before any day a benchmark records a tankful on, as a user's history ends before today.
inline const QDate kLastGeneratedDate(2026, 11, 30);

// The date of fill-up `n` of `size`: one a day up to kLastGeneratedDate, or several a day in
// the longest histories, so that the first stays in the years a log holds (four digits).
QDate GeneratedDate(int n, int size);

// A log of `size` fill-ups dated by GeneratedDate, each one's odometer beyond the one before,
// dealt in turn to the vehicles "car 1" to "car <vehicles>"; every seventh is a partial fill.
// "car 1" exists even in an empty log. Recorded a batch at a time, so that a log of millions
// takes no more memory than one of thousands.
void MakeFuelLog(const std::filesystem::path& path, int size, int vehicles);
