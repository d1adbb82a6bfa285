#include "lngtool/ValueEncoding.h"

namespace {

constexpr QChar kQuote = u'\'';

QString BeforeNul(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.first(nul);
}

} // namespace

QString EncodeQuotedLiteral(const QString& text) {
    const QString source = BeforeNul(text);
    if (source.isEmpty())
        return QStringLiteral("''");
    QString result;
    bool inside = false;
    for (const QChar c : source) {
        if (c.unicode() < 32) {
            if (inside)
                result += kQuote;
            inside = false;
            result += u'#' + QString::number(c.unicode());
        } else if (c == kQuote && !inside && !result.isEmpty()) {
            // A piece opened right before a quote would read as an empty '' pair, so a quote
            // that starts a piece after a character code is written as its code.
            result += QStringLiteral("#39");
        } else {
            if (!inside)
                result += kQuote;
            inside = true;
            result += c;
            if (c == kQuote)
                result += kQuote;
        }
    }
    if (inside)
        result += kQuote;
    return result;
}

QString EncodeCommaList(const QStringList& lines) {
    QStringList items;
    items.reserve(lines.size());
    for (const QString& line : lines) {
        QString item = BeforeNul(line);
        item.replace(u'\r', u' ').replace(u'\n', u' ');
        item.replace(kQuote, QStringLiteral("''"));
        items += kQuote + item + kQuote;
    }
    return items.join(u',');
}
