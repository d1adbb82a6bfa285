#pragma once

#include <optional>
#include <string_view>

// Reads an extended-precision number typed by the user or written in a language file.
//
// Grammar, in order: any number of spaces (code 32 only); an optional '+' or '-'; any
// number of digits; optionally `decimalSeparator` followed by any number of digits;
// optionally 'E' or 'e', an optional sign and any number of digits (none means exponent 0);
// any number of spaces; the end of the text. The digits and the separator together must
// hold at least one character, so a lone separator reads as 0.
//
// No number (std::nullopt): an empty text or one of spaces only, a lone sign, a thousands
// separator, another decimal separator than `decimalSeparator`, any other character
// (tabs, NULs and letters included), and a value beyond the range of long double.
// A value too small for the type rounds towards zero (underflow is not an error).
// Rounding is to nearest. Never throws; allocates only a scratch copy of the digits.
std::optional<long double> ParseNumber(std::u16string_view text, char16_t decimalSeparator);
