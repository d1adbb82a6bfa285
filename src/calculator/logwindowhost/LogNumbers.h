#pragma once

#include "fuellog/units/Units.h"
#include "fuellog/units/VehicleUnits.h"

#include <QLocale>
#include <QString>

#include <optional>

// How every view of the log writes a number: from its value, never from the text it was typed
// with, in the user's decimal mark and without thousands separators, as the calculator writes
// its results. Each kind of figure has decimals of its own, so a column lines up.

inline constexpr int kDistanceDecimals = 1; // odometer readings and distances
inline constexpr int kFuelDecimals = 2;
inline constexpr int kPriceDecimals = 3; // per litre or gallon, as pumps show it
inline constexpr int kConsumptionDecimals = 2;
inline constexpr int kCostPerDistanceDecimals = 3;

QString ShownDistance(double value);
QString ShownFuel(double value);
QString ShownPrice(double value);
QString ShownConsumption(double value);
QString ShownCostPerDistance(double value);
// With the currency's own decimals (MoneyDecimals: 0 for JPY, 3 for KWD).
QString ShownMoney(double value, const QString& currency);

// The consumption of `fuel` over `distance`, both in `units`, in `form`; nothing where the
// form cannot say it (no distance, or no fuel for the forms that divide by it).
std::optional<double> ConsumptionIn(TConsumptionForm form, double distance, double fuel,
                                    const TVehicleUnits& units);
// The same from the fuel per 100 distance units the log keeps for a full fill.
std::optional<double> ConsumptionFromPer100(TConsumptionForm form, double fuelPer100,
                                            const TVehicleUnits& units);

// A locale that writes numbers as these do, for what Qt writes itself (a chart's axes): the
// user's decimal mark, no thousands separators.
QLocale NumberLocale();
