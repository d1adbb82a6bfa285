#include "toolkit/files/TextFiles.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <cstring>

QString DecodeText(QByteArrayView bytes, TTextEncoding& encoding) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        encoding = TTextEncoding::Utf8;
        return text;
    }
    encoding = TTextEncoding::Latin1;
    return QString::fromLatin1(bytes);
}

QByteArray EncodeText(QStringView text, TTextEncoding& encoding) {
    if (encoding == TTextEncoding::Latin1) {
        const bool fitsLatin1 =
            std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
        if (fitsLatin1) {
            QByteArray bytes = text.toLatin1();
            // A file read as Latin-1 because of a single byte that was no UTF-8, once that
            // line is edited away, may be valid UTF-8 as a whole; it would then be read as
            // UTF-8, and every other accented letter in it would change.
            TTextEncoding readAs = TTextEncoding::Latin1;
            if (DecodeText(bytes, readAs) == text)
                return bytes;
        }
        encoding = TTextEncoding::Utf8;
    }
    return text.toUtf8();
}

namespace {

bool IsLineBreak(char16_t unit) {
    return unit == u'\r' || unit == u'\n';
}

// Whether any of the four code units packed in `word` is below 0x0E: CR and LF are, and
// next to no character of a text line is, so only a word that passes this looks at its units.
bool MayHoldLineBreak(std::uint64_t word) {
    constexpr std::uint64_t lanes = 0x0001'0001'0001'0001;
    return ((word - lanes * 0x0E) & ~word & (lanes * 0x8000)) != 0;
}

// Where the first CR or LF at or after `from` stands in `units`, or `size` when none does;
// four units a time while none of them can be one.
qsizetype FindLineBreak(const char16_t* units, qsizetype from, qsizetype size) {
    qsizetype at = from;
    for (; at + 4 <= size; at += 4) {
        std::uint64_t word = 0;
        std::memcpy(&word, units + at, sizeof word);
        if (!MayHoldLineBreak(word))
            continue;
        for (qsizetype unit = at; unit < at + 4; ++unit) {
            if (IsLineBreak(units[unit]))
                return unit;
        }
    }
    while (at < size && !IsLineBreak(units[at]))
        ++at;
    return at;
}

} // namespace

void TTextLines::TIterator::Read(qsizetype offset) {
    const qsizetype end = FindLineBreak(m_text.utf16(), offset, m_text.size());
    qsizetype next = end;
    if (next < m_text.size() && m_text[next] == u'\r')
        ++next;
    if (next < m_text.size() && m_text[next] == u'\n')
        ++next;
    m_line = {m_text.sliced(offset, end - offset), m_text.sliced(end, next - end), offset};
}
