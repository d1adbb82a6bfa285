#pragma once

#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QStringView>

// One CSV row appended to UTF-8 bytes, each field quoted as QuoteCsvField (CsvRecords.h)
// quotes it and separated from the one before: the bytes of joining the quoted fields and
// encoding the row, without a text of its own for each field.
class TCsvRowWriter {
public:
    TCsvRowWriter(QByteArray& out, QChar separator);

    void Field(QStringView text);
    // A date as QDate::toString(Qt::ISODate) writes it, formatted here because that call
    // is a good part of the time an export takes.
    void Field(const QDate& date);
    // The line break that ends the row.
    void End();

private:
    QByteArray& m_out;
    QChar m_separator;
    bool m_first = true;
};
