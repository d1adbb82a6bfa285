#include "fuellog/CsvRecords.h"

namespace {

bool IsLineBreak(QChar c) {
    return c == u'\n' || c == u'\r';
}

// Reads the records one character at a time, keeping count of lines (CR LF is one break).
class TCsvReader {
public:
    TCsvReader(QStringView text, QChar separator) : m_text(text), m_separator(separator) {}

    QList<TCsvRecord> ReadAll() {
        QList<TCsvRecord> records;
        while (m_at < m_text.size()) {
            TCsvRecord record = ReadRecord();
            const bool blank =
                record.Fields.size() == 1 && record.Fields[0].isEmpty() && record.Problem.isEmpty();
            if (!blank)
                records.append(record);
        }
        return records;
    }

private:
    bool AtEnd() const { return m_at >= m_text.size(); }
    QChar Here() const { return m_text[m_at]; }

    // Past one line break, CR LF counted once.
    void SkipLineBreak() {
        if (Here() == u'\r' && m_at + 1 < m_text.size() && m_text[m_at + 1] == u'\n')
            ++m_at;
        ++m_at;
        ++m_line;
    }

    void SkipRestOfLine() {
        while (!AtEnd() && !IsLineBreak(Here()))
            ++m_at;
    }

    TCsvRecord ReadRecord() {
        TCsvRecord record;
        record.Line = m_line;
        for (;;) {
            record.Fields.append(ReadField(record.Problem));
            if (!record.Problem.isEmpty())
                SkipRestOfLine();
            if (AtEnd())
                return record;
            if (IsLineBreak(Here())) {
                SkipLineBreak();
                return record;
            }
            ++m_at; // the separator
        }
    }

    QString ReadField(QString& problem) {
        if (!AtEnd() && Here() == u'"')
            return ReadQuoted(problem);
        QString field;
        while (!AtEnd() && Here() != m_separator && !IsLineBreak(Here())) {
            if (Here() == u'"') {
                problem = QStringLiteral("a quote inside a field that does not start with one");
                return field;
            }
            field += Here();
            ++m_at;
        }
        return field;
    }

    QString ReadQuoted(QString& problem) {
        QString field;
        ++m_at; // the opening quote
        for (;;) {
            if (AtEnd()) {
                problem = QStringLiteral("a quoted field is not closed");
                return field;
            }
            if (Here() == u'"') {
                ++m_at;
                if (AtEnd() || Here() != u'"')
                    break;
            } else if (IsLineBreak(Here())) {
                // Kept as written; only the line count needs the break's kind.
                const qsizetype start = m_at;
                SkipLineBreak();
                field += m_text.sliced(start, m_at - start);
                continue;
            }
            field += Here();
            ++m_at;
        }
        if (!AtEnd() && Here() != m_separator && !IsLineBreak(Here()))
            problem = QStringLiteral("text after the closing quote of a field");
        return field;
    }

    QStringView m_text;
    QChar m_separator;
    qsizetype m_at = 0;
    int m_line = 1;
};

} // namespace

QList<TCsvRecord> SplitCsv(QStringView text, QChar separator) {
    return TCsvReader(text, separator).ReadAll();
}

QChar DetectCsvSeparator(QStringView text) {
    bool quoted = false;
    for (const QChar c : text) {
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
