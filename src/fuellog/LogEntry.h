#pragma once

#include "fuellog/FillUp.h"

#include <QDate>

#include <optional>

// A fill-up entered as a fuel tracker asks for it: a date and one odometer reading, the one
// at the pump. The log keeps a beginning and an end for each fill; the beginning is the end
// reading of the vehicle's fill before it in the log's order (date, beginning reading, Id),
// so the new reading must fit between the fills either side of its date.

// The fill-ups either side of a date in one vehicle, in the log's order.
struct TDateNeighbours {
    std::optional<TFillUp> Before; // the last one dated on or before the date
    std::optional<TFillUp> After;  // the first one dated after it
};

// Why a reading does not fit on its date: the fill-up it runs into, and the side of that
// fill's end reading it must lie on. Structured, so the user interface words it.
struct TReadingConflict {
    enum class TSide {
        Above, // the reading must be above that of the fill before
        Below, // the reading must be below that of the fill after
    };
    TSide MustBe = TSide::Above;
    qint64 Id = 0;
    QDate Date;
    TLogNumber Reading; // the conflicting fill's end reading

    bool operator==(const TReadingConflict&) const = default;
};

// Nothing when `reading` lies above the end reading of the fill before and below that of the
// fill after; else the first of them it runs into.
std::optional<TReadingConflict> ReadingConflict(const TDateNeighbours& neighbours, double reading);

// `fillUp`, whose EndOdometer holds the reading, with the beginning its neighbours give: the
// end reading of the fill before, text and value. With none before it begins where it ends
// and is marked missed, since the distance its fuel covered is unknown.
TFillUp ChainedToNeighbours(TFillUp fillUp, const TDateNeighbours& neighbours);

// Whether the fill after a new reading was chained to the fill before it (it begins below the
// reading) and so must begin at the new reading instead, for the distances to stay chained.
bool FollowsNewReading(const TFillUp& after, double reading);

// The conflict in the log's own words, for the error a refused fill-up raises.
QString ConflictDetail(const TReadingConflict& conflict, const TLogNumber& reading);
