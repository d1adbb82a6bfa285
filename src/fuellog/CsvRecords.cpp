#include "fuellog/CsvRecords.h"

#include "fuellog/CsvRecordStream.h"

namespace {

bool IsLineBreak(QChar c) {
    return c == u'\n' || c == u'\r';
}

} // namespace

QList<TCsvRecord> SplitCsv(QStringView text, QChar separator) {
    QList<TCsvRecord> records;
    TCsvRecordStream stream(text, separator);
    for (TCsvRecord record; stream.Next(record);)
        records.append(record);
    return records;
}

QChar DetectCsvSeparator(QStringView text) {
    bool quoted = false;
    for (const QChar c : text) {
        // A doubled quote flips the state twice and so leaves it unchanged.
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u',' || c == u';'))
            return c;
        else if (!quoted && IsLineBreak(c))
            break;
    }
    return u',';
}

QString QuoteCsvField(const QString& field, QChar separator) {
    const bool needsQuotes = field.contains(separator) || field.contains(u'"') ||
                             field.contains(u'\n') || field.contains(u'\r');
    if (!needsQuotes)
        return field;
    QString quoted = field;
    // Inner quotes are doubled before the outer pair is added, which must stay single.
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

namespace {

// What a spreadsheet may take for the start of a formula; a tab or a CR it may skip to reach
// one.
bool StartsFormula(QChar c) {
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

// Whether `text` is apostrophes (maybe none) and then a character a formula starts with.
bool NeedsApostrophe(QStringView text) {
    qsizetype at = 0;
    while (at < text.size() && text[at] == u'\'')
        ++at;
    return at < text.size() && StartsFormula(text[at]);
}

} // namespace

QString ProtectCsvText(const QString& text) {
    return NeedsApostrophe(text) ? u'\'' + text : text;
}

QString UnprotectCsvText(const QString& cell) {
    return cell.startsWith(u'\'') && NeedsApostrophe(cell) ? cell.sliced(1) : cell;
}
