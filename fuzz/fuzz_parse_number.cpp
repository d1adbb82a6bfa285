// ParseNumber on any text against a reference written from its header comment: the grammar
// checked here on an ASCII image of the text, the value converted by strtold. Checks:
//  - text the grammar accepts gives the reference value, to the bit (the sign of zero too);
//  - text it rejects, and values beyond long double's range, give no number;
//  - any finite long double printed with enough digits reads back exactly.
// Input: the first byte picks the decimal separator; the rest is the text (FuzzText.h), and
// its first twelve bytes also make the number printed for the round trip.
#include "common/ParseNumber.h"

#include "FuzzCheck.h"
#include "FuzzText.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr char16_t kSeparators[] = {u'.', u',', u'\u066B', u'\''};

// The grammar: spaces, [sign] digits [separator digits] [e [sign] digits], spaces, where the
// digits and the separator hold at least one character together.
std::optional<std::string> CanonicalForm(const std::string& ascii) {
    const std::size_t first = ascii.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    const std::string body = ascii.substr(first, ascii.find_last_not_of(' ') + 1 - first);
    if (body.find_first_of(" ?") != std::string::npos)
        return std::nullopt;
    const std::size_t e = body.find_first_of("eE");
    std::string mantissa = body.substr(0, e);
    const std::string exponent = e == std::string::npos ? std::string() : body.substr(e + 1);

    std::string sign;
    if (!mantissa.empty() && (mantissa[0] == '+' || mantissa[0] == '-')) {
        sign = mantissa.substr(0, 1);
        mantissa.erase(0, 1);
    }
    if (mantissa.empty() || mantissa.find_first_not_of("0123456789.") != std::string::npos ||
        mantissa.find('.') != mantissa.rfind('.'))
        return std::nullopt;
    std::string expSign;
    std::string expDigits = exponent;
    if (!expDigits.empty() && (expDigits[0] == '+' || expDigits[0] == '-')) {
        expSign = expDigits.substr(0, 1);
        expDigits.erase(0, 1);
    }
    if (expDigits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;

    const std::size_t dot = mantissa.find('.');
    std::string whole = mantissa.substr(0, dot);
    std::string fraction = dot == std::string::npos ? std::string() : mantissa.substr(dot + 1);
    std::string canonical = (sign == "-" ? "-" : "") + (whole.empty() ? "0" : whole) + "." +
                            (fraction.empty() ? "0" : fraction);
    if (!expDigits.empty())
        canonical += "e" + (expSign == "-" ? std::string("-") : std::string()) + expDigits;
    return canonical;
}

std::optional<long double> Reference(std::u16string_view text, char16_t separator) {
    const auto canonical = CanonicalForm(GrammarAscii(text, separator, "0123456789+-eE "));
    if (!canonical)
        return std::nullopt;
    errno = 0;
    const long double value = std::strtold(canonical->c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value))
        return std::nullopt;
    return value;
}

bool SameBits(long double a, long double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

// A finite number from twelve bytes: a 64-bit mantissa, a binary exponent and a sign.
long double NumberFromBytes(const std::uint8_t* bytes) {
    std::uint64_t mantissa = 0;
    std::memcpy(&mantissa, bytes, sizeof mantissa);
    std::int16_t exponent = 0;
    std::memcpy(&exponent, bytes + 8, sizeof exponent);
    const long double magnitude = std::ldexp(static_cast<long double>(mantissa), exponent % 16500);
    return (bytes[10] & 1) ? -magnitude : magnitude;
}

void CheckPrintedNumberReadsBack(long double value, char16_t separator) {
    if (!std::isfinite(value))
        return;
    char printed[64];
    std::snprintf(printed, sizeof printed, " %.21Le ", value);
    std::u16string text(printed, printed + std::strlen(printed));
    for (char16_t& c : text) {
        if (c == u'.')
            c = separator;
    }
    const auto read = ParseNumber(text, separator);
    FUZZ_CHECK(read.has_value() && SameBits(*read, value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const char16_t separator = kSeparators[data[0] % std::size(kSeparators)];
    const std::u16string text = NumberText(data + 1, size - 1);

    const auto value = ParseNumber(text, separator);
    const auto expected = Reference(text, separator);
    FUZZ_CHECK(value.has_value() == expected.has_value());
    if (value)
        FUZZ_CHECK(SameBits(*value, *expected));

    if (size >= 12)
        CheckPrintedNumberReadsBack(NumberFromBytes(data + 1), separator);
    return 0;
}
