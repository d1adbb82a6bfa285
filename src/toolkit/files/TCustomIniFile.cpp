/*
 * Converts numbers to and from the texts a subclass stores, reaching the store only through the
 * virtual ReadString and WriteString.
 */
#include "toolkit/files/TCustomIniFile.h"

#include "common/DecimalSeparator.h"
#include "common/ParseInteger.h"
#include "common/ParseNumber.h"
#include "toolkit/files/QtText.h"

std::int32_t TCustomIniFile::ReadInteger(const QString& section, const QString& key,
                                         std::int32_t defaultValue) const {
    const QString text = ReadString(section, key, QString());
    // AsU16 gives a view into `text`, so the string needs a name that outlives the parse.
    return ParseInteger(AsU16(text)).value_or(defaultValue);
}

double TCustomIniFile::ReadFloat(const QString& section, const QString& key,
                                 double defaultValue) const {
    const QString text = ReadString(section, key, QString());
    if (text.isEmpty())
        return defaultValue;
    const auto value = ParseNumber(AsU16(text), DecimalSeparator());
    return value ? static_cast<double>(*value) : defaultValue;
}

void TCustomIniFile::WriteInteger(const QString& section, const QString& key, std::int32_t value) {
    WriteString(section, key, QString::number(value));
}

// Each pair is a separate WriteString, so if one throws, the pairs before it have already been
// handed over.
void TCustomIniFile::WriteStrings(const QString& section, const TKeyValues& values) {
    for (const auto& [key, value] : values)
        WriteString(section, key, value);
}
