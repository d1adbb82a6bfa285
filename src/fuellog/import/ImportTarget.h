#pragma once

#include "fuellog/FillUp.h"
#include "fuellog/import/DuplicateKeys.h"
#include "fuellog/import/ReadingChain.h"
#include "fuellog/import/VehicleIds.h"

#include <QList>
#include <QStringList>

#include <memory>

class TFuelLog;

// Of each fill-up of a log, only what an import compares with: its key for finding
// duplicates and its reading at the end, where a fill with one reading may begin. Some 70
// bytes a fill-up, where the fill-up itself takes some 500.
struct TLoggedFillUps {
    TVehicleIds Vehicles; // numbers the vehicles of the keys and readings
    TLoggedKeys Keys;
    TReadingList Readings; // in the log's order

    // Once for each fill-up, in the log's order; Keys.Sort() after the last.
    void Add(const TFillUp& fillUp);
};

// What an import compares with: the vehicles of the log, and what it keeps of the log's
// fill-ups, which a copy shares.
struct TImportTarget {
    TImportTarget();
    // The log of `vehicles` holding `fillUps`, in the log's order.
    TImportTarget(QStringList vehicles, const QList<TFillUp>& fillUps);

    QStringList Vehicles;
    std::shared_ptr<const TLoggedFillUps> Logged; // never null
};

// Reads the log's fill-ups one at a time, keeping only what the import compares with.
TImportTarget ImportTargetOf(const TFuelLog& log);
