#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Comma-separated values as RFC 4180 writes them, with a separator of the caller's choice
// (a comma, or a semicolon where the comma is the decimal separator): a field holding the
// separator, a quote or a line break is quoted, and a quote inside it doubled. Lines may end
// in CR LF, LF or CR.

// One record and the line of the text it starts on (the first line is 1). A record that
// breaks the quoting rules has a Problem and the fields read up to it.
struct TCsvRecord {
    int Line = 0;
    QStringList Fields;
    QString Problem;
};

// The records of `text`; empty lines hold none.
QList<TCsvRecord> SplitCsv(QStringView text, QChar separator);

// The separator of a file whose first line is a header: whichever of ',' and ';' comes
// first outside quotes; ',' when neither does.
QChar DetectCsvSeparator(QStringView text);

// `field` as it must be written between separators.
QString QuoteCsvField(const QString& field, QChar separator);

// A text cell as written, so that no spreadsheet takes it for a formula (CSV injection):
// a text that starts with '=', '+', '-', '@', a tab or a CR, or with apostrophes followed by
// one of those, gets one apostrophe in front (quoting comes after). Numbers are not text.
QString ProtectCsvText(const QString& text);

// The text of a cell ProtectCsvText wrote: one apostrophe less on a cell that is apostrophes
// followed by one of those characters, every other cell as it is. Counting the apostrophes
// in is what makes the pair lossless: "'=x" is written "''=x" and read back as "'=x".
QString UnprotectCsvText(const QString& cell);
