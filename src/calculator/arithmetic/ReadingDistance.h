#pragma once

#include <QString>

// The distance between two odometer readings as a person writes it: with as many decimals
// as the readings were typed with, so 1000 to 1446.4 is "446.4", never the
// "446.400000000001" that subtracting their binary values gives.

// Digits after the decimal mark ('.' or ',') of a typed number; 0 without one.
int TypedDecimals(const QString& typed);

// `end` less `begin`, with the decimals the more precise of the two texts has; a reading
// typed with none of them (an empty text) is written as FormatGeneral writes it.
QString FormatReadingDistance(const QString& beginText, double begin, const QString& endText,
                              double end, char16_t separator);
