/*
 * Supplies the shared limit message and character checks for texts that are exchanged. The
 * character checks tell a fault by its position or its message, and report none as -1 or an empty
 * string.
 */
#include "lngtool/ExchangeTexts.h"

QString TextTooLongMessage() {
    static_assert(kMaxExchangeTextLength == 4'194'304, "the message names the limit");
    return QStringLiteral("the text is longer than 4,194,304 characters");
}

qsizetype LoneSurrogateAt(QStringView text) {
    // A high surrogate followed by a low one is skipped as a pair; in high, high, low the first
    // has no partner, so the result is 0.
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
