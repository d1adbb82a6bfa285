/*
 * Turns a text into an accented, longer copy in brackets. PseudoTranslate cuts it at the line
 * breaks, which it copies, and PseudoLine changes each line, copying the pairs StartsKeptPair
 * recognises and sending the other characters through Accented.
 */
#include "lngtool/template/PseudoTranslation.h"

#include <QStringView>

namespace {

constexpr int kGrowthPercent = 35;
// The accented letters of the filler, cycled.
constexpr QStringView kFiller = u"\u00E0\u00E9\u00EE\u00F6\u00FC\u00F1\u00E7\u00FD";

QChar Accented(QChar c) {
    constexpr QStringView plain = u"aceinouyACEINOUY";
    // The same letters with their accents, in the same order.
    constexpr QStringView accented = u"\u00E0\u00E7\u00E9\u00EE\u00F1\u00F6\u00FC\u00FD\u00C0\u00C7"
                                     u"\u00C9\u00CE\u00D1\u00D6\u00DC\u00DD";
    // The index found in one string is used in the other, so a letter added to `plain` needs its
    // partner at the same place in `accented`.
    const qsizetype at = plain.indexOf(c);
    return at < 0 ? c : accented[at];
}

bool IsLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// Two characters copied as they stand: a placeholder, or an accelerator with its letter.
bool StartsKeptPair(QStringView line, qsizetype at) {
    if (at + 1 >= line.size())
        return false;
    const QChar next = line[at + 1];
    if (line[at] == u'%')
        return next == u's' || next == u'd' || next == u'%';
    return line[at] == u'&';
}

QString PseudoLine(QStringView line) {
    if (line.isEmpty())
        return QString();
    QString out;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (StartsKeptPair(line, i)) {
            out += line.sliced(i, 2);
            ++i;
        } else {
            out += Accented(line[i]);
        }
    }
    // Adding 99 rounds the division up: 10 characters give 449 / 100 = 4 letters of filler, a
    // single one gives 134 / 100 = 1.
    const qsizetype padding = (line.size() * kGrowthPercent + 99) / 100;
    out += u' ';
    for (qsizetype i = 0; i < padding; ++i)
        out += kFiller[i % kFiller.size()];
    return out;
}

} // namespace

QString PseudoTranslate(const QString& text) {
    if (text.isEmpty())
        return text;
    QString out = QStringLiteral("[");
    qsizetype pos = 0;
    while (pos < text.size()) {
        // A text that starts with a break gives an empty line first, which PseudoLine leaves
        // empty.
        qsizetype end = pos;
        while (end < text.size() && !IsLineBreak(text[end]))
            ++end;
        out += PseudoLine(QStringView(text).sliced(pos, end - pos));
        for (pos = end; pos < text.size() && IsLineBreak(text[pos]); ++pos)
            out += text[pos];
    }
    out += u']';
    return out;
}
