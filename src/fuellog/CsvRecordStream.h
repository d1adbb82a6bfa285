#pragma once

#include "fuellog/CsvRecords.h"

#include <QChar>
#include <QString>
#include <QStringView>

// A text handed over a piece at a time, as a file is decoded while it is read.
class TTextPieces {
public:
    virtual ~TTextPieces() = default;

    // Appends the next piece of the text (maybe empty) to `text`; false at the end.
    virtual bool AppendTo(QString& text) = 0;
};

// The records of a CSV text one at a time, by the rules of CsvRecords.h (SplitCsv gathers
// them all): an import reads a file several times, and holding every field of a large file
// as separate texts would take several times the memory of the text itself. The text is
// either whole in memory or handed over in pieces, of which only those that the record
// being read needs are kept.
class TCsvRecordStream {
public:
    // From `at` in `text`, which is the start of line `line`.
    TCsvRecordStream(QStringView text, QChar separator, qsizetype at = 0, int line = 1);
    // From the start of the text `pieces` hands over, which must outlive the stream.
    TCsvRecordStream(TTextPieces& pieces, QChar separator);

    // The next record that is not an empty line, or false at the end of the text.
    bool Next(TCsvRecord& record);

    // Where the next record starts, counted from the start of the whole text, and its line.
    qsizetype Position() const { return m_base + m_at; }
    int Line() const { return m_line; }

private:
    bool AtEnd() { return m_at >= m_text.size() && !Refill(); }
    bool Refill();
    void DropRead();
    QChar Here() const { return m_text[m_at]; }
    void SkipLineBreak();
    void SkipRestOfLine();
    void ReadRecord(TCsvRecord& record);
    QString ReadField(QString& problem);
    QString ReadQuoted(QString& problem);

    QStringView m_text; // the whole text, or what is kept of the pieces
    QChar m_separator;
    qsizetype m_at;
    int m_line;
    TTextPieces* m_pieces = nullptr;
    QString m_kept;       // the pieces not yet read past
    qsizetype m_base = 0; // where m_text starts in the whole text
};
