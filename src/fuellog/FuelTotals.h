#pragma once

#include "fuellog/FillUp.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// Sums over fill-ups, as the program's explanation recommends: the total distance divided by
// the total fuel, never an average of each tankful's figures, which would weigh a short trip
// as much as a long one. Pure functions; the fill-ups may come in any order (they are taken
// by date, then beginning odometer, then Id).
//
// The full-tank method: a vehicle's fills fall into segments, each closed by a full fill and
// holding the fills after the full fill before it. Filling the tank up again buys what the
// segment used, so its consumption is all its fuel over all its distance (the sum of its
// fills' distances, each the ending odometer less the beginning). At the edges:
// - A partial fill buys less than the distance before it used; the next full fill buys the
//   rest. So it is carried into the segment of the same vehicle's next full fill, and partial
//   fills after the last full fill, a first fill that is partial among them, wait for it.
// - A fill marked missed (one before it was not recorded) makes the segment it belongs to
//   unknown, be it the full fill that closes it or a partial fill carried into it: its
//   distance, fuel and cost count in what was driven, filled and paid, never in a ratio.
// - A full fill at the reading of the vehicle's full fill before it (a segment of no distance:
//   a second fill at the same pump) closes nothing: its fuel is carried into the next segment
//   like a partial fill's, so no ratio is taken over no distance. The vehicle's first full
//   fill, with no full fill before it, closes its segment whatever its distance.
// - A fill whose ending odometer is below its beginning, or whose fuel is negative, is left out
//   of everything and reported, as if it were not in the log.
// Every ratio and moving average divides the sums of the known segments it spans. The sums
// may span several vehicles; a series is meant for one.

// Distance, fuel and cost summed, with the ratios between them; a ratio whose divisor is
// not above zero has no value.
struct TFuelSums {
    double Distance = 0;
    double Fuel = 0;
    double Cost = 0; // what was paid (the fill-ups' totals)

    std::optional<double> DistancePerFuel() const;
    std::optional<double> FuelPer100() const; // fuel per 100 distance units
    std::optional<double> CostPerDistance() const;

    TFuelSums& operator+=(const TFuelSums& other);
};

// A fill-up left out of every sum, with the reason, for the user to correct.
struct TSkippedFillUp {
    qint64 Id = 0;
    QDate Date;
    QString Reason; // "the ending odometer is below the beginning"
};

struct TFuelTotals {
    int FillUps = 0;         // those counted
    TFuelSums All;           // everything counted: what was driven, filled and paid
    TFuelSums Settled;       // the known segments: what the ratios are taken from
    int WaitingPartials = 0; // fills after the last segment closed, waiting for the next
    QList<TSkippedFillUp> Skipped;
};

TFuelTotals SumFillUps(const QList<TFillUp>& fillUps);

// One point of the consumption over time: a segment, at the full fill that closes it.
struct TConsumptionPoint {
    qint64 Id = 0; // the full fill's
    QDate Date;    // the full fill's
    int FillUps = 0;
    // False when a missed fill leaves the segment's consumption unknown: then Sums and Window
    // are empty, so no figure of this point has a value.
    bool Known = true;
    TFuelSums Sums;
    // Over this point and the known points before it, the window's number of them in all.
    TFuelSums Window;
};

// The consumption per segment, in date order; `window` (at least 1) is how many known points
// the moving average spans. Skipped fill-ups and waiting fills make no point.
QList<TConsumptionPoint> ConsumptionSeries(const QList<TFillUp>& fillUps, int window);

// The pieces the sums above are made of, for the log, which keeps each vehicle's segments and
// walks again only the fills after a change.

// Why a fill-up is left out of every sum, or an empty text when it is counted.
QString ReasonToSkip(const TFillUp& fillUp);

// One vehicle's counted fills, fed in order, closing segment after segment.
class TSegmentWalk {
public:
    // `afterFullFill`: the vehicle closed a segment before the first fill fed here.
    explicit TSegmentWalk(bool afterFullFill = false) : m_afterFullFill(afterFullFill) {}
    // Adds `fillUp` (one ReasonToSkip leaves counted) to the open segment; the segment, with
    // the closing fill's Id and date, when this fill closes it, else nothing.
    std::optional<TConsumptionPoint> Feed(const TFillUp& fillUp);
    // The fills fed since the last segment closed.
    const TConsumptionPoint& Open() const { return m_open; }

private:
    TConsumptionPoint m_open;
    bool m_afterFullFill;
};

// Counts one closed segment into `totals`, in the order the segments close.
void AddSegment(TFuelTotals& totals, const TConsumptionPoint& segment);
// Counts the fills left open after the last segment into `totals`, once, at the end.
void AddWaiting(TFuelTotals& totals, const TConsumptionPoint& open);
// Appends `segment`, the one after the last of `points`, with its moving average over
// `window` known points (at least 1); an unknown segment gets no figures.
void AppendToSeries(QList<TConsumptionPoint>& points, TConsumptionPoint segment, int window);
