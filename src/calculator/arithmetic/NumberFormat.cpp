#include "calculator/arithmetic/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// A decimal number 0.d1d2... x 10^exponent with no leading or trailing zero digit;
// no digits at all means zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

constexpr int kFirstStepDigits = 18;
constexpr int kGeneralDigits = 15;
constexpr int kFixedDigitsLimit = 18; // beyond 10^18 the fixed format turns scientific

void DropTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.exponent = 0;
}

// The first rounding step: the exact value correctly rounded to 18 significant digits.
// std::to_chars is locale-independent and rounds the exact binary value, ties to even.
Decimal ToDecimal18(long double value) {
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0)
        return d;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, kFirstStepDigits - 1);
    // The text is "d.ddddddddddddddddde[+-]x...".
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    d.digits.reserve(kFirstStepDigits);
    d.digits += text[0];
    d.digits.append(text.substr(2, e - 2));
    d.exponent = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    DropTrailingZeros(d);
    return d;
}

// The second rounding step: keep the first `keep` digits, half away from zero. A `keep` of
// zero or less leaves zero or, for keep == 0 and a first digit of 5 or more, one unit of
// the next higher place.
void RoundHalfAwayFromZero(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
            d.digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    DropTrailingZeros(d);
}

void AppendDigits(QString& out, std::string_view digits) {
    for (const char c : digits)
        out += QLatin1Char(c);
}

// The general layout of a rounded, non-zero decimal (see FormatGeneral).
QString WriteGeneral(const Decimal& d, char16_t separator) {
    QString out;
    if (d.negative)
        out += u'-';
    const std::string_view digits = d.digits;
    const int e = d.exponent;
    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            out += u'0';
            out += QChar(separator);
            out += QString(-e, u'0');
            AppendDigits(out, digits);
        } else if (static_cast<std::size_t>(e) >= digits.size()) {
            AppendDigits(out, digits);
            out += QString(e - static_cast<int>(digits.size()), u'0');
        } else {
            AppendDigits(out, digits.substr(0, static_cast<std::size_t>(e)));
            out += QChar(separator);
            AppendDigits(out, digits.substr(static_cast<std::size_t>(e)));
        }
        return out;
    }
    out += QLatin1Char(digits[0]);
    if (digits.size() > 1) {
        out += QChar(separator);
        AppendDigits(out, digits.substr(1));
    }
    out += u'E';
    out += QString::number(e - 1);
    return out;
}

// NaN and the infinities, which no format rounds.
bool WriteNonFinite(long double value, QString& out) {
    if (std::isnan(value))
        out = QStringLiteral("NAN");
    else if (std::isinf(value))
        out = value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    else
        return false;
    return true;
}

} // namespace

std::int32_t DecimalsUsed(std::int32_t decimals) {
    return decimals < kMinDecimals || decimals > kMaxDecimals ? kDefaultDecimals : decimals;
}

QString FormatFixed(long double value, std::int32_t decimals, char16_t separator) {
    QString out;
    if (WriteNonFinite(value, out))
        return out;
    decimals = DecimalsUsed(decimals);

    Decimal d = ToDecimal18(value);
    RoundHalfAwayFromZero(d, d.exponent + decimals);
    if (!d.digits.empty() && d.exponent > kFixedDigitsLimit)
        return WriteGeneral(d, separator);

    if (d.negative && !d.digits.empty())
        out += u'-';
    const auto digitAt = [&d](int index) {
        return index >= 0 && index < static_cast<int>(d.digits.size())
                   ? QLatin1Char(d.digits[static_cast<std::size_t>(index)])
                   : QLatin1Char('0');
    };
    if (d.digits.empty() || d.exponent <= 0)
        out += u'0';
    for (int i = 0; i < d.exponent; ++i)
        out += digitAt(i);
    if (decimals > 0) {
        out += QChar(separator);
        for (int i = 0; i < decimals; ++i)
            out += digitAt(d.exponent + i);
    }
    return out;
}

QString FormatGeneral(long double value, char16_t separator) {
    QString out;
    if (WriteNonFinite(value, out))
        return out;
    Decimal d = ToDecimal18(value);
    RoundHalfAwayFromZero(d, kGeneralDigits);
    if (d.digits.empty())
        return QStringLiteral("0");
    return WriteGeneral(d, separator);
}
