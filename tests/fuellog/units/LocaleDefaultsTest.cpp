/*
 * Checks the units, currency and consumption form a locale starts with. The same QLocale goes to
 * VehicleDefaults and DefaultConsumptionForm, whose answers need not share units: Britain gets
 * miles and litres for the vehicle, yet miles per imperial gallon as its form.
 */
#include "fuellog/units/LocaleDefaults.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

namespace {

using TableRows::PrintTo;

using enum TDistanceUnit;
using enum TFuelUnit;
using enum TConsumptionForm;

struct DefaultsCase {
    const char* name;
    const char* locale;
    TDistanceUnit distance;
    TFuelUnit fuel;
    const char* currency;
    TConsumptionForm form;
};

const DefaultsCase kDefaults[] = {
    {"Germany", "de_DE", Kilometre, Litre, "EUR", LitresPer100Km},
    {"the US", "en_US", Mile, UsGallon, "USD", MpgUs},
    {"Britain, miles on litres", "en_GB", Mile, Litre, "GBP", MpgUk},
    {"Switzerland", "de_CH", Kilometre, Litre, "CHF", LitresPer100Km},
    {"Japan", "ja_JP", Kilometre, Litre, "JPY", LitresPer100Km},
    // The C locale is metric and names no currency.
    {"no country", "C", Kilometre, Litre, "", LitresPer100Km},
};

class LocaleDefaults : public testing::TestWithParam<DefaultsCase> {};

TEST_P(LocaleDefaults, FollowTheMeasurementSystemAndCurrency) {
    const DefaultsCase& c = GetParam();
    // QLocale does not report a name it cannot match but falls back to another locale, so a
    // mistyped name in the table would test the wrong defaults.
    const QLocale locale(QString::fromLatin1(c.locale));
    const TVehicleUnits vehicle = VehicleDefaults(locale);
    EXPECT_EQ(vehicle.Distance, c.distance);
    EXPECT_EQ(vehicle.Fuel, c.fuel);
    EXPECT_EQ(vehicle.Currency, QString::fromLatin1(c.currency));
    EXPECT_EQ(DefaultConsumptionForm(locale), c.form);
}

INSTANTIATE_TEST_SUITE_P(Units, LocaleDefaults, testing::ValuesIn(kDefaults), RowName());

} // namespace
