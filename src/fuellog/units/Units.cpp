#include "fuellog/units/Units.h"

#include "fuellog/units/VehicleUnits.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>

namespace {

struct TDistanceRow {
    TDistanceUnit Unit;
    const char* Code;
    const char* Symbol;
    long double Kilometres; // in one unit
};

struct TFuelRow {
    TFuelUnit Unit;
    const char* Code;
    const char* Symbol;
    long double Litres; // in one unit
};

// A form divides one amount by the other, both in the form's own units.
struct TFormRow {
    TConsumptionForm Form;
    const char* Code;
    const char* Symbol;
    TDistanceUnit Distance;
    TFuelUnit Fuel;
    bool FuelPerDistance; // fuel over distance; else distance over fuel
    long double Per;      // the distance fuel over distance is given for (100 km)
};

// Every unit's and form's words in one place: the storage codes, which never change once
// written, and the English symbols a window translates. Rows in declaration order.
constexpr std::array kDistanceRows = {
    TDistanceRow{TDistanceUnit::Kilometre, "km", "km", 1.0L},
    TDistanceRow{TDistanceUnit::Mile, "mi", "mi", 1.609344L},
};
constexpr std::array kFuelRows = {
    TFuelRow{TFuelUnit::Litre, "L", "L", 1.0L},
    TFuelRow{TFuelUnit::UsGallon, "US gal", "US gal", 3.785411784L},
    TFuelRow{TFuelUnit::ImperialGallon, "imp gal", "imp gal", 4.54609L},
};
constexpr std::array kFormRows = {
    TFormRow{TConsumptionForm::LitresPer100Km, "L/100km", "L/100 km", TDistanceUnit::Kilometre,
             TFuelUnit::Litre, true, 100.0L},
    TFormRow{TConsumptionForm::KmPerLitre, "km/L", "km/L", TDistanceUnit::Kilometre,
             TFuelUnit::Litre, false, 1.0L},
    TFormRow{TConsumptionForm::MpgUs, "mpg US", "US mpg", TDistanceUnit::Mile, TFuelUnit::UsGallon,
             false, 1.0L},
    TFormRow{TConsumptionForm::MpgUk, "mpg UK", "UK mpg", TDistanceUnit::Mile,
             TFuelUnit::ImperialGallon, false, 1.0L},
};

// Each row sits at the index of its member, so a member finds its row without a search.
template <class Rows, class Key> constexpr bool InDeclarationOrder(const Rows& rows, Key key) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<std::size_t>(rows[i].*key) != i)
            return false;
    }
    return true;
}
static_assert(InDeclarationOrder(kDistanceRows, &TDistanceRow::Unit));
static_assert(InDeclarationOrder(kFuelRows, &TFuelRow::Unit));
static_assert(InDeclarationOrder(kFormRows, &TFormRow::Form));

template <class Rows, class Member> const auto& RowOf(const Rows& rows, Member member) {
    return rows.at(static_cast<std::size_t>(member));
}

template <class Rows, class Key> auto MembersOf(const Rows& rows, Key key) {
    QList<std::remove_cvref_t<decltype(rows[0].*key)>> members;
    for (const auto& row : rows)
        members.append(row.*key);
    return members;
}

template <class Rows, class Key>
auto FromCode(const Rows& rows, Key key, const QString& code)
    -> std::optional<std::remove_cvref_t<decltype(rows[0].*key)>> {
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& candidate) {
        return code == QLatin1String(candidate.Code);
    });
    if (row == rows.end())
        return std::nullopt;
    return (*row).*key;
}

long double Kilometres(TDistanceUnit unit) {
    return RowOf(kDistanceRows, unit).Kilometres;
}

long double Litres(TFuelUnit unit) {
    return RowOf(kFuelRows, unit).Litres;
}

} // namespace

QList<TDistanceUnit> AllDistanceUnits() {
    return MembersOf(kDistanceRows, &TDistanceRow::Unit);
}

QList<TFuelUnit> AllFuelUnits() {
    return MembersOf(kFuelRows, &TFuelRow::Unit);
}

QList<TConsumptionForm> AllConsumptionForms() {
    return MembersOf(kFormRows, &TFormRow::Form);
}

// Worked in extended precision and rounded once, so that a value converted there and back
// comes home unchanged or within a unit or two in the last place.
double ConvertDistance(double distance, TDistanceUnit from, TDistanceUnit to) {
    if (from == to)
        return distance;
    return static_cast<double>(distance * Kilometres(from) / Kilometres(to));
}

double ConvertFuel(double fuel, TFuelUnit from, TFuelUnit to) {
    if (from == to)
        return fuel;
    return static_cast<double>(fuel * Litres(from) / Litres(to));
}

std::optional<double> Consumption(double distance, TDistanceUnit distanceUnit, double fuel,
                                  TFuelUnit fuelUnit, TConsumptionForm form) {
    const TFormRow& row = RowOf(kFormRows, form);
    const long double formDistance = distance * Kilometres(distanceUnit) / Kilometres(row.Distance);
    const long double formFuel = fuel * Litres(fuelUnit) / Litres(row.Fuel);
    const long double divisor = row.FuelPerDistance ? formDistance : formFuel;
    if (!(divisor > 0)) // NaN too
        return std::nullopt;
    if (row.FuelPerDistance)
        return static_cast<double>(formFuel * row.Per / formDistance);
    return static_cast<double>(formDistance / formFuel);
}

QString StorageCode(TDistanceUnit unit) {
    return QString::fromLatin1(RowOf(kDistanceRows, unit).Code);
}

QString StorageCode(TFuelUnit unit) {
    return QString::fromLatin1(RowOf(kFuelRows, unit).Code);
}

QString StorageCode(TConsumptionForm form) {
    return QString::fromLatin1(RowOf(kFormRows, form).Code);
}

std::optional<TDistanceUnit> DistanceUnitFromCode(const QString& code) {
    return FromCode(kDistanceRows, &TDistanceRow::Unit, code);
}

std::optional<TFuelUnit> FuelUnitFromCode(const QString& code) {
    return FromCode(kFuelRows, &TFuelRow::Unit, code);
}

std::optional<TConsumptionForm> ConsumptionFormFromCode(const QString& code) {
    return FromCode(kFormRows, &TFormRow::Form, code);
}

QString UnitSymbol(TDistanceUnit unit) {
    return QString::fromLatin1(RowOf(kDistanceRows, unit).Symbol);
}

QString UnitSymbol(TFuelUnit unit) {
    return QString::fromLatin1(RowOf(kFuelRows, unit).Symbol);
}

QString UnitSymbol(TConsumptionForm form) {
    return QString::fromLatin1(RowOf(kFormRows, form).Symbol);
}

TVehicleUnits UnitsOfForm(TConsumptionForm form) {
    const TFormRow& row = RowOf(kFormRows, form);
    return {row.Distance, row.Fuel, QString()};
}
