#include "localisation/bsStrUtils.h"

#include <cstdint>
#include <limits>

namespace {

constexpr QChar kQuote = u'\'';

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Codes 1 to 32: the blanks and control characters that a comma list skips.
bool IsSkippable(QChar c) {
    return c.unicode() >= 1 && c.unicode() <= 32;
}

// The character code of the digit run starting at `from`, or -1 when the run is empty or
// its value does not fit a signed 32-bit integer. `end` receives the position after the run.
std::int64_t ReadCharCode(QStringView value, qsizetype from, qsizetype& end) {
    std::int64_t code = 0;
    bool tooLarge = false;
    end = from;
    while (end < value.size() && IsDigit(value[end])) {
        if (!tooLarge)
            code = code * 10 + (value[end].unicode() - u'0');
        tooLarge = tooLarge || code > std::numeric_limits<std::int32_t>::max();
        ++end;
    }
    return (end == from || tooLarge) ? -1 : code;
}

// The item of a comma list that starts at the quote at `pos`; moves `pos` past its closing
// quote, or to the end when it has none.
QString ReadQuotedItem(QStringView value, qsizetype& pos, bool& closed) {
    QString item;
    closed = true;
    ++pos;
    while (pos < value.size()) {
        if (value[pos] == kQuote) {
            if (pos + 1 < value.size() && value[pos + 1] == kQuote) {
                item += kQuote;
                pos += 2;
                continue;
            }
            ++pos;
            return item;
        }
        item += value[pos++];
    }
    closed = false;
    return item;
}

// The bare item at `pos`: up to the next comma or character of code 0 to 32.
QString ReadBareItem(QStringView value, qsizetype& pos) {
    const qsizetype start = pos;
    while (pos < value.size() && value[pos] != u',' && value[pos].unicode() > 32)
        ++pos;
    return value.mid(start, pos - start).toString();
}

void SkipBlanks(QStringView value, qsizetype& pos) {
    while (pos < value.size() && IsSkippable(value[pos]))
        ++pos;
}

QString Decode(QStringView value, std::optional<TLiteralFault>& fault) {
    const qsizetype n = value.size();
    if (n < 2) {
        fault = TLiteralFault::TooShort;
        return {};
    }
    QString result;
    result.reserve(n);
    bool inside = false;
    qsizetype i = 0; // zero-based: "the first character" is i == 0
    while (i < n) {
        const QChar c = value[i];
        const bool nextIsQuote = i + 1 < n && value[i + 1] == kQuote;
        if (c == kQuote && i == 0) {
            inside = true;
            ++i;
        } else if (c == kQuote && nextIsQuote) {
            if (inside)
                result += kQuote;
            i += 2;
        } else if (c == kQuote && inside && i + 1 < n && value[i + 1] != u'#') {
            fault = TLiteralFault::TextAfterClosingQuote;
            return {};
        } else if (c == kQuote) {
            inside = !inside;
            ++i;
        } else if (c == u'#' && !inside) {
            qsizetype end = 0;
            const std::int64_t code = ReadCharCode(value, i + 1, end);
            if (code < 0)
                result += value.mid(i, end - i); // no character code: keep it as written
            else
                result += QChar(static_cast<char16_t>(code & 0xFF));
            i = end;
        } else {
            // The run up to the next character with a meaning here, in one append: a
            // character at a time made this the most costly step of a translation.
            qsizetype end = i + 1;
            while (end < n && value[end] != kQuote && (inside || value[end] != u'#'))
                ++end;
            result += value.sliced(i, end - i);
            i = end;
        }
    }
    if (inside) {
        fault = TLiteralFault::UnclosedQuote;
        return {};
    }
    return result;
}

QStringList Split(QStringView value, bool& unclosed) {
    const qsizetype nul = value.indexOf(QChar(u'\0'));
    if (nul >= 0)
        value = value.first(nul);
    QStringList items;
    qsizetype pos = 0;
    SkipBlanks(value, pos);
    while (pos < value.size()) {
        bool closed = true;
        items +=
            value[pos] == kQuote ? ReadQuotedItem(value, pos, closed) : ReadBareItem(value, pos);
        unclosed = unclosed || !closed;
        SkipBlanks(value, pos);
        if (pos < value.size() && value[pos] == u',') {
            if (pos == value.size() - 1)
                items += QString();
            ++pos;
            SkipBlanks(value, pos);
        }
    }
    return items;
}

} // namespace

QString DecodeQuotedLiteral(QStringView value) {
    std::optional<TLiteralFault> fault;
    return Decode(value, fault);
}

std::optional<TLiteralFault> QuotedLiteralFault(QStringView value) {
    std::optional<TLiteralFault> fault;
    Decode(value, fault);
    return fault;
}

QStringList SplitCommaList(QStringView value) {
    bool unclosed = false;
    return Split(value, unclosed);
}

bool CommaListHasUnclosedQuote(QStringView value) {
    bool unclosed = false;
    Split(value, unclosed);
    return unclosed;
}
