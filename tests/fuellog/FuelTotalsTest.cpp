/*
 * Checks the sums and consumption figures worked out from lists of fill-ups, against numbers small
 * enough to do by hand. Two tables feed SumFillUps: one for totals and ratios in general, one for
 * the segments between full fills, which also goes through ConsumptionSeries. In both, All is what
 * was driven, filled and paid, while the ratios come from Settled, which leaves out fills still
 * waiting for a full one and segments with a missed fill. No database is involved; the fill-ups
 * are built in memory by the helpers Full, Partial, Of and Missed.
 */
#include "fuellog/FuelTotals.h"
#include "LogFiles.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace {

using TableRows::PrintTo;

// The readings at begin and end give the distance, and total is the whole price paid, not the
// price per unit.
TFillUp Full(const char* date, double begin, double end, double fuel, double total) {
    return MakeFillUp(QString::fromLatin1(date), begin, end, fuel, total);
}

TFillUp Partial(const char* date, double begin, double end, double fuel, double total) {
    return MakeFillUp(QString::fromLatin1(date), begin, end, fuel, total, true);
}

// Takes the fill-up by value, so the caller's is left alone and calls can be nested inside a list.
TFillUp Of(const char* vehicle, TFillUp fillUp) {
    fillUp.Vehicle = QString::fromLatin1(vehicle);
    return fillUp;
}

// Stands for a ratio that must be absent, which is not the same as 0: without distance, distance
// per fuel is 0, but fuel per 100 would divide by zero and has no value.
const std::optional<double> kNone;

// The van's partial fill waits for the van's next full fill, not the car's.
const QList<TFillUp> kVanThenCar = {Of("Van", Partial("2026-01-05", 0, 100, 10, 20)),
                                    Of("Car", Full("2026-01-09", 0, 200, 10, 20))};

struct TotalsCase {
    const char* name;
    QList<TFillUp> fillUps;
    // Skipped fill-ups add nothing here, waiting ones do. With 500 driven to a full fill and 100
    // more to a partial one, distance is 600, yet the ratios divide over the 500 alone.
    double distance, fuel, cost;                                        // of everything counted
    std::optional<double> distancePerFuel, fuelPer100, costPerDistance; // of what is settled
    // A waiting fill-up is counted as well, a skipped one is not: one full fill and one partial
    // after it give 2, 1, 0.
    int counted, waiting, skipped;
};

// Copies kVanThenCar while it is built, so that list has to stay above it: objects in one source
// file are initialized in the order they are defined.
const TotalsCase kTotalsCases[] = {
    {"no fill-ups", {}, 0, 0, 0, kNone, kNone, kNone, 0, 0, 0},
    {"a single fill-up",
     {Full("2026-01-05", 100, 600, 40, 60)},
     500,
     40,
     60,
     12.5,
     8,
     0.12,
     1,
     0,
     0},
    // 10 and 5 per 100 over 100 and 400 units: 6 in all, not the 7.5 their mean would say.
    {"totals divided, not averages of averages",
     {Full("2026-01-05", 0, 100, 10, 15), Full("2026-02-05", 100, 500, 20, 30)},
     500,
     30,
     45,
     500.0 / 30,
     6,
     0.09,
     2,
     0,
     0},
    {"dates out of order",
     {Full("2026-02-05", 100, 500, 20, 30), Full("2026-01-05", 0, 100, 10, 15)},
     500,
     30,
     45,
     500.0 / 30,
     6,
     0.09,
     2,
     0,
     0},
    {"a partial fill settled by the next full fill",
     {Partial("2026-01-05", 0, 200, 10, 20), Full("2026-01-20", 200, 400, 30, 60)},
     400,
     40,
     80,
     10,
     10,
     0.2,
     2,
     0,
     0},
    // The last partial fill's distance is driven, but its fuel is not all bought yet.
    {"a partial fill after the last full fill waits",
     {Full("2026-01-05", 0, 500, 40, 80), Partial("2026-01-20", 500, 600, 5, 10)},
     600,
     45,
     90,
     12.5,
     8,
     0.16,
     2,
     1,
     0},
    {"a partial fill of another vehicle waits", kVanThenCar, 300, 20, 40, 20, 5, 0.1, 2, 1, 0},
    {"the same vehicle in other letters settles it after another's fill",
     kVanThenCar + QList<TFillUp>{Of("VAN", Full("2026-01-12", 100, 300, 10, 20))}, 500, 30, 60,
     500.0 / 30, 6, 0.12, 3, 0, 0},
    {"only partial fills",
     {Partial("2026-01-05", 0, 200, 10, 20), Partial("2026-01-09", 200, 300, 5, 10)},
     300,
     15,
     30,
     kNone,
     kNone,
     kNone,
     2,
     2,
     0},
    {"a negative distance is reported and left out",
     {Full("2026-01-05", 0, 500, 40, 80), Full("2026-01-09", 900, 800, 10, 20)},
     500,
     40,
     80,
     12.5,
     8,
     0.16,
     1,
     0,
     1},
    {"no distance gives no consumption",
     {Full("2026-01-05", 700, 700, 10, 20)},
     0,
     10,
     20,
     0,
     kNone,
     kNone,
     1,
     0,
     0},
};

class FuelTotals : public testing::TestWithParam<TotalsCase> {};

void ExpectRatio(std::optional<double> actual, std::optional<double> expected, const char* what) {
    // Stops this helper when only one side has a value, so the line below never reads an empty
    // optional. It does not stop the calling test, which goes on to its next check.
    ASSERT_EQ(actual.has_value(), expected.has_value()) << what;
    if (expected) {
        // Ratios such as 500.0 / 30 have no exact binary value, hence a tolerance.
        EXPECT_NEAR(*actual, *expected, 1e-9) << what;
    }
}

TEST_P(FuelTotals, SumsAndRatios) {
    const TotalsCase& row = GetParam();
    const TFuelTotals totals = SumFillUps(row.fillUps);
    EXPECT_DOUBLE_EQ(totals.All.Distance, row.distance);
    EXPECT_DOUBLE_EQ(totals.All.Fuel, row.fuel);
    EXPECT_DOUBLE_EQ(totals.All.Cost, row.cost);
    // The ratios are asked of Settled, not of All, whose fuel can belong to a segment that is not
    // closed yet.
    ExpectRatio(totals.Settled.DistancePerFuel(), row.distancePerFuel, "distance per fuel");
    ExpectRatio(totals.Settled.FuelPer100(), row.fuelPer100, "fuel per 100");
    ExpectRatio(totals.Settled.CostPerDistance(), row.costPerDistance, "cost per distance");
    EXPECT_EQ(totals.FillUps, row.counted);
    EXPECT_EQ(totals.WaitingPartials, row.waiting);
    EXPECT_EQ(totals.Skipped.size(), row.skipped);
}

INSTANTIATE_TEST_SUITE_P(Cases, FuelTotals, testing::ValuesIn(kTotalsCases), RowName());

// --- The full-tank method at its edges -----------------------------------------------------

TFillUp Missed(TFillUp fillUp) {
    // Works on a copy and keeps the other fields, so a full and a partial fill can both be marked.
    fillUp.Missed = true;
    return fillUp;
}

// A point of the series: the fills of its segment, its fuel per 100 and the moving average
// over it and the known point before it.
struct TPoint {
    // All fills of the segment, the closing one included: one partial and the full fill after it
    // make 2.
    int fillUps;
    std::optional<double> fuelPer100, average;
};

// One vehicle's fill-ups, every fill paid at 2 per unit of fuel.
struct SegmentCase {
    const char* name;
    QList<TFillUp> fillUps;
    TFuelSums all;                    // what was driven, filled and paid
    // Smaller than all when a segment is unknown or open. In the row with a missed full fill, 1500
    // driven on 135 becomes 1000 on 75 once the missed segment of 500 on 60 is out, which gives
    // 7.5 per 100.
    TFuelSums settled;                // the known segments
    std::optional<double> fuelPer100; // of the known segments
    // A full fill can wait too: one at the same reading as the last has no distance and stays open
    // until the next.
    int waiting, skipped;
    // One point per closed segment, unknown ones included; fills that wait or are skipped add
    // none.
    std::vector<TPoint> points;
};

// In the first row the second segment takes the partial fill in: 10 + 20 of fuel over 200 + 300
// gives 6 per 100. The average over both segments is 70 over 1000, so 7.
const SegmentCase kSegmentCases[] = {
    {"partial then full",
     {Full("2026-01-05", 0, 500, 40, 80), Partial("2026-01-12", 500, 700, 10, 20),
      Full("2026-01-20", 700, 1000, 20, 40)},
     {1000, 70, 140},
     {1000, 70, 140},
     7,
     0,
     0,
     {{1, 8, 8}, {2, 6, 7}}},
    {"two partials then full",
     {Full("2026-01-05", 0, 500, 40, 80), Partial("2026-01-10", 500, 600, 5, 10),
      Partial("2026-01-15", 600, 800, 10, 20), Full("2026-01-20", 800, 1000, 20, 40)},
     {1000, 75, 150},
     {1000, 75, 150},
     7.5,
     0,
     0,
     {{1, 8, 8}, {3, 7, 7.5}}},
    // The average passes over the unknown segment to the known one before it.
    {"a missed fill leaves the segment it closes out of the ratios",
     {Full("2026-01-05", 0, 500, 40, 80), Missed(Full("2026-01-20", 500, 1000, 60, 120)),
      Full("2026-02-05", 1000, 1500, 35, 70)},
     {1500, 135, 270},
     {1000, 75, 150},
     7.5,
     0,
     0,
     {{1, 8, 8}, {1, kNone, kNone}, {1, 7, 7.5}}},
    {"a missed partial fill leaves the segment it is carried into out",
     {Full("2026-01-05", 0, 500, 40, 80), Missed(Partial("2026-01-12", 500, 700, 10, 20)),
      Full("2026-01-20", 700, 1000, 30, 60), Full("2026-02-05", 1000, 1500, 45, 90)},
     {1500, 125, 250},
     {1000, 85, 170},
     8.5,
     0,
     0,
     {{1, 8, 8}, {2, kNone, kNone}, {1, 9, 8.5}}},
    {"only unknown segments give no ratio",
     {Missed(Full("2026-01-05", 0, 500, 40, 80))},
     {500, 40, 80},
     {0, 0, 0},
     kNone,
     0,
     0,
     {{1, kNone, kNone}}},
    // Topped up at the same pump: no distance to divide by, so its fuel goes on.
    {"a second full fill at the same reading is carried into the next segment",
     {Full("2026-01-05", 0, 500, 40, 80), Full("2026-01-05", 500, 500, 2, 4),
      Full("2026-01-20", 500, 1000, 43, 86)},
     {1000, 85, 170},
     {1000, 85, 170},
     8.5,
     0,
     0,
     {{1, 8, 8}, {2, 9, 8.5}}},
    {"a full fill at the reading of the last one waits",
     {Full("2026-01-05", 0, 500, 40, 80), Full("2026-01-05", 500, 500, 2, 4)},
     {500, 42, 84},
     {500, 40, 80},
     8,
     1,
     0,
     {{1, 8, 8}}},
    {"a fill whose end is below its begin is skipped",
     {Full("2026-01-05", 0, 500, 40, 80), Full("2026-01-10", 900, 800, 10, 20),
      Full("2026-01-20", 500, 1000, 45, 90)},
     {1000, 85, 170},
     {1000, 85, 170},
     8.5,
     0,
     1,
     {{1, 8, 8}, {1, 9, 8.5}}},
    {"fills out of date order are taken in date order",
     {Full("2026-03-01", 500, 1000, 45, 90), Partial("2026-01-10", 0, 200, 10, 20),
      Full("2026-02-01", 200, 500, 14, 28)},
     {1000, 69, 138},
     {1000, 69, 138},
     6.9,
     0,
     0,
     {{2, 4.8, 4.8}, {1, 9, 6.9}}},
    {"a first fill that is partial waits for the next full fill",
     {Partial("2026-01-05", 0, 300, 20, 40), Full("2026-01-20", 300, 500, 20, 40)},
     {500, 40, 80},
     {500, 40, 80},
     8,
     0,
     0,
     {{2, 8, 8}}},
    {"partial fills after the last full fill wait",
     {Full("2026-01-05", 0, 500, 40, 80), Partial("2026-01-10", 500, 600, 5, 10),
      Partial("2026-01-15", 600, 700, 6, 12)},
     {700, 51, 102},
     {500, 40, 80},
     8,
     2,
     0,
     {{1, 8, 8}}},
};

class FullTankMethod : public testing::TestWithParam<SegmentCase> {};

// Compares the three sums one by one, so a failure names the sum as well as the group given in
// what.
void ExpectSums(const TFuelSums& actual, const TFuelSums& expected, const char* what) {
    EXPECT_DOUBLE_EQ(actual.Distance, expected.Distance) << what;
    EXPECT_DOUBLE_EQ(actual.Fuel, expected.Fuel) << what;
    EXPECT_DOUBLE_EQ(actual.Cost, expected.Cost) << what;
}

TEST_P(FullTankMethod, TotalsAndSeriesCountOnlyKnownSegments) {
    const SegmentCase& row = GetParam();
    const TFuelTotals totals = SumFillUps(row.fillUps);
    ExpectSums(totals.All, row.all, "all");
    ExpectSums(totals.Settled, row.settled, "settled");
    ExpectRatio(totals.Settled.FuelPer100(), row.fuelPer100, "fuel per 100");
    EXPECT_EQ(totals.WaitingPartials, row.waiting);
    EXPECT_EQ(totals.Skipped.size(), row.skipped);

    // A window of 2 is the segment itself and the known one before it, which is what the averages
    // in the table are worked out for.
    const QList<TConsumptionPoint> series = ConsumptionSeries(row.fillUps, 2);
    // Has to stop the test on a mismatch, because the loop uses the index of the expected points
    // on the series as well.
    ASSERT_EQ(std::size_t(series.size()), row.points.size());
    for (std::size_t i = 0; i < row.points.size(); ++i) {
        SCOPED_TRACE(i);
        const TConsumptionPoint& point = series[qsizetype(i)];
        EXPECT_EQ(point.FillUps, row.points[i].fillUps);
        // Every segment here was driven, so it has a consumption exactly when it is known.
        EXPECT_EQ(point.Known, row.points[i].fuelPer100.has_value());
        // For a segment with a missed fill the row expects no value, although distance was driven
        // and fuel bought in it.
        ExpectRatio(point.Sums.FuelPer100(), row.points[i].fuelPer100, "point");
        ExpectRatio(point.Window.FuelPer100(), row.points[i].average, "moving average");
        // Both ratios of the window divide by distance, so the cost per distance is there exactly
        // when the average consumption is.
        EXPECT_EQ(point.Window.CostPerDistance().has_value(), row.points[i].average.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FullTankMethod, testing::ValuesIn(kSegmentCases), RowName());

TEST(FuelTotalsSkipped, NamesTheFillUpAndWhy) {
    // From 900 down to 800, a distance of -100, which gets the fill-up reported instead of added
    // to the sums.
    TFillUp backwards = Full("2026-03-01", 900, 800, 10, 20);
    backwards.Id = 17;
    const TFuelTotals totals = SumFillUps({backwards});
    ASSERT_EQ(totals.Skipped.size(), 1);
    // The Id and date let the entry be traced back to its fill-up, since Skipped is separate from
    // the sums.
    EXPECT_EQ(totals.Skipped[0].Id, 17);
    EXPECT_EQ(totals.Skipped[0].Date, QDate(2026, 3, 1));
    EXPECT_EQ(totals.Skipped[0].Reason, "the ending odometer is below the beginning");
}

// Per full fill, in date order, partial fills carried into it; the moving average divides
// the window's sums.
TEST(ConsumptionSeries, OnePointPerFullFillWithAMovingAverage) {
    const QList<TFillUp> fillUps = {
        Full("2026-03-01", 300, 400, 5, 10),   Partial("2026-01-10", 0, 100, 4, 8),
        Full("2026-01-20", 100, 200, 8, 16),   Full("2026-02-01", 200, 300, 12, 24),
        Partial("2026-04-01", 400, 450, 1, 2),
    };
    // Of the five fill-ups three are full, so there are three points. The January partial goes
    // into the first, and the April one, with no full fill after it, into none.
    const QList<TConsumptionPoint> series = ConsumptionSeries(fillUps, 2);
    ASSERT_EQ(series.size(), 3);
    EXPECT_EQ(series[0].Date, QDate(2026, 1, 20));
    EXPECT_EQ(series[0].FillUps, 2);
    EXPECT_DOUBLE_EQ(*series[0].Sums.FuelPer100(), 6);     // 12 over 200
    EXPECT_DOUBLE_EQ(*series[0].Window.FuelPer100(), 6);   // nothing before it
    EXPECT_DOUBLE_EQ(*series[1].Sums.FuelPer100(), 12);    // 12 over 100
    // The sums are divided, 12 + 12 over 200 + 100; the mean of the two points, 6 and 12, would
    // give 9.
    EXPECT_DOUBLE_EQ(*series[1].Window.FuelPer100(), 8);   // 24 over 300
    EXPECT_DOUBLE_EQ(*series[2].Window.FuelPer100(), 8.5); // 17 over 200
    // The window has moved on and holds the last two segments only: 24 + 10 paid over 200 driven.
    EXPECT_DOUBLE_EQ(*series[2].Window.CostPerDistance(), 0.17);
}

} // namespace
