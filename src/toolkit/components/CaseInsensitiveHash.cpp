#include "toolkit/components/CaseInsensitiveHash.h"

#include "common/AsciiWords.h"

#include <QChar>

#include <cstdint>

namespace {

// Folds one UTF-16 unit exactly as the case-insensitive compare does: a low surrogate that
// follows a high one stands for the whole code point, every other unit for itself. ASCII,
// the usual case, takes a fast path; its only foldable letters are A to Z.
char32_t FoldUnit(char16_t unit, char16_t previous) {
    if (unit < 0x80)
        return unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit;
    char32_t codePoint = unit;
    if (QChar::isLowSurrogate(unit) && QChar::isHighSurrogate(previous))
        codePoint = QChar::surrogateToUcs4(previous, unit);
    return QChar::toCaseFolded(codePoint);
}

} // namespace

std::size_t CaseInsensitiveHash(QStringView name) {
    // FNV-1a over the folded units.
    std::uint64_t hash = 14695981039346656037ULL;
    char16_t previous = 0;
    for (const QChar ch : name) {
        hash = (hash ^ FoldUnit(ch.unicode(), previous)) * 1099511628211ULL;
        previous = ch.unicode();
    }
    return static_cast<std::size_t>(hash);
}

bool CaseInsensitiveEqual(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return false;
    // Four units at a time while both are ASCII; identical units are equal under any rule.
    const auto* x = reinterpret_cast<const char16_t*>(a.utf16());
    const auto* y = reinterpret_cast<const char16_t*>(b.utf16());
    qsizetype i = 0;
    for (; i + 4 <= a.size(); i += 4) {
        const TUnitWord wordX = PackedUnits(x + i);
        const TUnitWord wordY = PackedUnits(y + i);
        if (wordX == wordY)
            continue;
        if (((wordX | wordY) & kNonAsciiBits) != 0)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        if (FoldedAsciiWord(wordX) != FoldedAsciiWord(wordY))
            return false;
    }
    for (; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if ((x | y) >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        if (x != y && FoldUnit(x, 0) != FoldUnit(y, 0))
            return false;
    }
    return true;
}
