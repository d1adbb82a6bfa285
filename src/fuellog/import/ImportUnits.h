#pragma once

#include "fuellog/import/HeaderNames.h"

#include <QString>

// The units a file names for a vehicle's numbers, as short names ("km", "mi"; "l", "gal",
// "kWh"); empty where the file does not say. The log keeps numbers as they were typed and
// knows no units yet, so nothing is converted: these only tell the user what was read.
struct TImportUnits {
    QString Distance;
    QString Fuel;

    bool operator==(const TImportUnits&) const = default;
};

// The unit a word names ("litres", "km", "miles"), into the matching member of `units`
// unless that already has one. Other words change nothing.
void AddUnitWord(const QString& word, TImportUnits& units);

// The units a column name holds: the words in its brackets ("Odo (km)") and the name itself
// when it is a unit ("gallons", "litres" as a column of fuel).
void AddHeaderUnits(const THeaderName& header, TImportUnits& units);

// `units` with what it lacks taken from `more`.
TImportUnits CompletedUnits(TImportUnits units, const TImportUnits& more);
