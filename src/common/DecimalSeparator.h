#pragma once

// The decimal separator that numbers are read and written with, process-wide.
// It starts as '.'; the toolkit replaces it with the user's regional setting when the
// application starts and whenever the system announces a locale change.
// Safe to read from any thread.

char16_t DecimalSeparator();
void SetDecimalSeparator(char16_t separator);
