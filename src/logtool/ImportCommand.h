#pragma once

#include "fuellog/import/ImportDates.h"

#include <QString>

#include <optional>

class QTextStream;

// What the command line asks of an import.
struct TImportRequest {
    QString Vehicle; // for rows that name none; empty: the log's first vehicle
    bool DryRun = false;
    std::optional<TDateOrder> DateOrder; // --day-first / --month-first
    bool MakesLogFolder = false;         // the log's folder is made when missing
};

// Imports the file at `file` into the log at `log` after printing the preview: the kind of
// file, its columns, vehicles, the first rows as stored, how many rows are duplicates or of
// other kinds; refused rows go to `err` as "file:line: reason". The rows that can be read are
// added in one transaction (none in a dry run). Exit code 0 when every row was read (or
// skipped as a duplicate), 1 when rows were refused or nothing could be written, 2 when the
// order of day and month must be chosen.
int RunImport(const QString& file, const QString& log, const TImportRequest& request,
              QTextStream& out, QTextStream& err);
