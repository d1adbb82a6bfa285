#include "localisation/bsINILines.h"

#include <QChar>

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

QString FoldedKey(QStringView name) {
    QString key(name.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(key.data());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            const char32_t folded =
                QChar::toCaseFolded(QChar::surrogateToUcs4(name[i], name[i + 1]));
            out[i] = QChar::highSurrogate(folded);
            out[i + 1] = QChar::lowSurrogate(folded);
            ++i;
        } else {
            out[i] = static_cast<char16_t>(QChar::toCaseFolded(char32_t{unit}));
        }
    }
    return key;
}

bool NamesMatch(QStringView a, QStringView b) {
    return a.size() == b.size() && FoldedKey(a) == FoldedKey(b);
}
