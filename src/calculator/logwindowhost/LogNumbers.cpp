/*
 * Turns figures into text through FormatFixed, with a fixed number of decimals per kind or the
 * currency's own. Consumption is computed from the vehicle's units, and a matching QLocale serves
 * what Qt writes itself.
 */
#include "calculator/logwindowhost/LogNumbers.h"

#include "calculator/arithmetic/NumberFormat.h"
#include "common/DecimalSeparator.h"
#include "fuellog/units/Currency.h"

namespace {

QString Fixed(double value, int decimals) {
    return FormatFixed(value, decimals, DecimalSeparator());
}

} // namespace

QString ShownDistance(double value) {
    return Fixed(value, kDistanceDecimals);
}

QString ShownFuel(double value) {
    return Fixed(value, kFuelDecimals);
}

QString ShownPrice(double value) {
    return Fixed(value, kPriceDecimals);
}

QString ShownConsumption(double value) {
    return Fixed(value, kConsumptionDecimals);
}

QString ShownCostPerDistance(double value) {
    return Fixed(value, kCostPerDistanceDecimals);
}

QString ShownMoney(double value, const QString& currency) {
    return Fixed(value, MoneyDecimals(currency));
}

std::optional<double> ConsumptionIn(TConsumptionForm form, double distance, double fuel,
                                    const TVehicleUnits& units) {
    return Consumption(distance, units.Distance, fuel, units.Fuel, form);
}

std::optional<double> ConsumptionFromPer100(TConsumptionForm form, double fuelPer100,
                                            const TVehicleUnits& units) {
    // The distance is 100 in the vehicle's own unit, so 8 gallons per 100 miles goes in as 100
    // miles and 8 gallons.
    return ConsumptionIn(form, 100, fuelPer100, units);
}

QLocale NumberLocale() {
    QLocale locale;
    // The default locale stays if its mark already matches; otherwise C supplies the point and
    // German the comma.
    if (locale.decimalPoint() != QString(QChar(DecimalSeparator())))
        locale = DecimalSeparator() == u'.' ? QLocale::c() : QLocale(QLocale::German);
    // Set after the choice, since a replaced locale brings its own options and German would write
    // 1234.5 as "1.234,5".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}
