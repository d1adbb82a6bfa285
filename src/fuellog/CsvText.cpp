#include "fuellog/CsvText.h"

namespace {

// How many bytes the well-formed UTF-8 sequence at `at` has, or 0 when none starts there.
qsizetype SequenceLength(QByteArrayView bytes, qsizetype at) {
    // Past the end reads as 0, which continues no sequence.
    const auto byte = [&](qsizetype i) { return at + i < bytes.size() ? uchar(bytes[at + i]) : 0; };
    const uchar lead = byte(0);
    if (lead < 0x80)
        return 1;
    // The second byte's range rules out overlong forms, surrogates and what lies beyond
    // U+10FFFF; every later byte is 80 to BF.
    uchar low = 0x80;
    uchar high = 0xBF;
    qsizetype length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

} // namespace

std::optional<TNotUtf8> TUtf8Check::Take(QByteArrayView piece, bool last) {
    if (m_found)
        return m_found;
    if (!m_carried.isEmpty())
        m_carried.append(piece);
    const QByteArrayView bytes = m_carried.isEmpty() ? piece : QByteArrayView(m_carried);
    qsizetype at = 0;
    // Short of the last piece, the last three bytes wait for the next: a sequence, or a CR
    // and the LF after it, may go on there.
    const qsizetype end = last ? bytes.size() : bytes.size() - 3;
    while (at < end) {
        const qsizetype length = SequenceLength(bytes, at);
        if (length == 0) {
            m_found = TNotUtf8{m_line, m_column, uchar(bytes[at])};
            return m_found;
        }
        const bool crBeforeLf = bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n';
        if ((bytes[at] == '\r' && !crBeforeLf) || bytes[at] == '\n') {
            ++m_line;
            m_column = 1;
        } else {
            ++m_column;
        }
        at += length;
    }
    m_carried = bytes.sliced(at).toByteArray();
    return std::nullopt;
}

TCsvText DecodeCsvText(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    if (const std::optional<TNotUtf8> notUtf8 = TUtf8Check().Take(bytes, true))
        return {QString(), notUtf8};
    return {QString::fromUtf8(bytes), std::nullopt};
}
