#pragma once

#include "fuellog/FillUp.h"

#include <QList>
#include <QString>

#include <optional>

class TLogConnection;

// One vehicle's fill-ups a page at a time, in an order of the user's choosing: what a table
// of a long log reads as it is scrolled, never the whole log at once.

// What the rows are ordered by. Equal values keep the log's order (date, beginning odometer,
// Id) in either direction, as a stable sort of the log's rows would.
enum class TLogSortKey {
    Date,
    BeginOdometer,
    EndOdometer,
    Distance,
    Fuel,
    PricePerUnit,
    Total,
    Partial,
    Missed,
    Note,
    FuelPer100, // fills without a consumption before every value
};

struct TLogOrder {
    TLogSortKey Key = TLogSortKey::Date;
    bool Descending = false;
};

// A fill-up with the consumption of the segment it closes, when it is a full fill whose
// segment is known.
struct TLogRow {
    TFillUp FillUp;
    std::optional<double> FuelPer100;
};

// Up to `count` rows of the vehicle `vehicleId` in `order`, those after `after` (from the
// first without it).
QList<TLogRow> ReadLogRows(const TLogConnection& connection, qint64 vehicleId,
                           const TLogOrder& order, const TLogRow* after, int count);
