#pragma once

#include <QString>

// What a column of an imported file may hold. A file has either one odometer reading per
// fill-up (Odometer) or, as the log keeps them, the readings at both ends.
enum class TImportField {
    Vehicle,
    Date,
    Odometer,
    BeginOdometer,
    EndOdometer,
    Fuel,
    PricePerUnit,
    Total,
    Partial, // yes: the tank was not filled up
    Full,    // yes: the tank was filled up (the opposite of Partial)
    Missed,  // yes: a fill before this one was not recorded
    Note,
    Tags, // kept in the note, as the log has no tags
};

inline constexpr int kImportFieldCount = int(TImportField::Tags) + 1;

// The field's name in messages and for the caller's choice of columns: "date", "odometer".
QString ImportFieldName(TImportField field);
