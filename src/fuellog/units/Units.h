#pragma once

#include <QList>
#include <QString>

#include <optional>

// The units a vehicle's distances and fuel are kept in, and the form the program shows
// consumption in. The log keeps every number as it was typed, in its vehicle's units; these
// only convert for showing, with the exact factors that define the units (1 mile is
// 1.609344 km, 1 US gallon 3.785411784 L, 1 imperial gallon 4.54609 L).

enum class TDistanceUnit { Kilometre, Mile };
enum class TFuelUnit { Litre, UsGallon, ImperialGallon };
// Chosen once for the whole program, whatever units each vehicle keeps.
enum class TConsumptionForm { LitresPer100Km, KmPerLitre, MpgUs, MpgUk };

// Every member, in declaration order: for lists to choose from.
QList<TDistanceUnit> AllDistanceUnits();
QList<TFuelUnit> AllFuelUnits();
QList<TConsumptionForm> AllConsumptionForms();

double ConvertDistance(double distance, TDistanceUnit from, TDistanceUnit to);
double ConvertFuel(double fuel, TFuelUnit from, TFuelUnit to);

// The consumption of `fuel` over `distance` in `form`, each amount in its own unit; nothing
// when the form's divisor (the distance for L/100 km, the fuel for the others) is not above
// zero.
std::optional<double> Consumption(double distance, TDistanceUnit distanceUnit, double fuel,
                                  TFuelUnit fuelUnit, TConsumptionForm form);

// The codes a unit or form is stored under: short ASCII words, compared exactly (letter case
// and spaces included). They are written into logs and settings, so a code, once released,
// never changes:
//   distance  "km", "mi"
//   fuel      "L", "US gal", "imp gal"
//   form      "L/100km", "km/L", "mpg US", "mpg UK"
QString StorageCode(TDistanceUnit unit);
QString StorageCode(TFuelUnit unit);
QString StorageCode(TConsumptionForm form);

// The unit or form a storage code names; nothing for any other text.
std::optional<TDistanceUnit> DistanceUnitFromCode(const QString& code);
std::optional<TFuelUnit> FuelUnitFromCode(const QString& code);
std::optional<TConsumptionForm> ConsumptionFormFromCode(const QString& code);

// The short English symbol shown after a number ("km", "US gal", "L/100 km"). A window
// translates it through its own texts.
QString UnitSymbol(TDistanceUnit unit);
QString UnitSymbol(TFuelUnit unit);
QString UnitSymbol(TConsumptionForm form);
