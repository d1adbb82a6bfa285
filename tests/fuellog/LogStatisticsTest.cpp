// Statistics by period: what the fill-ups dated in each period drove, filled and paid, and
// the consumption of the known segments that close in it.
#include "LogFiles.h"
#include "fuellog/TFuelLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// The cost is twice the fuel throughout, so each price per unit comes out as 2 and the checks can
// work out a period's cost from its fuel alone.
TFillUp Fill(const char* vehicle, const char* date, double begin, double end, double fuel,
             bool partial = false, bool missed = false) {
    TFillUp f = MakeFillUp(QString::fromLatin1(date), begin, end, fuel, fuel * 2, partial);
    f.Vehicle = QString::fromLatin1(vehicle);
    f.Missed = missed;
    return f;
}

// Each test gets a fresh log holding the same six fill-ups. The Golf's five cover a full fill, a
// partial one, one that closes it, one running backwards and one marked as missed, while the Van's
// single fill-up shows whether vehicles are kept apart.
class LogStatistics : public testing::Test {
protected:
    void SetUp() override {
        log.AddAll({
            Fill("Golf", "2025-12-20", 0, 500, 40),                  // the first full fill: its own
            Fill("Golf", "2026-01-10", 500, 800, 20, true),          // carried into February's
            Fill("Golf", "2026-02-05", 800, 1200, 30),               // closes 700 on 50
            Fill("Golf", "2026-02-25", 1200, 1100, 9),               // backwards: left out
            Fill("Golf", "2026-03-15", 1200, 1600, 35, false, true), // missed: unknown
            Fill("Van", "2026-02-10", 0, 1000, 90),
        });
    }
    // Must stay declared before the log: members are initialised in this order and the log takes
    // its path from the folder. Destruction runs the other way, so the log goes first.
    TTempFolder folder;
    TFuelLog log{folder.FilePath(QStringLiteral("kdlc.sqlite"))};
};

// One query and the periods expected back, in order. Cost has no column here because it follows
// from the fuel.
struct StatsCase {
    const char* name;
    const char* vehicle;
    TStatsRange range;
    TStatsGrouping grouping;
    // period, fill-ups, distance, fuel, settled distance, settled fuel
    std::vector<std::tuple<const char*, int, double, double, double, double>> periods;
};

// The Golf's whole log drives 500 + 300 + 400 + 400 = 1600 on 125, but only 500 on 40 and 700 on
// 50 are settled. A segment belongs wholly to the period of the fill-up closing it: the range from
// 1 to 10 February drives 400 on 30, yet settles 700 on 50, including January's partial fill from
// before the range.
TEST_F(LogStatistics, SumsEachPeriodOfTheRange) {
    const StatsCase cases[] = {
        {"one vehicle, whole log",
         "Golf",
         {},
         TStatsGrouping::Whole,
         {{"", 4, 1600, 125, 1200, 90}}},
        {"by month",
         "golf",
         {},
         TStatsGrouping::Month,
         {{"2025-12", 1, 500, 40, 500, 40},
          {"2026-01", 1, 300, 20, 0, 0},
          {"2026-02", 1, 400, 30, 700, 50},
          {"2026-03", 1, 400, 35, 0, 0}}},
        {"by year",
         "Golf",
         {},
         TStatsGrouping::Year,
         {{"2025", 1, 500, 40, 500, 40}, {"2026", 3, 1100, 85, 700, 50}}},
        {"a range of days",
         "Golf",
         {QDate(2026, 1, 1), QDate(2026, 2, 28)},
         TStatsGrouping::Whole,
         {{"", 2, 700, 50, 700, 50}}},
        {"every vehicle in February",
         "",
         {QDate(2026, 2, 1), QDate(2026, 2, 28)},
         TStatsGrouping::Month,
         {{"2026-02", 2, 1400, 120, 1700, 140}}},
        {"a range ending mid-month",
         "Golf",
         {QDate(2026, 2, 1), QDate(2026, 2, 10)},
         TStatsGrouping::Whole,
         {{"", 1, 400, 30, 700, 50}}},
        {"a vehicle the log does not have", "Bus", {}, TStatsGrouping::Whole, {}},
    };
    for (const StatsCase& row : cases) {
        SCOPED_TRACE(row.name);
        const QList<TPeriodStats> stats =
            log.Statistics(QString::fromLatin1(row.vehicle), row.range, row.grouping);
        // Has to stop the test on a mismatch, since the loop below indexes the expected periods by
        // the position in the result. An unknown vehicle expects no periods at all, so the loop
        // then does nothing.
        ASSERT_EQ(stats.size(), qsizetype(row.periods.size()));
        for (qsizetype i = 0; i < stats.size(); ++i) {
            // The names are bound by position and must keep the order of the tuple in StatsCase;
            // four of them are doubles, so a swap would still compile.
            const auto& [period, fillUps, distance, fuel, settledDistance, settledFuel] =
                row.periods[std::size_t(i)];
            EXPECT_EQ(stats[i].Period, QString::fromLatin1(period));
            EXPECT_EQ(stats[i].FillUps, fillUps);
            EXPECT_DOUBLE_EQ(stats[i].All.Distance, distance);
            EXPECT_DOUBLE_EQ(stats[i].All.Fuel, fuel);
            EXPECT_DOUBLE_EQ(stats[i].All.Cost, fuel * 2);
            EXPECT_DOUBLE_EQ(stats[i].Settled.Distance, settledDistance);
            EXPECT_DOUBLE_EQ(stats[i].Settled.Fuel, settledFuel);
            EXPECT_DOUBLE_EQ(*stats[i].PricePerUnit(), 2.0);
        }
    }
}

// The whole log's statistics are the totals the Log page shows.
TEST_F(LogStatistics, TheWholeLogIsTheVehiclesTotals) {
    const TFuelTotals totals = log.Totals(QStringLiteral("Golf"));
    // On an empty list value(0) gives a default-made entry, where indexing would run out of range.
    const TPeriodStats whole =
        log.Statistics(QStringLiteral("Golf"), {}, TStatsGrouping::Whole).value(0);
    EXPECT_EQ(whole.FillUps, totals.FillUps);
    EXPECT_DOUBLE_EQ(whole.All.Distance, totals.All.Distance);
    EXPECT_DOUBLE_EQ(whole.Settled.Fuel, totals.Settled.Fuel);
    EXPECT_DOUBLE_EQ(*whole.Settled.FuelPer100(), *totals.Settled.FuelPer100());
}

} // namespace
