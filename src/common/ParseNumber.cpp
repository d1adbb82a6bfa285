#include "common/ParseNumber.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

class Scanner {
public:
    explicit Scanner(std::u16string_view text) : m_text(text) {}

    bool AtEnd() const { return m_pos == m_text.size(); }
    char16_t Peek() const { return AtEnd() ? u'\0' : m_text[m_pos]; }
    bool Take(char16_t c) {
        if (AtEnd() || m_text[m_pos] != c)
            return false;
        ++m_pos;
        return true;
    }
    void SkipSpaces() {
        while (Take(u' ')) {
        }
    }
    // Copies a run of digits into `out` as ASCII; returns how many there were.
    std::size_t TakeDigits(std::string& out) {
        const std::size_t begin = m_pos;
        while (!AtEnd() && IsDigit(m_text[m_pos]))
            out += static_cast<char>(m_text[m_pos++]);
        return m_pos - begin;
    }

private:
    std::u16string_view m_text;
    std::size_t m_pos = 0;
};

// Converts "[-]digits[.digits][e[-]digits]" in the C locale, whatever the process locale is.
// The GUI library sets the process locale from the environment, so plain strtold would
// expect the user's separator.
std::optional<long double> ConvertAscii(const std::string& ascii) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    errno = 0;
    const long double value = strtold_l(ascii.c_str(), nullptr, cLocale);
    if (errno == ERANGE && std::isinf(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<long double> ParseNumber(std::u16string_view text, char16_t decimalSeparator) {
    Scanner scan(text);
    std::string ascii;
    scan.SkipSpaces();
    if (scan.Take(u'-'))
        ascii += '-';
    else
        scan.Take(u'+');

    std::size_t mantissaChars = scan.TakeDigits(ascii);
    if (scan.Take(decimalSeparator)) {
        ascii += '.';
        mantissaChars += 1 + scan.TakeDigits(ascii);
    }
    if (mantissaChars == 0)
        return std::nullopt;
    if (ascii.back() == '.')
        ascii += '0';

    if (scan.Take(u'E') || scan.Take(u'e')) {
        std::string exponent = "e";
        if (scan.Take(u'-'))
            exponent += '-';
        else
            scan.Take(u'+');
        if (scan.TakeDigits(exponent) > 0)
            ascii += exponent;
    }
    scan.SkipSpaces();
    if (!scan.AtEnd())
        return std::nullopt;
    return ConvertAscii(ascii);
}
