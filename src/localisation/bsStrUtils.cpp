// Module bsStrUtils: text helpers and the value decoders.
#include "localisation/bsStrUtils.h"

#include <algorithm>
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

// Where a run of plain text that goes on at `from` ends: at the next quote, and outside
// quotes also at the next "#". Quoted runs are most of a text, and Qt finds one character
// many at a time.
qsizetype RunEnd(QStringView value, qsizetype from, bool inside) {
    if (inside) {
        const qsizetype quote = value.indexOf(kQuote, from);
        return quote < 0 ? value.size() : quote;
    }
    qsizetype end = from;
    while (end < value.size() && value[end] != kQuote && value[end] != u'#')
        ++end;
    return end;
}

// Every character of a literal gives at most one character of its text, so the text is
// written straight into room for as many as the literal has, cut to size at the end: appends
// one run at a time cost more than the decoding itself.
QString Decode(QStringView value, std::optional<TLiteralFault>& fault) {
    const qsizetype n = value.size();
    if (n < 2) {
        fault = TLiteralFault::TooShort;
        return {};
    }
    QString result(n, Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(result.data());
    char16_t* out = begin;
    const auto copy = [&](qsizetype from, qsizetype to) {
        std::copy(value.utf16() + from, value.utf16() + to, out);
        out += to - from;
    };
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
                *out++ = kQuote.unicode();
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
                copy(i, end); // no character code: keep it as written
            else
                *out++ = static_cast<char16_t>(code & 0xFF);
            i = end;
        } else {
            const qsizetype end = RunEnd(value, i + 1, inside);
            copy(i, end);
            i = end;
        }
    }
    if (inside) {
        fault = TLiteralFault::UnclosedQuote;
        return {};
    }
    result.resize(out - begin);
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
