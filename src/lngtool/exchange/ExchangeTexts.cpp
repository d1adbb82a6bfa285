/*
 * Decides which characters and contexts an exchange file may pass on, and words the refusal for
 * the translator. The functions keep no state: LoneSurrogateAt returns an index or -1, and the
 * others return a message, where an empty one means there is no fault.
 */
#include "lngtool/exchange/ExchangeTexts.h"

QString TextTooLongMessage() {
    // The number in the message is typed by hand; this stops the build when the limit changes
    // without it.
    static_assert(kMaxExchangeTextLength == 4'194'304, "the message names the limit");
    return QStringLiteral("the text is longer than 4,194,304 characters");
}

qsizetype LoneSurrogateAt(QStringView text) {
    // A high half followed by a low half is stepped over as one character. A low half met on its
    // own, or a high half at the end or before anything else, is the answer.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return i;
    }
    return -1;
}

QString UncarriableCharacterFault(char32_t code, const QString& written) {
    if (code == 0)
        return QStringLiteral("a NUL character (%1) cannot be written to a language file")
            .arg(written);
    if (code >= 0xD800 && code <= 0xDFFF)
        return QStringLiteral("%1 is half of a UTF-16 pair (a surrogate), not a character; a "
                              "language file cannot hold it")
            .arg(written);
    if (code > 0x10FFFF)
        return QStringLiteral("%1 names no character (the highest is 10FFFF)").arg(written);
    return {};
}

namespace {

// What `c` is, for a translator; empty when a context may hold it.
QString ForbiddenInContext(QChar c) {
    // Padded to four digits, so the character 7 is shown as U+0007.
    const QString code = QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
    if (c == u'\n' || c == u'\r')
        return QStringLiteral("a line break");
    if (c == u'\t')
        return QStringLiteral("a tab");
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
        return QStringLiteral("the control character U+%1").arg(code);
    if (c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
        return QStringLiteral("the noncharacter U+%1").arg(code);
    return {};
}

} // namespace

// Only the first forbidden character is reported, with the text before it to help find the place:
// a tab at index 5 of "Tmain" and more shows "Tmain". An empty context passes.
QString ContextFault(QStringView context) {
    for (qsizetype at = 0; at < context.size(); ++at) {
        const QString forbidden = ForbiddenInContext(context[at]);
        if (forbidden.isEmpty())
            continue;
        return QStringLiteral("the context holds %1 after \"%2\"; a context names the section "
                              "and key of a text in a language file, such as "
                              "\"Tmainfrm|grp.calcbtn.Caption\", and those never hold a line "
                              "break, a tab, another control character or a noncharacter")
            .arg(forbidden, context.first(at).toString());
    }
    return {};
}
