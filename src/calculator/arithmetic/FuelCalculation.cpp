/*
 * Parses field texts into numbers, computes with checked arithmetic and writes the results back as
 * text. The fields are the only state, so a result needed later is stored first and parsed again.
 * Calculate sends each result through WriteResult, while UpdateTotalPrice writes the product in
 * the general format, without the decimals setting.
 */
#include "calculator/arithmetic/FuelCalculation.h"

#include "calculator/arithmetic/NumberFormat.h"
#include "common/DecimalSeparator.h"
#include "common/ParseInteger.h"
#include "common/ParseNumber.h"
#include "runtime/Exceptions.h"
#include "runtime/FloatMath.h"
#include "runtime/ResStrings.h"
#include "toolkit/files/QtText.h"

#include <cstdint>

namespace {

long double ReadNumber(const IFuelFields& fields, FuelField field) {
    const QString text = fields.FieldText(field);
    const auto value = ParseNumber(AsU16(text), DecimalSeparator());
    if (!value)
        throw EConvertError(ResStr::SInvalidFloat, {AsU16(text)});
    return *value;
}

// Any integer passes here, negative ones too; the range is left to FormatFixed.
std::int32_t ReadDecimals(const DecimalsSource& source) {
    const QString text = source();
    const auto value = ParseInteger(AsU16(text));
    if (!value)
        throw EConvertError(ResStr::SInvalidInteger, {AsU16(text)});
    return *value;
}

using Operation = long double (*)(long double, long double);

// One result: the decimals, the first operand, the second, the arithmetic, the text.
void WriteResult(IFuelFields& fields, const DecimalsSource& decimals, FuelField result,
                 FuelField first, FuelField second, Operation operation) {
    // The decimals come first, so an invalid setting is reported before an invalid operand.
    // Everything that can throw while reading or computing precedes SetFieldText, so a failed
    // result keeps its old text.
    const std::int32_t places = ReadDecimals(decimals);
    const long double a = ReadNumber(fields, first);
    const long double b = ReadNumber(fields, second);
    const long double value = operation(a, b);
    fields.SetFieldText(result, FormatFixed(value, places, DecimalSeparator()));
}

// Filled 40 over distance 500 gives 0.08, times 100 is 8. A zero distance already throws in the
// division.
long double PerHundred(long double a, long double b) {
    return CheckedMultiply(CheckedDivide(a, b), 100);
}

} // namespace

void UpdateTotalPrice(IFuelFields& fields) {
    if (fields.FieldText(FuelField::filled).isEmpty() ||
        fields.FieldText(FuelField::price).isEmpty())
        return;
    const long double filled = ReadNumber(fields, FuelField::filled);
    const long double price = ReadNumber(fields, FuelField::price);
    fields.SetFieldText(FuelField::total,
                        FormatGeneral(CheckedMultiply(filled, price), DecimalSeparator()));
}

void Calculate(IFuelFields& fields, const DecimalsSource& decimals) {
    for (const FuelField input :
         {FuelField::begodo, FuelField::endodo, FuelField::filled, FuelField::price}) {
        if (fields.FieldText(input).isEmpty())
            return;
    }
    using enum FuelField;
    // The order matters, as the three results below parse the distance written here. With 0
    // decimals, 100.4 - 0 is stored as 100 and they use 100. Equal odometer readings store a zero
    // distance and, with fuel filled, a zero mpg; litreperkm then throws, leaving it and cost
    // unchanged.
    WriteResult(fields, decimals, distance, endodo, begodo, CheckedSubtract);
    WriteResult(fields, decimals, mpg, distance, filled, CheckedDivide);
    WriteResult(fields, decimals, litreperkm, filled, distance, PerHundred);
    WriteResult(fields, decimals, cost, total, distance, CheckedDivide);
}

// UpdateTotalPrice, run by the change handler of filled, returns at the empty text before it
// parses price, so a price that is not a number does not stop the clearing.
void ClearFields(IFuelFields& fields) {
    using enum FuelField;
    for (const FuelField field :
         {begodo, endodo, filled, price, total, distance, mpg, litreperkm, cost})
        fields.SetFieldText(field, QString());
}
