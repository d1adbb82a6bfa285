#include "fuellog/CsvRecordStream.h"

namespace {

bool IsLineBreak(QChar c) {
    return c == u'\n' || c == u'\r';
}

// Read pieces are let go once this much of them lies behind the record being read.
constexpr qsizetype kDropAfter = 64 * 1024;

} // namespace

TCsvRecordStream::TCsvRecordStream(QStringView text, QChar separator, qsizetype at, int line)
    : m_text(text), m_separator(separator), m_at(at), m_line(line) {}

TCsvRecordStream::TCsvRecordStream(TTextPieces& pieces, QChar separator)
    : m_separator(separator), m_at(0), m_line(1), m_pieces(&pieces) {}

// Pieces are only added while a record is read, so the positions in it stay valid.
bool TCsvRecordStream::Refill() {
    while (m_pieces && m_at >= m_kept.size()) {
        if (!m_pieces->AppendTo(m_kept))
            m_pieces = nullptr;
        m_text = m_kept;
    }
    return m_at < m_text.size();
}

// Only between records, and only when much is read, so that each character moves but once
// or twice.
void TCsvRecordStream::DropRead() {
    if (!m_pieces || m_at < kDropAfter)
        return;
    m_kept.remove(0, m_at);
    m_base += m_at;
    m_at = 0;
    m_text = m_kept;
}

bool TCsvRecordStream::Next(TCsvRecord& record) {
    DropRead();
    while (!AtEnd()) {
        ReadRecord(record);
        const bool blank =
            record.Fields.size() == 1 && record.Fields[0].isEmpty() && record.Problem.isEmpty();
        if (!blank)
            return true;
    }
    return false;
}

// Past one line break, CR LF counted once.
void TCsvRecordStream::SkipLineBreak() {
    const bool cr = Here() == u'\r';
    ++m_at;
    if (cr && !AtEnd() && Here() == u'\n')
        ++m_at;
    ++m_line;
}

void TCsvRecordStream::SkipRestOfLine() {
    while (!AtEnd() && !IsLineBreak(Here()))
        ++m_at;
}

void TCsvRecordStream::ReadRecord(TCsvRecord& record) {
    record.Line = m_line;
    record.Fields.clear();
    record.Problem.clear();
    for (;;) {
        record.Fields.append(ReadField(record.Problem));
        if (!record.Problem.isEmpty())
            SkipRestOfLine();
        if (AtEnd())
            return;
        if (IsLineBreak(Here())) {
            SkipLineBreak();
            return;
        }
        ++m_at; // the separator
    }
}

QString TCsvRecordStream::ReadField(QString& problem) {
    if (!AtEnd() && Here() == u'"')
        return ReadQuoted(problem);
    const qsizetype start = m_at;
    while (!AtEnd() && Here() != m_separator && !IsLineBreak(Here())) {
        if (Here() == u'"') {
            problem = QStringLiteral("a quote inside a field that does not start with one");
            break;
        }
        ++m_at;
    }
    return m_text.sliced(start, m_at - start).toString();
}

QString TCsvRecordStream::ReadQuoted(QString& problem) {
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
