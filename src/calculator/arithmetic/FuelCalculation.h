#pragma once

#include <QString>

#include <functional>

// The calculator's arithmetic on the texts of its nine fields, without any window.
//
// Every operation reads the field texts it needs through IFuelFields at the moment it needs
// them and writes its results back at once, one field after another. Later results read
// earlier ones back from their texts, so the rounding of a shown result carries into the
// results computed from it. Numbers are read with ParseNumber and written with the
// formats of NumberFormat.h, both with the current DecimalSeparator().
//
// Errors are exceptions from runtime/Exceptions.h and end the operation at once; the fields
// written before the error keep their new texts, all others their previous ones:
//  - EConvertError "'%s' is not a valid floating point value" naming the whole text of a
//    field that is not a number;
//  - EConvertError "'%s' is not a valid integer value" naming the decimals text;
//  - EZeroDivide, EInvalidOp, EOverflow from the checked arithmetic of FloatMath.h.

enum class FuelField { begodo, endodo, filled, price, total, distance, mpg, litreperkm, cost };

// The nine edit fields. The form implements this with its edits; setting a text may run
// that edit's change handler (for example UpdateTotalPrice) before SetFieldText returns.
class IFuelFields {
public:
    virtual ~IFuelFields() = default;
    virtual QString FieldText(FuelField field) const = 0;
    virtual void SetFieldText(FuelField field, const QString& text) = 0;
};

// Supplies the text of the decimals setting. Called anew before each result, so a change of
// the setting counts from the next result on.
using DecimalsSource = std::function<QString()>;

// The total price (the change handlers of `filled` and `price`): when both texts are
// non-empty, parses `filled`, then `price`, and writes FormatGeneral of their product into
// `total`. When either text is empty, nothing changes. On an error `total` keeps its text.
void UpdateTotalPrice(IFuelFields& fields);

// Calculate. When `begodo`, `endodo`, `filled` or `price` is empty (tested in that order)
// nothing changes and nothing is reported. Otherwise four results, each by the same steps:
// read the decimals text from `decimals` and convert it with ParseInteger (no default:
// any other text raises the integer error); parse the first operand; parse the second;
// compute; write FormatFixed(result, decimals) (decimals outside 0..18 mean 2):
//  1. `distance` = `endodo` - `begodo`
//  2. `mpg` = `distance` / `filled`
//  3. `litreperkm` = `filled` / `distance` * 100
//  4. `cost` = `total` / `distance`
// `distance` is read back from its text in steps 2 to 4; `price` is never read.
void Calculate(IFuelFields& fields, const DecimalsSource& decimals);

// Sets the nine texts to empty in the order of FuelField (the change handlers of `filled`
// and `price` run and find an empty text). Never fails unless a change handler does.
void ClearFields(IFuelFields& fields);
