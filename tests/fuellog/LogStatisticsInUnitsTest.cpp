// Statistics of several vehicles kept in different units: each vehicle's converted with the
// exact factors (1 mi = 1.609344 km, 1 US gal = 3.785411784 L, 1 imp gal = 4.54609 L) before
// they are added up, and costs added only in one currency.
#include "LogFiles.h"
#include "fuellog/TFuelLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using enum TDistanceUnit;
using enum TFuelUnit;

struct VehicleFills {
    const char* name;
    TVehicleUnits units;
    QList<TFillUp> fills;
};

TFillUp Fill(const char* date, double begin, double end, double fuel, double total,
             bool partial = false) {
    return MakeFillUp(QString::fromLatin1(date), begin, end, fuel, total, partial);
}

// Every fill is full but Golf's last, which waits for the next: its March has no segment.
const VehicleFills kVehicles[] = {
    {"Golf",
     {Kilometre, Litre, "EUR"},
     {Fill("2026-01-05", 0, 500, 40, 60), Fill("2026-02-10", 500, 1100, 45, 72),
      Fill("2026-03-05", 1100, 1400, 20, 30, true)}},
    {"Pickup",
     {Mile, UsGallon, "USD"},
     {Fill("2026-01-20", 0, 300, 12, 40), Fill("2026-02-15", 300, 550, 10, 35)}},
    {"Truck", {Mile, UsGallon, "EUR"}, {Fill("2026-02-20", 0, 200, 8, 30)}},
    {"Van", {Kilometre, Litre, ""}, {Fill("2026-01-08", 0, 100, 10, 15)}},
    {"Mustang", {Mile, UsGallon, "USD"}, {Fill("2026-01-25", 0, 400, 16, 50)}},
};

// A log holding the vehicles named, each in its own units.
std::unique_ptr<TFuelLog> LogOf(const TTempFolder& folder, const QStringList& names) {
    auto log = std::make_unique<TFuelLog>(folder.FilePath(QStringLiteral("kdlc.sqlite")));
    for (const VehicleFills& vehicle : kVehicles) {
        const QString name = QString::fromLatin1(vehicle.name);
        if (!names.contains(name))
            continue;
        for (TFillUp fill : vehicle.fills) {
            fill.Vehicle = name;
            log->Add(fill);
        }
        log->SetVehicleUnits(name, vehicle.units);
    }
    return log;
}

struct PeriodRow {
    const char* period;
    int fillUps;
    double distance, fuel, cost, settledDistance, settledFuel;
};

struct UnitsCase {
    const char* name;
    QStringList vehicles; // in the log
    const char* vehicle;  // asked for; empty: all
    TStatsRange range;
    TStatsGrouping grouping;
    TConsumptionForm form; // all vehicles are added up in its units
    TVehicleUnits units;   // of the result
    QStringList currencies;
    std::vector<PeriodRow> periods;
};

void ExpectClose(double actual, double expected) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-13);
}

TEST(LogStatisticsInUnits, AddsVehiclesUpInTheFormsUnitsAndOneCurrency) {
    const UnitsCase cases[] = {
        {"one currency by month, in km and L: 200 mi is 321.8688 km, 8 US gal 30.283294272 L",
         {"Golf", "Truck"},
         "",
         {},
         TStatsGrouping::Month,
         TConsumptionForm::LitresPer100Km,
         {Kilometre, Litre, "EUR"},
         {"EUR"},
         {{"2026-01", 1, 500, 40, 60, 500, 40},
          {"2026-02", 2, 921.8688, 75.283294272, 102, 921.8688, 75.283294272},
          {"2026-03", 1, 300, 20, 30, 0, 0}}},
        {"the whole log in miles and US gallons",
         {"Golf", "Truck"},
         "",
         {},
         TStatsGrouping::Whole,
         TConsumptionForm::MpgUs,
         {Mile, UsGallon, "EUR"},
         {"EUR"},
         {{"", 4, 1069.9196691322675, 35.738065497605582, 192, 883.50831146106736,
           30.454624450442616}}},
        {"two currencies by year, in miles and imperial gallons: no cost",
         {"Golf", "Pickup", "Truck"},
         "",
         {},
         TStatsGrouping::Year,
         TConsumptionForm::MpgUk,
         {Mile, ImperialGallon, ""},
         {"EUR", "USD"},
         {{"2026", 6, 1619.9196691322675, 48.076996610273881, 0, 1433.5083114610675,
           43.677611644292128}}},
        {"a range where only vehicles paying in euros filled up",
         {"Golf", "Pickup", "Truck"},
         "",
         {QDate(2026, 2, 16), QDate(2026, 2, 28)},
         TStatsGrouping::Whole,
         TConsumptionForm::KmPerLitre,
         {Kilometre, Litre, "EUR"},
         {"EUR"},
         {{"", 1, 321.8688, 30.283294272, 30, 321.8688, 30.283294272}}},
        {"a vehicle without a currency is not added to euros",
         {"Golf", "Van"},
         "",
         {},
         TStatsGrouping::Whole,
         TConsumptionForm::LitresPer100Km,
         {Kilometre, Litre, ""},
         {"", "EUR"},
         {{"", 4, 1500, 115, 0, 1200, 95}}},
        {"vehicles of the same units and currency: 950 mi, 38 US gal, in km and L",
         {"Pickup", "Mustang"},
         "",
         {},
         TStatsGrouping::Whole,
         TConsumptionForm::LitresPer100Km,
         {Kilometre, Litre, "USD"},
         {"USD"},
         {{"", 3, 1528.8768, 143.845647792, 125, 1528.8768, 143.845647792}}},
        {"one vehicle stays in its own units",
         {"Golf", "Pickup"},
         "pickup",
         {},
         TStatsGrouping::Whole,
         TConsumptionForm::LitresPer100Km,
         {Mile, UsGallon, "USD"},
         {"USD"},
         {{"", 2, 550, 22, 75, 550, 22}}},
    };
    for (const UnitsCase& row : cases) {
        SCOPED_TRACE(row.name);
        const TTempFolder folder;
        const std::unique_ptr<TFuelLog> log = LogOf(folder, row.vehicles);
        const TStatsInUnits stats = log->StatisticsInUnits(
            QString::fromLatin1(row.vehicle), row.range, row.grouping, UnitsOfForm(row.form));
        EXPECT_EQ(stats.Units, row.units);
        EXPECT_EQ(stats.Currencies, row.currencies);
        EXPECT_EQ(stats.MixedCurrencies, row.currencies.size() > 1);
        ASSERT_EQ(stats.Periods.size(), qsizetype(row.periods.size()));
        for (qsizetype i = 0; i < stats.Periods.size(); ++i) {
            const PeriodRow& expected = row.periods[std::size_t(i)];
            const TPeriodStats& period = stats.Periods[i];
            SCOPED_TRACE(expected.period);
            EXPECT_EQ(period.Period, QString::fromLatin1(expected.period));
            EXPECT_EQ(period.FillUps, expected.fillUps);
            ExpectClose(period.All.Distance, expected.distance);
            ExpectClose(period.All.Fuel, expected.fuel);
            ExpectClose(period.All.Cost, expected.cost);
            ExpectClose(period.Settled.Distance, expected.settledDistance);
            ExpectClose(period.Settled.Fuel, expected.settledFuel);
        }
    }
}

} // namespace
