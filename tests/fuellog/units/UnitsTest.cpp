/*
 * Tests the conversion of distances and fuel amounts, the consumption worked out from them, and
 * the codes and symbols that name the units. The tables compare results with literal figures,
 * while the round trips and the two rules on consumption check how the functions agree with each
 * other. The codes are held to a fixed list in both directions. Loops over the lists of all units
 * and forms then take in members that have no table row yet.
 */
#include "fuellog/units/Units.h"
#include "fuellog/units/VehicleUnits.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <set>

namespace {

using TableRows::PrintTo;

using enum TDistanceUnit;
using enum TFuelUnit;
using enum TConsumptionForm;

// Expected values are worked out exactly from the defining factors; results agree with them
// to about the last digit a double holds.
constexpr double kRelative = 1e-14;

// The margin grows with the expected value: for 282.48 it is about 2.8e-12. For an expected 0 it
// is 0 as well, so the rows that expect a consumption of 0 demand exactly that.
void ExpectClose(double actual, double expected) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * kRelative);
}

struct DistanceCase {
    const char* name;
    double value;
    TDistanceUnit from, to;
    double expected;
};

// Both directions rest on one factor: the marathon is 42.195 / 1.609344 = 26.21876 miles.
// Multiplying where the code should divide would give 67.9.
const DistanceCase kDistances[] = {
    {"a mile in km", 1, Mile, Kilometre, 1.609344},
    {"a km in miles", 1, Kilometre, Mile, 0.621371192237333969617},
    {"a marathon in miles", 42.195, Kilometre, Mile, 26.2187574564543068480},
    {"the same unit", 123.456, Mile, Mile, 123.456},
};

class DistanceConversion : public testing::TestWithParam<DistanceCase> {};

TEST_P(DistanceConversion, UsesTheExactFactor) {
    const DistanceCase& c = GetParam();
    ExpectClose(ConvertDistance(c.value, c.from, c.to), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Units, DistanceConversion, testing::ValuesIn(kDistances), RowName());

struct FuelCase {
    const char* name;
    double value;
    TFuelUnit from, to;
    double expected;
};

// The rows between the two gallons tell their factors apart: 4.54609 / 3.785411784 is 1.20095, and
// the other way round 0.83267. With litres on one side only, a mix-up between the gallons in such
// a conversion would go unseen.
const FuelCase kFuels[] = {
    {"a US gallon in litres", 1, UsGallon, Litre, 3.785411784},
    {"an imperial gallon in litres", 1, ImperialGallon, Litre, 4.54609},
    {"a litre in US gallons", 1, Litre, UsGallon, 0.264172052358148415380},
    {"a litre in imperial gallons", 1, Litre, ImperialGallon, 0.219969248299087787527},
    {"an imperial gallon in US gallons", 1, ImperialGallon, UsGallon, 1.20094992550485492967},
    {"a US gallon in imperial gallons", 1, UsGallon, ImperialGallon, 0.832674184628988867356},
    {"a tankful of 50 litres in US gallons", 50, Litre, UsGallon, 13.2086026179074207690},
};

class FuelConversion : public testing::TestWithParam<FuelCase> {};

TEST_P(FuelConversion, UsesTheExactFactor) {
    const FuelCase& c = GetParam();
    ExpectClose(ConvertFuel(c.value, c.from, c.to), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Units, FuelConversion, testing::ValuesIn(kFuels), RowName());

// Amounts of every size a log holds, and some no log should, converted there and back.
const double kAmounts[] = {0, 0.001, 1, 7.3, 12345.678, 987654321.5, -40};

TEST(UnitRoundTrip, EveryDistanceUnitComesBack) {
    // The pairs include each unit with itself, so converting to the same unit is covered too.
    for (TDistanceUnit from : AllDistanceUnits()) {
        for (TDistanceUnit to : AllDistanceUnits()) {
            for (double amount : kAmounts) {
                // The trace names the pair of units only; a failing comparison prints the amount
                // itself.
                SCOPED_TRACE(StorageCode(from).toStdString() + " -> " +
                             StorageCode(to).toStdString());
                // Each of the two conversions may round, so plain equality would be too strict.
                // EXPECT_DOUBLE_EQ allows four units in the last place.
                EXPECT_DOUBLE_EQ(ConvertDistance(ConvertDistance(amount, from, to), to, from),
                                 amount);
            }
        }
    }
}

TEST(UnitRoundTrip, EveryFuelUnitComesBack) {
    for (TFuelUnit from : AllFuelUnits()) {
        for (TFuelUnit to : AllFuelUnits()) {
            for (double amount : kAmounts) {
                SCOPED_TRACE(StorageCode(from).toStdString() + " -> " +
                             StorageCode(to).toStdString());
                EXPECT_DOUBLE_EQ(ConvertFuel(ConvertFuel(amount, from, to), to, from), amount);
            }
        }
    }
}

// No figure at all, which is not the same as a consumption of 0.
const std::optional<double> kNone;
// Every ordered comparison with NaN is false, so a guard that only turns away values `<= 0` would
// let it through. The rows that use it demand no figure, not a NaN inside the optional.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct ConsumptionCase {
    const char* name;
    double distance;
    TDistanceUnit distanceUnit;
    double fuel;
    TFuelUnit fuelUnit;
    TConsumptionForm form;
    std::optional<double> expected;
};

// In the first rows 100 km are 62.137 miles and 7 L are 1.8492 US gallons, which gives 33.602 mpg
// US; over 1.5398 imperial gallons it is 40.354 mpg UK. Litres per 100 km turns the ratio over,
// with the distance as divisor. That is why a distance of 0 has no figure there but gives 0 km per
// litre.
const ConsumptionCase kConsumptions[] = {
    {"100 km on 7 L in L per 100 km", 100, Kilometre, 7, Litre, LitresPer100Km, 7},
    {"100 km on 7 L in km per L", 100, Kilometre, 7, Litre, KmPerLitre, 14.2857142857142857143},
    {"100 km on 7 L in mpg US", 100, Kilometre, 7, Litre, MpgUs, 33.6020833333333333333},
    {"100 km on 7 L in mpg UK", 100, Kilometre, 7, Litre, MpgUk, 40.3544194759745940848},
    {"300 mi on 10 US gal in mpg US", 300, Mile, 10, UsGallon, MpgUs, 30},
    {"300 mi on 10 US gal in L per 100 km", 300, Mile, 10, UsGallon, LitresPer100Km,
     7.84048611111111111111},
    {"300 mi on 10 US gal in mpg UK", 300, Mile, 10, UsGallon, MpgUk, 36.0284977651456478902},
    // Miles on a British pump's litres.
    {"300 mi on 10 L in mpg UK", 300, Mile, 10, Litre, MpgUk, 136.3827},
    {"300 mi on 10 L in mpg US", 300, Mile, 10, Litre, MpgUs, 113.56235352},
    {"300 mi on 10 L in L per 100 km", 300, Mile, 10, Litre, LitresPer100Km,
     2.07123730745777989872},
    {"500 mi on 20 imp gal in km per L", 500, Mile, 20, ImperialGallon, KmPerLitre,
     8.85015474836617840826},
    {"500 mi on 20 imp gal in mpg US", 500, Mile, 20, ImperialGallon, MpgUs,
     20.8168546157247216839},
    // Only the divisor must be above zero: no fuel over a distance is a consumption of 0.
    {"no distance per 100 km", 0, Kilometre, 7, Litre, LitresPer100Km, kNone},
    {"no distance per litre", 0, Kilometre, 7, Litre, KmPerLitre, 0},
    {"no fuel per 100 km", 100, Kilometre, 0, Litre, LitresPer100Km, 0},
    {"no fuel per litre", 100, Kilometre, 0, Litre, KmPerLitre, kNone},
    {"no fuel per US gallon", 100, Mile, 0, UsGallon, MpgUs, kNone},
    {"no fuel per imperial gallon", 100, Mile, 0, Litre, MpgUk, kNone},
    {"a negative distance", -100, Kilometre, 7, Litre, LitresPer100Km, kNone},
    {"a negative fuel", 100, Kilometre, -7, Litre, MpgUs, kNone},
    {"a distance that is no number", kNaN, Mile, 7, Litre, LitresPer100Km, kNone},
    {"a fuel that is no number", 100, Kilometre, kNaN, UsGallon, KmPerLitre, kNone},
};

class ConsumptionForms : public testing::TestWithParam<ConsumptionCase> {};

TEST_P(ConsumptionForms, DividesInTheFormsUnits) {
    const ConsumptionCase& c = GetParam();
    const std::optional<double> actual =
        Consumption(c.distance, c.distanceUnit, c.fuel, c.fuelUnit, c.form);
    // Must be an ASSERT: if only one side held a value, going on could dereference an empty
    // optional.
    ASSERT_EQ(actual.has_value(), c.expected.has_value());
    if (actual)
        ExpectClose(*actual, *c.expected);
}

INSTANTIATE_TEST_SUITE_P(Units, ConsumptionForms, testing::ValuesIn(kConsumptions), RowName());

// Drivers turn litres per 100 km into miles per gallon by dividing a constant: 235.215 for US
// gallons, 282.481 for imperial ones (100 times the gallon's litres over the mile's km).
TEST(ConsumptionForms, MilesPerGallonIsAConstantOverLitresPer100Km) {
    // For US gallons the constant is 100 * 3.785411784 / 1.609344 = 235.2146, for imperial ones
    // 100 * 4.54609 / 1.609344 = 282.4809. They are written out in full because the rounded
    // 235.215 would miss the tolerance of ExpectClose.
    const struct {
        TConsumptionForm form;
        double constant;
    } rules[] = {{MpgUs, 235.214583333333333333}, {MpgUk, 282.480936331822158594}};
    for (const auto& rule : rules) {
        for (double litresPer100Km : {3.2, 5.5, 7.0, 11.8, 25.0}) {
            SCOPED_TRACE(UnitSymbol(rule.form).toStdString());
            const std::optional<double> mpg =
                Consumption(100, Kilometre, litresPer100Km, Litre, rule.form);
            ASSERT_TRUE(mpg);
            // At 7 litres per 100 km the US rule gives 235.2146 / 7 = 33.602, the figure
            // kConsumptions holds for the same trip.
            ExpectClose(*mpg, rule.constant / litresPer100Km);
        }
    }
}

// Sums kept in a form's own units give its figure as the plain ratio, with no factor.
TEST(ConsumptionForms, UnitsOfAFormAreThoseItDivides) {
    const struct {
        TConsumptionForm form;
        TDistanceUnit distance;
        TFuelUnit fuel;
        double expected; // of 500 distance units on 40 fuel units
    } rules[] = {{LitresPer100Km, Kilometre, Litre, 8.0},
                 {KmPerLitre, Kilometre, Litre, 12.5},
                 {MpgUs, Mile, UsGallon, 12.5},
                 {MpgUk, Mile, ImperialGallon, 12.5}};
    for (const auto& rule : rules) {
        SCOPED_TRACE(UnitSymbol(rule.form).toStdString());
        const TVehicleUnits units = UnitsOfForm(rule.form);
        // A form settles distance and fuel but no currency, so that part is expected empty.
        EXPECT_EQ(units, (TVehicleUnits{rule.distance, rule.fuel, QString()}));
        // Compared exactly, without ExpectClose: 500 / 40 = 12.5 and 100 * 40 / 500 = 8 both fit a
        // double without rounding. An empty result fails here too, as it equals no number.
        EXPECT_EQ(Consumption(500, units.Distance, 40, units.Fuel, rule.form), rule.expected);
    }
}

// Codes are written into logs and settings: these must never change.
struct CodeCase {
    const char* name;
    const char* code;
    // A row fills at most one of these three. Since every code goes to all three parsers, "km"
    // must also be refused as a fuel unit and as a form.
    std::optional<TDistanceUnit> distance;
    std::optional<TFuelUnit> fuel;
    std::optional<TConsumptionForm> form;
};

const CodeCase kCodes[] = {
    {"kilometre", "km", Kilometre, {}, {}},
    {"mile", "mi", Mile, {}, {}},
    {"litre", "L", {}, Litre, {}},
    {"US gallon", "US gal", {}, UsGallon, {}},
    {"imperial gallon", "imp gal", {}, ImperialGallon, {}},
    {"litres per 100 km", "L/100km", {}, {}, LitresPer100Km},
    {"km per litre", "km/L", {}, {}, KmPerLitre},
    {"mpg US", "mpg US", {}, {}, MpgUs},
    {"mpg UK", "mpg UK", {}, {}, MpgUk},
    // Near misses: other letter case, spaces, names and symbols are not codes.
    {"capital KM", "KM", {}, {}, {}},
    {"small l", "l", {}, {}, {}},
    {"a space before", " km", {}, {}, {}},
    {"a space after", "mi ", {}, {}, {}},
    {"a word", "kilometre", {}, {}, {}},
    {"a bare gallon", "gal", {}, {}, {}},
    {"a symbol", "US mpg", {}, {}, {}},
    {"the symbol of a form", "L/100 km", {}, {}, {}},
    {"small mpg us", "mpg us", {}, {}, {}},
    {"bare mpg", "mpg", {}, {}, {}},
    {"empty", "", {}, {}, {}},
};

class StorageCodes : public testing::TestWithParam<CodeCase> {};

TEST_P(StorageCodes, NameOnlyTheirOwnUnit) {
    const CodeCase& c = GetParam();
    const QString code = QString::fromLatin1(c.code);
    EXPECT_EQ(DistanceUnitFromCode(code), c.distance);
    EXPECT_EQ(FuelUnitFromCode(code), c.fuel);
    EXPECT_EQ(ConsumptionFormFromCode(code), c.form);
    // The near misses have no unit to write back. For the real codes this is the check that fixes
    // the spelling: reading alone would still pass if StorageCode wrote something else.
    if (c.distance) {
        EXPECT_EQ(StorageCode(*c.distance), code);
    }
    if (c.fuel) {
        EXPECT_EQ(StorageCode(*c.fuel), code);
    }
    if (c.form) {
        EXPECT_EQ(StorageCode(*c.form), code);
    }
}

INSTANTIATE_TEST_SUITE_P(Units, StorageCodes, testing::ValuesIn(kCodes), RowName());

// A unit added later must come with a code of its own that reads back, and a symbol that tells
// it apart from the others.
template <class Member, class Parse>
void ExpectOwnCodesAndSymbols(const QList<Member>& members, Parse parse) {
    // The set is new for each call, so symbols must differ within one kind of unit, not between
    // kinds.
    std::set<QString> symbols;
    for (Member member : members) {
        SCOPED_TRACE(StorageCode(member).toStdString());
        // The parser's result is compared without being dereferenced, so a code that does not read
        // back fails the test and the loop goes on to the next member.
        EXPECT_EQ(parse(StorageCode(member)), member);
        EXPECT_FALSE(UnitSymbol(member).isEmpty());
        // `second` is false when the set already held the symbol, which means two members share
        // it.
        EXPECT_TRUE(symbols.insert(UnitSymbol(member)).second);
    }
}

TEST(StorageCodes, EveryUnitAndFormReadsBack) {
    // Each list must go with the parser of its own kind. A new member is tested here once its
    // All... list returns it, whether or not kCodes has a row for it.
    ExpectOwnCodesAndSymbols(AllDistanceUnits(), DistanceUnitFromCode);
    ExpectOwnCodesAndSymbols(AllFuelUnits(), FuelUnitFromCode);
    ExpectOwnCodesAndSymbols(AllConsumptionForms(), ConsumptionFormFromCode);
}

} // namespace
