#pragma once

#include <QString>

#include <cstdint>

// The two number formats of the calculator. Both are pure functions of their arguments:
// they read no locale, no setting and no window, never throw (beyond std::bad_alloc) and
// depend on neither the process locale nor the floating-point rounding mode.
//
// Rounding happens in two decimal steps on the exact value of the long double:
//  1. to 18 significant digits, ties to even (the correctly rounded decimal conversion);
//  2. from those 18 digits, half away from zero, to the precision of the format.
// So 0.125 (exact) and 2.675 (2.67499999999999999996 as a long double, 2.67500000000000000
// after step 1) both round up in step 2.
//
// Input range: every finite long double, denormals included. NaN is written "NAN" and the
// infinities "INF" and "-INF"; the calculator's checked arithmetic never produces them.

// The number of decimals the results may be written with, and what any other value means.
inline constexpr std::int32_t kMinDecimals = 0;
inline constexpr std::int32_t kMaxDecimals = 18;
inline constexpr std::int32_t kDefaultDecimals = 2;

// The decimals FormatFixed writes for `decimals`: itself from kMinDecimals to kMaxDecimals,
// else kDefaultDecimals.
std::int32_t DecimalsUsed(std::int32_t decimals);

// The fixed-point format of the calculated results ("%*.*f" with width 1).
//
// `decimals` below 0 or above 18 means 2. The value is rounded as above to `decimals`
// places after the separator, then written as: "-" when the rounded value is negative and
// not zero (a value that rounds to zero has no sign); the integer digits, at least "0";
// then, when `decimals` > 0, `separator` and exactly `decimals` digits.
// A rounded magnitude of 10^18 or more is written as FormatGeneral writes it, but with up
// to 18 significant digits ("1.5E20", "1E18").
// Examples with 2 decimals and '.': 0.125 -> "0.13", -0.001 -> "0.00", 1234.5 -> "1234.50".
QString FormatFixed(long double value, std::int32_t decimals, char16_t separator);

// The general format of the total price: at most 15 significant digits, no trailing zeros.
//
// The value is rounded as above to 15 significant digits and trailing zeros are dropped;
// zero is written "0". With value = 0.d1d2... x 10^E (d1 not zero):
//  - for -3 <= E <= 15 the plain form: "-" when negative, then for E <= 0 "0", `separator`,
//    -E zeros and the digits; for E > 0 the first E digits (padded with zeros) and, when
//    digits remain, `separator` and the rest ("60", "48.5847", "0.0001");
//  - otherwise the scientific form: "-" when negative, the first digit, `separator` and the
//    other digits when there are any, "E", "-" when E-1 is negative, and |E-1| without
//    leading zeros or "+" ("1E-5", "1.5E20").
QString FormatGeneral(long double value, char16_t separator);
