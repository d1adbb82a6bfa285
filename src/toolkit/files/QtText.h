#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

// Bridges between the toolkit's QString and the UTF-16 texts of the layers below it.
// Both hold UTF-16 code units, so the conversions copy without re-encoding.

inline std::u16string_view AsU16(QStringView text) {
    return std::u16string_view(text.utf16(), static_cast<std::size_t>(text.size()));
}

inline QString ToQString(std::u16string_view text) {
    return QStringView(text).toString();
}
