#pragma once

#include "calculator/paths/ProgramFolders.h"
#include "fuellog/units/Units.h"
#include "toolkit/files/TIniFile.h"

#include <QString>

#include <cstdint>
#include <optional>

// What the main form reads from and writes to its settings file "kdlc.ini", which lies in the
// folder handed to the main form (ProgramFolders.h), so a test hands it a folder of its own.

// The main window's outer bounds as the section "Position" keeps them.
struct TWindowBounds {
    std::int32_t Top = 0;
    std::int32_t Left = 0;
    std::int32_t Height = 333;
    std::int32_t Width = 387;

    bool operator==(const TWindowBounds&) const = default;
};

// Reads Top, Left, Height and Width of section "Position" in that order. A value that is
// missing or not an integer (TCustomIniFile::ReadInteger) gives the default of
// TWindowBounds, and so does every value when `settings` is null (the settings object could
// not be created). Never fails.
TWindowBounds ReadWindowBounds(const TCustomIniFile* settings);

// Writes Top, Left, Height and Width of section "Position" in that order, as one change of
// the file for a TIniFile. A failed write raises its error (EIniFileWriteError "Unable to
// write to %s" for a TIniFile), the file then keeping its old values. Does nothing when
// `settings` is null.
void WriteWindowBounds(TCustomIniFile* settings, const TWindowBounds& bounds);

// The log window's outer bounds, kept in section "LogWindow" with the same four keys; none
// until all four were written as integers.
std::optional<TWindowBounds> ReadLogWindowBounds(const TCustomIniFile* settings);
// Writes them as one change of the file; fails as WriteWindowBounds does.
void WriteLogWindowBounds(TCustomIniFile* settings, const TWindowBounds& bounds);

// The text of key "Decimal" in section "Settings", "2" when it is missing (or when
// `settings` is null); read anew at every call. Converting it is the caller's business.
QString ReadDecimalsText(const TCustomIniFile* settings);

// The decimals the next result would be written with: the whole number that "Decimal" holds
// when it is 0 to 18, else 2; also 2 for a text that is not a whole number, which the next
// Calculate reports instead of using.
std::int32_t ReadDecimalsInUse(const TCustomIniFile* settings);
// Writes "Decimal" as one change of the file; fails as WriteWindowBounds does.
void WriteDecimals(TCustomIniFile* settings, std::int32_t decimals);

// The language the user chose last (key "Language" of section "Settings"); empty when none
// was chosen or `settings` is null.
QString ReadRememberedLanguage(const TCustomIniFile* settings);
// Writes "Language"; fails as WriteWindowBounds does.
void WriteRememberedLanguage(TCustomIniFile* settings, const QString& language);

// "Vehicle" of section "Log": the vehicle last chosen on the Log page, empty when none is.
QString ReadRememberedVehicle(const TCustomIniFile* settings);
// Writes it when it changed; fails as WriteWindowBounds does.
void WriteRememberedVehicle(TCustomIniFile* settings, const QString& vehicle);

// "Consumption" of section "Log": the form every view of the log shows consumption in, as its
// storage code ("L/100km", "km/L", "mpg US", "mpg UK"); `fallback` when none is written, the
// text is no such code, or `settings` is null.
TConsumptionForm ReadConsumptionForm(const TCustomIniFile* settings, TConsumptionForm fallback);
// Writes it when it changed; fails as WriteWindowBounds does.
void WriteConsumptionForm(TCustomIniFile* settings, TConsumptionForm form);
