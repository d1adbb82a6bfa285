#pragma once

#include "fuellog/CsvRecords.h"

#include <QChar>
#include <QStringView>

// The records of a CSV text one at a time, by the rules of CsvRecords.h (SplitCsv gathers
// them all): an import reads a file several times, and holding every field of a large file
// as separate texts would take several times the memory of the text itself.
class TCsvRecordStream {
public:
    // From `at` in `text`, which is the start of line `line`.
    TCsvRecordStream(QStringView text, QChar separator, qsizetype at = 0, int line = 1);

    // The next record that is not an empty line, or false at the end of the text.
    bool Next(TCsvRecord& record);

    // Where the next record starts, and its line.
    qsizetype Position() const { return m_at; }
    int Line() const { return m_line; }

private:
    bool AtEnd() const { return m_at >= m_text.size(); }
    QChar Here() const { return m_text[m_at]; }
    void SkipLineBreak();
    void SkipRestOfLine();
    void ReadRecord(TCsvRecord& record);
    QString ReadField(QString& problem);
    QString ReadQuoted(QString& problem);

    QStringView m_text;
    QChar m_separator;
    qsizetype m_at;
    int m_line;
};
