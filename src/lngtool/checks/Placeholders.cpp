/*
 * Reads "%s", "%d" and "%%" from left to right and compares a translation's placeholders with the
 * English ones. Both scanners step over a recognised pair as a whole, so they agree on where the
 * next one may start.
 */
#include "lngtool/checks/Placeholders.h"

namespace {

bool IsConversion(QChar c) {
    return c == u's' || c == u'd';
}

QString ListOf(const QStringList& placeholders) {
    return placeholders.isEmpty() ? QStringLiteral("none")
                                  : placeholders.join(QStringLiteral(", "));
}

// Where `text` holds a "%" that starts none of "%s", "%d" and "%%"; -1 when it holds none.
qsizetype LonePercentAt(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'%')
            continue;
        // A "%" at the very end counts as lone: "100%" gives 3.
        if (i + 1 == text.size() || !(IsConversion(text[i + 1]) || text[i + 1] == u'%'))
            return i;
        // Skips the second character, so "%%s" is a literal percent sign followed by an s.
        ++i;
    }
    return -1;
}

} // namespace

QStringList PlaceholdersOf(QStringView text) {
    QStringList placeholders;
    // The last character is never tested, as a placeholder needs two.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'%')
            continue;
        const QChar conversion = text[i + 1];
        if (IsConversion(conversion))
            placeholders += QStringLiteral("%") + conversion;
        if (IsConversion(conversion) || conversion == u'%')
            ++i;
    }
    return placeholders;
}

bool IsMessageText(QStringView english) {
    return !PlaceholdersOf(english).isEmpty();
}

std::optional<QString> PlaceholderProblem(QStringView english, QStringView translation) {
    const QStringList expected = PlaceholdersOf(english);
    if (expected.isEmpty())
        return std::nullopt;
    const QStringList found = PlaceholdersOf(translation);
    // The lists are compared in order, so "%d of %s" does not match "%s of %d".
    if (found != expected)
        return QStringLiteral("the placeholders (%1) differ from the English text's (%2), so "
                              "the message would show the wrong values")
            .arg(ListOf(found), ListOf(expected));
    // Up to twelve characters before the sign are quoted, to help find it in the text.
    if (const qsizetype at = LonePercentAt(translation); at >= 0)
        return QStringLiteral("the \"%\" after \"%1\" starts no placeholder: in a message a "
                              "percent sign is written %% (PO tools take a lone one for a "
                              "placeholder and refuse the file)")
            .arg(translation.first(at).right(12).toString());
    return std::nullopt;
}
