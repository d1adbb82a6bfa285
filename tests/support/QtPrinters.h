#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

// GoogleTest shows Qt's texts and bytes in failure messages as text, not as arrays of code
// units. Found by argument-dependent lookup: Qt's types live in the global namespace.

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i)
        *os << (i ? ", " : "") << '"' << list[i].toStdString() << '"';
    *os << '}';
}

// Bytes are not always UTF-8 (language files may be Latin-1), so every byte that is not
// printable ASCII is shown as an escape.
inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
    static const char kHex[] = "0123456789abcdef";
    *os << '"';
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            *os << "\\n";
        else if (c == '\r')
            *os << "\\r";
        else if (c == '\t')
            *os << "\\t";
        else if (c == '"' || c == '\\')
            *os << '\\' << c;
        else if (byte < 0x20 || byte >= 0x7f)
            *os << "\\x" << kHex[byte >> 4] << kHex[byte & 0xf];
        else
            *os << c;
    }
    *os << '"';
}
