/*
 * Appends one row's fields straight to the caller's byte array. The date overload ends in the text
 * overload, which alone places separators and decides on quoting. Nothing resets the first-field
 * flag, End() included, so each row needs a new writer.
 */
#include "fuellog/CsvRowWriter.h"

#include <QString>

TCsvRowWriter::TCsvRowWriter(QByteArray& out, QChar separator)
    : m_out(out), m_separator(separator) {}

void TCsvRowWriter::Field(QStringView text) {
    if (!m_first) {
        if (m_separator.unicode() < 0x80)
            m_out.append(char(m_separator.unicode()));
        else
            m_out.append(QStringView(&m_separator, 1).toUtf8());
    }
    m_first = false;
    bool quoted = false;
    bool ascii = true;
    for (const QChar c : text) {
        quoted = quoted || c == m_separator || c == u'"' || c == u'\n' || c == u'\r';
        ascii = ascii && c.unicode() < 0x80;
    }
    if (quoted) {
        QString field = text.toString();
        field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        m_out.append('"').append(field.toUtf8()).append('"');
    } else if (ascii) {
        // Below 0x80 a character's UTF-8 form is one byte of the same value, so no temporary array
        // is needed.
        for (const QChar c : text)
            m_out.append(char(c.unicode()));
    } else {
        m_out.append(text.toUtf8());
    }
}

void TCsvRowWriter::Field(const QDate& date) {
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    // Years that four digits cannot hold, and an invalid date, are written as Qt writes them:
    // not at all.
    if (!date.isValid() || year < 0 || year > 9999) {
        // An empty field still gets its separator, which keeps the later columns in place.
        Field(QStringView());
        return;
    }
    char16_t text[10] = {};
    const auto digits = [&text](int at, int value, int count) {
        // Filled from the right, so unused leading places become zeros: year 987 gives 0987.
        for (int i = count - 1; i >= 0; --i, value /= 10)
            text[at + i] = char16_t(u'0' + value % 10);
    };
    digits(0, year, 4);
    text[4] = u'-';
    digits(5, month, 2);
    text[7] = u'-';
    digits(8, day, 2);
    Field(QStringView(text, 10));
}

void TCsvRowWriter::End() {
    m_out.append("\r\n");
}
