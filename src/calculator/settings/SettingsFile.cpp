/*
 * Maps typed values to sections and keys of the settings file and back. The functions keep no
 * state of their own: they work on the settings object they are handed and accept null, where
 * readers give a default or no value and writers do nothing. Numbers are stored as decimal text.
 */
#include "calculator/settings/SettingsFile.h"

#include "calculator/arithmetic/NumberFormat.h"
#include "common/ParseInteger.h"
#include "toolkit/files/QtText.h"

namespace {

const QString kPosition = QStringLiteral("Position");
// These four keys serve both "Position" and "LogWindow". Changing a key's text makes values
// already saved under the old one unreachable.
const QString kTop = QStringLiteral("Top");
const QString kLeft = QStringLiteral("Left");
const QString kHeight = QStringLiteral("Height");
const QString kWidth = QStringLiteral("Width");
const QString kSettings = QStringLiteral("Settings");
const QString kDecimal = QStringLiteral("Decimal");
const QString kLanguage = QStringLiteral("Language");
const QString kLog = QStringLiteral("Log");
const QString kVehicle = QStringLiteral("Vehicle");
const QString kConsumption = QStringLiteral("Consumption");
const QString kLogWindow = QStringLiteral("LogWindow");

void WriteBoundsTo(TCustomIniFile& settings, const QString& section, const TWindowBounds& bounds) {
    // One change for all four, so a crash while writing never mixes two places.
    settings.WriteStrings(section, {{kTop, QString::number(bounds.Top)},
                                    {kLeft, QString::number(bounds.Left)},
                                    {kHeight, QString::number(bounds.Height)},
                                    {kWidth, QString::number(bounds.Width)}});
}

} // namespace

TWindowBounds ReadWindowBounds(const TCustomIniFile* settings) {
    // The struct's initial values serve as the default for each key separately: a file that holds
    // just Width=500 gives 0, 0, 333 and 500.
    TWindowBounds bounds;
    if (!settings)
        return bounds;
    bounds.Top = settings->ReadInteger(kPosition, kTop, bounds.Top);
    bounds.Left = settings->ReadInteger(kPosition, kLeft, bounds.Left);
    bounds.Height = settings->ReadInteger(kPosition, kHeight, bounds.Height);
    bounds.Width = settings->ReadInteger(kPosition, kWidth, bounds.Width);
    return bounds;
}

void WriteWindowBounds(TCustomIniFile* settings, const TWindowBounds& bounds) {
    if (!settings)
        return;
    WriteBoundsTo(*settings, kPosition, bounds);
}

// All or nothing, unlike ReadWindowBounds: one missing or unreadable value discards the other
// three, so saved numbers are never mixed with defaults.
std::optional<TWindowBounds> ReadLogWindowBounds(const TCustomIniFile* settings) {
    if (!settings)
        return std::nullopt;
    std::optional<std::int32_t> values[4];
    // The order must match the fields of TWindowBounds, which the return below fills by position.
    const QString keys[4] = {kTop, kLeft, kHeight, kWidth};
    for (int i = 0; i < 4; ++i) {
        values[i] = ParseInteger(AsU16(settings->ReadString(kLogWindow, keys[i], QString())));
        if (!values[i])
            return std::nullopt;
    }
    return TWindowBounds{*values[0], *values[1], *values[2], *values[3]};
}

void WriteLogWindowBounds(TCustomIniFile* settings, const TWindowBounds& bounds) {
    if (settings)
        WriteBoundsTo(*settings, kLogWindow, bounds);
}

QString ReadDecimalsText(const TCustomIniFile* settings) {
    const QString defaultDecimals = QString::number(kDefaultDecimals);
    return settings ? settings->ReadString(kSettings, kDecimal, defaultDecimals) : defaultDecimals;
}

std::int32_t ReadDecimalsInUse(const TCustomIniFile* settings) {
    const auto decimals = ParseInteger(AsU16(ReadDecimalsText(settings)));
    // Text that is no integer becomes -1, which lies outside 0 to 18, so it ends at the default
    // just as an out-of-range number does: "abc" and "19" both give 2.
    return DecimalsUsed(decimals.value_or(-1));
}

// Stores the number as given; the range is applied on reading, in ReadDecimalsInUse.
void WriteDecimals(TCustomIniFile* settings, std::int32_t decimals) {
    if (settings)
        settings->WriteString(kSettings, kDecimal, QString::number(decimals));
}

QString ReadRememberedLanguage(const TCustomIniFile* settings) {
    return settings ? settings->ReadString(kSettings, kLanguage, QString()) : QString();
}

void WriteRememberedLanguage(TCustomIniFile* settings, const QString& language) {
    if (settings)
        settings->WriteString(kSettings, kLanguage, language);
}

QString ReadRememberedVehicle(const TCustomIniFile* settings) {
    return settings ? settings->ReadString(kLog, kVehicle, QString()) : QString();
}

void WriteRememberedVehicle(TCustomIniFile* settings, const QString& vehicle) {
    // A missing key reads as empty text, so an empty vehicle adds no key to a file without one.
    // Skipping equal values spares a write, and with it a possible write error, when the same
    // vehicle is chosen again.
    if (settings && settings->ReadString(kLog, kVehicle, QString()) != vehicle)
        settings->WriteString(kLog, kVehicle, vehicle);
}

TConsumptionForm ReadConsumptionForm(const TCustomIniFile* settings, TConsumptionForm fallback) {
    if (!settings)
        return fallback;
    // Spaces around the code are dropped before the lookup, so " km/L " counts as "km/L"; text
    // that matches no code gives the fallback.
    return ConsumptionFormFromCode(settings->ReadString(kLog, kConsumption, QString()).trimmed())
        .value_or(fallback);
}

void WriteConsumptionForm(TCustomIniFile* settings, TConsumptionForm form) {
    const QString code = StorageCode(form);
    // Compares the stored text, not the form read from it, so a missing or unknown code is
    // replaced even when the fallback equals the new form.
    if (settings && settings->ReadString(kLog, kConsumption, QString()) != code)
        settings->WriteString(kLog, kConsumption, code);
}
