// Part of module bsINIFile: the language file store, its lines and its index.
#include "localisation/store/bsINILines.h"

#include "common/AsciiWords.h"

#include <QChar>

#include <bit>
#include <cstdint>
#include <utility>

TLineKind LineKindOf(QStringView line) {
    if (line.isEmpty())
        return TLineKind::Blank;
    if (line.front() == u';')
        return TLineKind::Comment;
    if (line.size() >= 2 && line.front() == u'[' && line.back() == u']')
        return TLineKind::Header;
    return KeyOf(line) ? TLineKind::Entry : TLineKind::NoEquals;
}

QByteArrayView TextBytes(QByteArrayView content) {
    const qsizetype nul = content.indexOf('\0');
    return nul >= 0 ? content.first(nul) : content;
}

QStringView SectionNameOf(QStringView header) {
    return header.sliced(1, header.size() - 2);
}

std::optional<QStringView> KeyOf(QStringView line) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    return line.first(equals);
}

QStringView ValueOf(QStringView line) {
    const qsizetype equals = line.indexOf(u'=');
    return equals < 0 ? QStringView() : line.sliced(equals + 1);
}

namespace {

// ASCII letters fold to lower case and every other ASCII character to itself: exactly what
// the full rule gives them, without its table lookup.
char16_t FoldedAscii(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + 0x20) : unit;
}

// The folded key of a name, four code units at a time, without building it. A run of four
// ASCII units takes the fast path; anything else goes unit by unit through the full rule,
// with a surrogate pair folded as one code point. Both paths give the units FoldedKey gives.
class TFoldedWords {
public:
    explicit TFoldedWords(QStringView name) : m_name(name) {}

    bool AtEnd() const { return m_pending == 0 && m_next >= m_name.size(); }

    // The next four folded units; past the end of the name the missing units are 0.
    TUnitWord Next() {
        if (m_pending == 0 && m_next + 4 <= m_name.size()) {
            const TUnitWord raw = RawWord(m_next);
            if ((raw & kNonAsciiBits) == 0) {
                m_next += 4;
                return FoldedAsciiWord(raw);
            }
        }
        TUnitWord word = 0;
        for (int lane = 0; lane < 4 && !AtEnd(); ++lane)
            word |= TUnitWord{NextUnit()} << (16 * lane);
        return word;
    }

    char16_t NextUnit() {
        if (m_pending != 0)
            return std::exchange(m_pending, char16_t{0});
        const char16_t unit = m_name[m_next].unicode();
        if (unit < 0x80) {
            ++m_next;
            return FoldedAscii(unit);
        }
        if (QChar::isHighSurrogate(unit) && m_next + 1 < m_name.size() &&
            m_name[m_next + 1].isLowSurrogate()) {
            const char32_t folded =
                QChar::toCaseFolded(QChar::surrogateToUcs4(unit, m_name[m_next + 1].unicode()));
            m_next += 2;
            m_pending = QChar::lowSurrogate(folded);
            return QChar::highSurrogate(folded);
        }
        ++m_next;
        return static_cast<char16_t>(QChar::toCaseFolded(char32_t{unit}));
    }

private:
    TUnitWord RawWord(qsizetype at) const { return PackedUnits(m_name.utf16() + at); }

    QStringView m_name;
    qsizetype m_next = 0;
    // The low half of a folded surrogate pair whose high half was given last; 0 when none
    // (a low surrogate is never 0).
    char16_t m_pending = 0;
};

std::uint64_t Avalanche(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCD;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53;
    h ^= h >> 33;
    return h;
}

} // namespace

QString FoldedKey(QStringView name) {
    QString key(name.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(key.data());
    TFoldedWords folded(name);
    while (!folded.AtEnd())
        *out++ = folded.NextUnit();
    return key;
}

bool NamesMatch(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return false;
    TFoldedWords foldedA(a);
    TFoldedWords foldedB(b);
    while (!foldedA.AtEnd()) {
        if (foldedA.Next() != foldedB.Next())
            return false;
    }
    return true;
}

std::size_t FoldedKeyHash(QStringView name, std::size_t seed) {
    std::uint64_t h = seed ^ (static_cast<std::uint64_t>(name.size()) * 0x9E3779B97F4A7C15);
    TFoldedWords folded(name);
    while (!folded.AtEnd())
        h = (std::rotl(h, 23) ^ folded.Next()) * 0x9E3779B97F4A7C15;
    return static_cast<std::size_t>(Avalanche(h));
}
