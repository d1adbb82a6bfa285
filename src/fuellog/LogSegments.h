#pragma once

#include "fuellog/FillUpRows.h"
#include "fuellog/FuelTotals.h"

#include <QHash>
#include <QList>

#include <optional>

class TLogConnection;

// The segments of each vehicle's full-tank walk, kept in the log beside its fill-ups, each
// with the vehicle's running totals up to it in the order the walk adds them. The totals, the
// consumption of every full fill and the chart then cost what they show, whatever the size of
// the log, and come out exactly as a walk over every fill-up would: a change walks again only
// from the segment it falls in, which for a tankful recorded today is the last one.

// The statements that make the tables and indexes (a step of the log's layout).
const QStringList& SegmentTables();

// Walks every vehicle's fills again, replacing every kept segment.
void ResegmentAll(const TLogConnection& connection);

// The vehicles whose fills changed, each from the earliest place a change touched; walked
// again once, at the end of the change's transaction.
class TChangedFills {
public:
    void Note(qint64 vehicleId, const TLogKey& key);
    void Resegment(const TLogConnection& connection) const;

private:
    QHash<qint64, TLogKey> m_from;
};

// What the log keeps of one vehicle, read without visiting its fill-ups.
TFuelTotals ReadTotals(const TLogConnection& connection, qint64 vehicleId);
// The segments in order, the first `most` of them when given.
QList<TConsumptionPoint> ReadSeries(const TLogConnection& connection, qint64 vehicleId, int window,
                                    std::optional<int> most = std::nullopt);
