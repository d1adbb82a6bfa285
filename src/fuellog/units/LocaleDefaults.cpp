/*
 * Maps a locale's measurement system to the units of a new vehicle and to a consumption form, and
 * takes over the locale's currency when the currency table knows its code.
 */
#include "fuellog/units/LocaleDefaults.h"

#include "fuellog/units/Currency.h"

TVehicleUnits VehicleDefaults(const QLocale& locale) {
    TVehicleUnits defaults;
    switch (locale.measurementSystem()) {
    case QLocale::ImperialUSSystem:
        defaults.Distance = TDistanceUnit::Mile;
        defaults.Fuel = TFuelUnit::UsGallon;
        break;
    case QLocale::ImperialUKSystem:
        defaults.Distance = TDistanceUnit::Mile;
        defaults.Fuel = TFuelUnit::Litre;
        break;
    // Metric keeps the units that a new TVehicleUnits starts with.
    case QLocale::MetricSystem:
        break;
    }
    const QString currency = locale.currencySymbol(QLocale::CurrencyIsoCode);
    // A locale with no currency, or with one outside the table, leaves Currency as it was
    // constructed.
    if (IsCurrencyCode(currency))
        defaults.Currency = currency;
    return defaults;
}

TConsumptionForm DefaultConsumptionForm(const QLocale& locale) {
    switch (locale.measurementSystem()) {
    case QLocale::ImperialUSSystem:
        return TConsumptionForm::MpgUs;
    case QLocale::ImperialUKSystem:
        return TConsumptionForm::MpgUk;
    case QLocale::MetricSystem:
        break;
    }
    return TConsumptionForm::LitresPer100Km;
}
