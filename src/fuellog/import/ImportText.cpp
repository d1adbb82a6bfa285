/*
 * Gives the rest of the import one way to read text, whether it was decoded into memory or is
 * fetched from a file in pieces. Bytes in memory are told apart by their byte-order mark, and
 * UTF-16 is checked in full before it is converted, so the conversion itself need not handle
 * faults.
 */
#include "fuellog/import/ImportText.h"

#include "fuellog/import/ImportFile.h"

#include <QChar>

namespace {

TCsvRecordStream RecordsOf(const TImportSource& source, TImportFilePieces* pieces,
                           QChar separator) {
    if (pieces)
        return TCsvRecordStream(*pieces, separator);
    return TCsvRecordStream(source.Text, separator);
}

QString FromUtf16(QByteArrayView bytes, bool bigEndian) {
    QString text;
    text.reserve(bytes.size() / 2);
    // Two bytes make one unit: 41 00 in little-endian order has high 00 and low 41, which is "A".
    // An odd last byte would be dropped silently, but the check has refused it by then.
    for (qsizetype at = 0; at + 1 < bytes.size(); at += 2) {
        const auto high = uchar(bytes[bigEndian ? at : at + 1]);
        const auto low = uchar(bytes[bigEndian ? at + 1 : at]);
        text.append(QChar(char16_t(high << 8 | low)));
    }
    return text;
}

TImportSource DecodeUtf16(QByteArrayView bytes, bool bigEndian) {
    if (std::optional<TCsvProblem> fault = TUtf16Check(bigEndian).Take(bytes, true))
        return {QString(), fault, nullptr};
    return {FromUtf16(bytes, bigEndian), std::nullopt, nullptr};
}

} // namespace

TImportSource DecodeImportText(QByteArrayView bytes) {
    // The mark is cut off before decoding, so it neither shows up in the first header cell nor
    // shifts the byte pairs.
    if (bytes.startsWith("\xFF\xFE"))
        return DecodeUtf16(bytes.sliced(2), false);
    if (bytes.startsWith("\xFE\xFF"))
        return DecodeUtf16(bytes.sliced(2), true);
    TCsvText decoded = DecodeCsvText(bytes);
    TImportSource source;
    if (decoded.NotUtf8) {
        source.Refusal = NotUtf8Refusal(*decoded.NotUtf8);
        return source;
    }
    source.Text = std::move(decoded.Text);
    return source;
}

TImportSource ReadImportFile(const QString& path) {
    return CheckImportFile(path);
}

// Members are built in the order they are declared, so m_pieces must stay ahead of m_records,
// which is made from it and destroyed first.
TImportReading::TImportReading(const TImportSource& source, QChar separator)
    : m_pieces(source.File ? std::make_unique<TImportFilePieces>(*source.File) : nullptr),
      m_records(RecordsOf(source, m_pieces.get(), separator)) {}

// Defined here because the header only declares TImportFilePieces, and unique_ptr needs the
// complete type to delete it.
TImportReading::~TImportReading() = default;

void LookAtText(const TImportSource& source, const std::function<bool(QStringView)>& look) {
    if (!source.File) {
        look(source.Text);
        return;
    }
    TImportFilePieces pieces(*source.File);
    QString text;
    while (pieces.AppendTo(text)) {
        if (look(text))
            return;
        // Emptied so that the next look gets the new piece alone.
        text.resize(0);
    }
}

TCsvProblem NotUtf8Refusal(const TNotUtf8& notUtf8) {
    return {notUtf8.Line,
            QStringLiteral("the byte 0x%1 in column %2 is not UTF-8; save the file as UTF-8")
                .arg(QString::number(notUtf8.Byte, 16).toUpper())
                .arg(notUtf8.Column)};
}

std::optional<TCsvProblem> TUtf16Check::Take(QByteArrayView piece, bool last) {
    if (m_found)
        return m_found;
    QByteArray joined;
    QByteArrayView bytes = piece;
    // A piece may end in the middle of a unit; the byte kept from it goes in front of this one.
    // `joined` is declared outside the block because `bytes` views it from here on.
    if (!m_odd.isEmpty()) {
        joined = m_odd + piece.toByteArray();
        bytes = joined;
        m_odd.clear();
    }
    qsizetype at = 0;
    for (; at + 1 < bytes.size() && !m_found; at += 2) {
        const auto high = uchar(bytes[m_bigEndian ? at : at + 1]);
        const auto low = uchar(bytes[m_bigEndian ? at + 1 : at]);
        const auto unit = char16_t(high << 8 | low);
        // A unit is judged only once its successor is known, even across pieces. With D83D DE00
        // the first waits, the second completes it and neither waits on; with "AB", A is settled
        // and B waits in turn.
        if (!m_waiting) {
            m_waiting = unit;
            continue;
        }
        const char16_t waiting = *m_waiting;
        m_waiting.reset();
        if (!Settle(waiting, unit))
            m_waiting = unit;
    }
    if (m_found || !last) {
        if (at < bytes.size())
            m_odd = bytes.sliced(at).toByteArray();
        return m_found;
    }
    // Nothing follows the last unit, so a high surrogate here is a lone one and a carriage return
    // ends a line by itself.
    if (m_waiting)
        Settle(*m_waiting, -1);
    if (!m_found && at < bytes.size())
        m_found = TCsvProblem{m_line, QStringLiteral("the file ends in half a UTF-16 character")};
    return m_found;
}

bool TUtf16Check::Settle(char16_t unit, int next) {
    // Of a CR LF pair only the line feed is counted, so the line number goes up once.
    const bool crAlone = unit == u'\r' && next != u'\n';
    if (unit == u'\n' || crAlone)
        ++m_line;
    if (QChar::isHighSurrogate(unit) && next >= 0 && QChar::isLowSurrogate(char16_t(next)))
        return true;
    // Reached by a high surrogate without its low one and by a low one that no high one came
    // before, as the second half of a good pair is never settled on its own.
    if (QChar::isSurrogate(unit))
        m_found = TCsvProblem{m_line, QStringLiteral("half of a UTF-16 character pair")};
    return false;
}
