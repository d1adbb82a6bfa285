/*
 * Resolves one quoted string of a PO line. ParsePoString walks from the opening quote to the first
 * unescaped closing one, copying plain characters and handing each backslash to ReadEscape, which
 * moves the shared position past what it used. The first fault ends the parse with Error set, and
 * Text may then hold only a part.
 */
#include "lngtool/exchange/PoString.h"

#include "lngtool/exchange/ExchangeTexts.h"

namespace {

// The value of `c` as a digit of `base` (8 or 16), or -1.
int DigitValue(QChar c, int base) {
    const int value = c >= u'0' && c <= u'9'   ? c.unicode() - u'0'
                      : c >= u'a' && c <= u'f' ? c.unicode() - u'a' + 10
                      : c >= u'A' && c <= u'F' ? c.unicode() - u'A' + 10
                                               : -1;
    // A digit too large for the base ends the number instead of joining it: in base 8, "\18" gives
    // the code 1 and then a plain "8".
    return value < base ? value : -1;
}

// The code of up to `limit` digits of `base` from `at`; `at` moves past them.
int ReadCode(QStringView text, qsizetype& at, int base, int limit) {
    int code = 0;
    for (int digits = 0; digits < limit && at < text.size(); ++digits, ++at) {
        const int digit = DigitValue(text[at], base);
        if (digit < 0)
            break;
        code = code * base + digit;
    }
    return code;
}

struct TEscape {
    char16_t Letter;
    char16_t Character;
};

constexpr TEscape kEscapes[] = {{u'n', u'\n'},  {u't', u'\t'},  {u'r', u'\r'}, {u'"', u'"'},
                                {u'\\', u'\\'}, {u'a', u'\a'},  {u'b', u'\b'}, {u'f', u'\f'},
                                {u'v', u'\v'},  {u'\'', u'\''}, {u'?', u'?'}};

// Resolves the escape whose letter is at `at`; `at` moves past it.
QString ReadEscape(QStringView text, qsizetype& at, QString& error) {
    const QChar letter = text[at];
    for (const TEscape& escape : kEscapes) {
        if (letter == escape.Letter) {
            ++at;
            return QChar(escape.Character);
        }
    }
    int code = -1;
    // "\101" is 1 * 64 + 0 * 8 + 1 = 65, an "A"; a fourth digit is plain text.
    if (DigitValue(letter, 8) >= 0) {
        code = ReadCode(text, at, 8, 3);
    } else if (letter == u'x' && at + 1 < text.size() && DigitValue(text[at + 1], 16) >= 0) {
        // Steps over the x. With at most four digits the code stays within 0xFFFF, so it fits one
        // UTF-16 unit.
        ++at;
        code = ReadCode(text, at, 16, 4);
    } else {
        error = QStringLiteral("\"\\%1\" is no escape (a backslash is written \\\\)").arg(letter);
        return {};
    }
    if (code == 0)
        error = UncarriableCharacterFault(0, QStringLiteral("\\0"));
    return QChar(static_cast<char16_t>(code));
}

} // namespace

TPoString ParsePoString(QStringView line) {
    TPoString result;
    qsizetype at = 1; // past the opening quote
    while (at < line.size() && line[at] != u'"') {
        if (line[at] != u'\\') {
            result.Text += line[at++];
            continue;
        }
        // A backslash at the very end leaves no letter for ReadEscape to look at; the check after
        // the loop then reports an unclosed string.
        if (++at == line.size())
            break;
        result.Text += ReadEscape(line, at, result.Error);
        if (!result.Error.isEmpty())
            return result;
    }
    if (at >= line.size()) {
        result.Error = QStringLiteral("the string is never closed (a quote inside a text is "
                                      "written \\\")");
        return result;
    }
    if (!line.sliced(at + 1).trimmed().isEmpty())
        result.Error = QStringLiteral("text follows the closing quote (a quote inside a text is "
                                      "written \\\")");
    return result;
}
