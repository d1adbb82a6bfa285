#pragma once

#include "fuellog/CsvRecordStream.h"
#include "fuellog/import/ImportText.h"
#include "toolkit/files/BoundedFileReader.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

// A file to import, checked whole once and then read again, a piece at a time, by every
// reading of it (see TImportSource).

enum class TImportEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

// The file as it was when it was checked.
struct TImportFile {
    QString Path;
    TImportEncoding Encoding = TImportEncoding::Utf8;
    qsizetype MarkBytes = 0; // of the byte-order mark, which is no text
    qint64 Size = 0;
    size_t Digest = 0; // of all its bytes, which a later reading must find again
};

// Reads the file at `path` once, checking that it can be read and that its bytes are text:
// the source that reads it again, or why it is refused.
TImportSource CheckImportFile(const QString& path);

// The text of a checked file, decoded a piece at a time. Raises TImportFileFault when the
// file cannot be read, or at its end when its bytes are not those checked.
class TImportFilePieces final : public TTextPieces {
public:
    explicit TImportFilePieces(const TImportFile& file);

    bool AppendTo(QString& text) override;

private:
    void Decode(QByteArrayView bytes, QString& text);

    TImportFile m_file;
    TBoundedFileReader m_reader;
    QStringDecoder m_utf8;
    QByteArray m_bytes;
    qint64 m_size = 0;
    size_t m_digest = 0;
    bool m_ended = false;
};
