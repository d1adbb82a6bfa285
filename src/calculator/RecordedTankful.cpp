/*
 * Builds a fill-up for the fuel log from the calculator's fields and a given date. It is all or
 * nothing: the five fields must each hold a number, or no fill-up is returned.
 */
#include "calculator/RecordedTankful.h"

#include "common/DecimalSeparator.h"
#include "common/ParseNumber.h"
#include "toolkit/files/QtText.h"

namespace {

// Keeps the text as it stands in the field beside its value as a double. An empty field is refused
// whatever ParseNumber makes of it.
std::optional<TLogNumber> LogNumber(const IFuelFields& fields, FuelField field) {
    const QString text = fields.FieldText(field);
    const auto value = ParseNumber(AsU16(text), DecimalSeparator());
    if (text.isEmpty() || !value)
        return std::nullopt;
    return TLogNumber{.Text = text, .Value = static_cast<double>(*value)};
}

} // namespace

std::optional<TFillUp> TankfulOf(const IFuelFields& fields, const QDate& date) {
    const auto begin = LogNumber(fields, FuelField::begodo);
    const auto end = LogNumber(fields, FuelField::endodo);
    const auto fuel = LogNumber(fields, FuelField::filled);
    const auto price = LogNumber(fields, FuelField::price);
    const auto total = LogNumber(fields, FuelField::total);
    // This tests whether the numbers are present, not their size, so a value of zero passes.
    if (!begin || !end || !fuel || !price || !total)
        return std::nullopt;
    TFillUp fillUp;
    fillUp.Date = date;
    fillUp.BeginOdometer = *begin;
    fillUp.EndOdometer = *end;
    fillUp.Fuel = *fuel;
    fillUp.PricePerUnit = *price;
    fillUp.Total = *total;
    return fillUp;
}
