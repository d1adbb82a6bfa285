#pragma once

#include "fuellog/import/ImportDates.h"

#include <QString>
#include <QStringList>

#include <optional>

// The options of one command of the fuel log's tool, read from its arguments.
struct TLogToolOptions {
    QString Command;
    QStringList Files;                   // the arguments that are no option
    QString Log;                         // --log, else empty
    QString Vehicle;                     // --vehicle
    QString Format;                      // --format, "ours" unless told
    QString Output;                      // -o
    bool Force = false;                  // --force
    bool DryRun = false;                 // --dry-run
    bool Csv = false;                    // --csv
    QString By;                          // --by: month or year, else empty
    QString From;                        // --from, an ISO date, else empty
    QString To;                          // --to
    QString Consumption;                 // --consumption: a form's storage code, else empty
    std::optional<TDateOrder> DateOrder; // --day-first, --month-first
    QString Error;                       // why the arguments cannot be used; empty when they can
};

TLogToolOptions ReadLogToolOptions(const QStringList& arguments);
