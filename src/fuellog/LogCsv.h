#pragma once

#include "fuellog/CsvFormat.h"
#include "fuellog/FillUp.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QList>
#include <QString>

// Fill-ups as comma-separated values, for spreadsheets and other fuel logs: a header row of
// column names, one fill-up per row, dates in ISO 8601 (2026-12-16), numbers with the
// decimal separator the user chose, "yes" or "no" for a partial fill and for one after a
// fill that was not recorded (missed). UTF-8, rows ending in CR LF.
//
// The vehicle and the note are text: one that starts with '=', '+', '-', '@', a tab or a CR,
// or with apostrophes followed by one of those, is written with one apostrophe in front, so
// that a spreadsheet shows it instead of running it as a formula. Reading takes that one
// apostrophe off a text cell that is apostrophes followed by such a character (and only
// there), so "=1+2" comes back as "=1+2", "'=x" (written "''=x") as "'=x" and "'plain"
// as "'plain". Numbers are written as they are, a sign in front included.
//
// A file must be UTF-8, a byte-order mark at its start aside; one that is not is refused
// whole, at the line and column of its first byte that is not, and never read as another
// encoding.
//
// Reading finds the separator from the header and the columns by their names in any order;
// "vehicle", "partial", "missed" and "note" may be left out. Every row is checked, and each bad one
// is reported with its line and reason, so the user can mend the file at once.

struct TCsvOptions {
    QChar Separator = u',';        // ',' or ';'
    QChar DecimalSeparator = u'.'; // '.' or the user's own
};

// The column names, in the order FormatFillUpsCsv writes them.
QStringList CsvColumnNames();

QByteArray FormatFillUpsCsv(const QList<TFillUp>& fillUps, const TCsvOptions& options);

// The rows FormatFillUpsCsv writes, a fill-up at a time.
class TFillUpsCsvFormat final : public TCsvFormat {
public:
    explicit TFillUpsCsvFormat(const TCsvOptions& options) : m_options(options) {}

    void AppendHeader(QByteArray& out) const override;
    void AppendRow(const TFillUp& fillUp, QByteArray& out) const override;

private:
    TCsvOptions m_options;
};

struct TCsvProblem {
    int Line = 0; // of the file, the first being 1; 0 for the file as a whole
    QString Reason;

    bool operator==(const TCsvProblem&) const = default;
};

struct TCsvReading {
    QList<TFillUp> FillUps; // only meaningful without problems
    QList<TCsvProblem> Problems;
};

// Numbers are read with `decimalSeparator`; their text is kept as written in the file.
TCsvReading ReadFillUpsCsv(QByteArrayView bytes, QChar decimalSeparator);
