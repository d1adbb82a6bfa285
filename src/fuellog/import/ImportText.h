#pragma once

#include "fuellog/CsvRecordStream.h"
#include "fuellog/CsvText.h"
#include "fuellog/LogCsv.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct TImportFile;
class TImportFilePieces;

// The text of a file to import, read again for every preview of it and for the import. UTF-8,
// with or without a byte-order mark, as our own files are; UTF-16 in either byte order when a
// byte-order mark says so, as spreadsheets save "Unicode text". Nothing else is guessed:
// bytes that are none of these are refused at the line of the first bad one.
//
// A text given as bytes is decoded once and kept. A file is checked whole once, then read
// again a piece at a time by every reading of it, so that its text is never held whole; a
// reading that does not find the bytes it first found (the file was changed or cannot be
// read any more) raises TImportFileFault.
struct TImportSource {
    QString Text;                            // of a text given as bytes; empty for a file
    std::optional<TCsvProblem> Refusal;      // why the file cannot be read
    std::shared_ptr<const TImportFile> File; // a file read again by every reading, or null
};

// Raised by a reading of a file that cannot be read as it was when it was checked; nothing
// read in that reading may be used.
struct TImportFileFault {
    TCsvProblem Problem;
};

TImportSource DecodeImportText(QByteArrayView bytes);

// The file at `path`, up to the CSV file limit.
TImportSource ReadImportFile(const QString& path);

// One reading of a source, record by record from its start. Raises TImportFileFault as
// TImportSource says.
class TImportReading {
public:
    TImportReading(const TImportSource& source, QChar separator);
    ~TImportReading();
    TImportReading(const TImportReading&) = delete;
    TImportReading& operator=(const TImportReading&) = delete;

    TCsvRecordStream& Records() { return m_records; }

private:
    std::unique_ptr<TImportFilePieces> m_pieces;
    TCsvRecordStream m_records;
};

// Calls `look` with the text of `source` a piece at a time from its start until it returns
// true or the text ends. Raises TImportFileFault as TImportSource says.
void LookAtText(const TImportSource& source, const std::function<bool(QStringView)>& look);

// Why bytes that are not UTF-8 are refused.
TCsvProblem NotUtf8Refusal(const TNotUtf8& notUtf8);

// Where UTF-16 code units stop being UTF-16 (a lone surrogate, an odd last byte), the byte
// pairs looked at a piece at a time (the mark dropped before).
class TUtf16Check {
public:
    explicit TUtf16Check(bool bigEndian) : m_bigEndian(bigEndian) {}

    // Looks at `piece`, the last one when `last` says so; the first fault so far.
    std::optional<TCsvProblem> Take(QByteArrayView piece, bool last);

private:
    // Looks at `unit`, knowing the unit after it when `next` is not negative; true when that
    // one completes the pair `unit` starts.
    bool Settle(char16_t unit, int next);

    bool m_bigEndian;
    int m_line = 1;
    QByteArray m_odd;                  // a byte the next piece completes
    std::optional<char16_t> m_waiting; // a unit whose meaning depends on the next
    std::optional<TCsvProblem> m_found;
};
