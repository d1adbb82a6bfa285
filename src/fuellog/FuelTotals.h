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
// A partial fill buys less fuel than the distance before it used; the next full fill buys
// the rest. So the distance and fuel of partial fills are carried into the same vehicle's
// next full fill, and ratios count only what a full fill has settled: partial fills after a
// vehicle's last full fill wait for it. The sums may span several vehicles; a series is
// meant for one.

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
    TFuelSums Settled;       // up to the last full fill: what the ratios are taken from
    int WaitingPartials = 0; // partial fills after the last full fill
    QList<TSkippedFillUp> Skipped;
};

TFuelTotals SumFillUps(const QList<TFillUp>& fillUps);

// One point of the consumption over time: a full fill with the partial fills before it.
struct TConsumptionPoint {
    qint64 Id = 0; // the full fill's
    QDate Date;    // the full fill's
    int FillUps = 0;
    TFuelSums Sums;
    // Over this point and the window's points before it, their sums divided.
    TFuelSums Window;
};

// The consumption per full fill, in date order; `window` (at least 1) is how many points the
// moving average spans. Skipped fill-ups and waiting partial fills make no point.
QList<TConsumptionPoint> ConsumptionSeries(const QList<TFillUp>& fillUps, int window);
