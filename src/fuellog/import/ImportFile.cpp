#include "fuellog/import/ImportFile.h"

#include "toolkit/files/FileLimits.h"

#include <QHashFunctions>

#include <memory>
#include <optional>

namespace {

// The pieces a file is read in, the same for every reading, so that each finds the digest
// the check made.
constexpr qsizetype kPieceBytes = 64 * 1024;

TCsvProblem CannotRead(const QString& reason) {
    return {0, QStringLiteral("the file cannot be read (%1)").arg(reason)};
}

size_t DigestOf(QByteArrayView piece, size_t before) {
    return qHash(piece, before);
}

// The encoding a file's first bytes name, and the bytes of its mark.
void FindEncoding(QByteArrayView start, TImportFile& file) {
    const bool littleEndian = start.startsWith("\xFF\xFE");
    if (littleEndian || start.startsWith("\xFE\xFF")) {
        file.Encoding =
            littleEndian ? TImportEncoding::Utf16LittleEndian : TImportEncoding::Utf16BigEndian;
        file.MarkBytes = 2;
    } else if (start.startsWith("\xEF\xBB\xBF")) {
        file.MarkBytes = 3;
    }
}

// Looks at the file's text a piece at a time, in its encoding, for the first fault.
class TTextCheck {
public:
    std::optional<TCsvProblem> Take(const TImportFile& file, QByteArrayView piece, bool last) {
        if (file.Encoding == TImportEncoding::Utf8) {
            const std::optional<TNotUtf8> notUtf8 = m_utf8.Take(piece, last);
            return notUtf8 ? std::optional(NotUtf8Refusal(*notUtf8)) : std::nullopt;
        }
        if (!m_utf16)
            m_utf16.emplace(file.Encoding == TImportEncoding::Utf16BigEndian);
        return m_utf16->Take(piece, last);
    }

private:
    TUtf8Check m_utf8;
    std::optional<TUtf16Check> m_utf16;
};

} // namespace

// Read to its end even after a fault, so that a file that cannot be read is refused for that,
// as when it was read whole.
TImportSource CheckImportFile(const QString& path) {
    TBoundedFileReader reader(path, kCsvFileLimit);
    if (!reader.Reason().isEmpty())
        return {QString(), CannotRead(reader.Reason()), nullptr};
    TImportFile file{path};
    TTextCheck check;
    std::optional<TCsvProblem> fault;
    QByteArray bytes;
    while (reader.Read(bytes, kPieceBytes)) {
        QByteArrayView text = bytes;
        if (file.Size == 0) {
            FindEncoding(bytes, file);
            text = text.sliced(file.MarkBytes);
        }
        file.Size += bytes.size();
        file.Digest = DigestOf(bytes, file.Digest);
        if (!fault)
            fault = check.Take(file, text, false);
    }
    if (!reader.Reason().isEmpty())
        return {QString(), CannotRead(reader.Reason()), nullptr};
    if (!fault)
        fault = check.Take(file, {}, true);
    if (fault)
        return {QString(), fault, nullptr};
    return {QString(), std::nullopt, std::make_shared<const TImportFile>(file)};
}

TImportFilePieces::TImportFilePieces(const TImportFile& file)
    : m_file(file), m_reader(file.Path, kCsvFileLimit), m_utf8(QStringConverter::Utf8) {}

bool TImportFilePieces::AppendTo(QString& text) {
    if (m_ended)
        return false;
    if (!m_reader.Read(m_bytes, kPieceBytes)) {
        m_ended = true;
        if (!m_reader.Reason().isEmpty())
            throw TImportFileFault{CannotRead(m_reader.Reason())};
        if (m_size != m_file.Size || m_digest != m_file.Digest)
            throw TImportFileFault{CannotRead(QStringLiteral("it changed while it was imported"))};
        return false;
    }
    const QByteArrayView bytes =
        m_size == 0 ? QByteArrayView(m_bytes).sliced(std::min(m_file.MarkBytes, m_bytes.size()))
                    : QByteArrayView(m_bytes);
    m_size += m_bytes.size();
    m_digest = DigestOf(m_bytes, m_digest);
    Decode(bytes, text);
    return true;
}

// The checked bytes decode as they did when checked: UTF-8 through one decoder for all the
// pieces, and UTF-16 in pairs, which no piece splits (a piece has an even size, as the mark).
void TImportFilePieces::Decode(QByteArrayView bytes, QString& text) {
    const qsizetype before = text.size();
    if (m_file.Encoding == TImportEncoding::Utf8) {
        text.resize(before + m_utf8.requiredSpace(bytes.size()));
        const QChar* end = m_utf8.appendToBuffer(text.data() + before, bytes);
        text.resize(end - text.constData());
        return;
    }
    const bool bigEndian = m_file.Encoding == TImportEncoding::Utf16BigEndian;
    text.resize(before + bytes.size() / 2);
    QChar* unit = text.data() + before;
    for (qsizetype at = 0; at + 1 < bytes.size(); at += 2, ++unit) {
        const auto high = uchar(bytes[bigEndian ? at : at + 1]);
        const auto low = uchar(bytes[bigEndian ? at + 1 : at]);
        *unit = QChar(char16_t(high << 8 | low));
    }
}
