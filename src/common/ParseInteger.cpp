/*
 * Turns text into a 32-bit integer: the prefix decides between hexadecimal and decimal, and one
 * shared digit reader does the rest under the limit passed for that form. Those limits are what
 * let the final narrowing casts keep the value or its bits.
 */
#include "common/ParseInteger.h"

namespace {

int DigitValue(char16_t c, int base) {
    int value = -1;
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c - u'A' + 10;
    // A digit too large for the base is refused like a non-digit: 'a' is 10, so base 10 gives -1.
    return value < base ? value : -1;
}

// Reads the whole of `digits` in `base`, at least one digit, stopping as soon as the value
// exceeds `limit`; nullopt for no digits, a non-digit or a value above the limit.
std::optional<std::uint64_t> ReadDigits(std::u16string_view digits, int base, std::uint64_t limit) {
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char16_t c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        // This cannot wrap: `value` is at most `limit` here, so 0xFFFFFFFF in base 16 grows to
        // less than 2^36.
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

std::size_t HexPrefixLength(std::u16string_view text) {
    if (text.starts_with(u'$') || text.starts_with(u'x') || text.starts_with(u'X'))
        return 1;
    if (text.starts_with(u"0x") || text.starts_with(u"0X"))
        return 2;
    return 0;
}

} // namespace

std::optional<std::int32_t> ParseInteger(std::u16string_view text) {
    const auto start = text.find_first_not_of(u' ');
    if (start == std::u16string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);

    // Tested before any sign is taken, so "-$10" goes the decimal way and fails at '$'.
    if (const std::size_t prefix = HexPrefixLength(text)) {
        const auto value = ReadDigits(text.substr(prefix), 16, 0xFFFFFFFFu);
        if (!value)
            return std::nullopt;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
    }

    const bool negative = text.starts_with(u'-');
    if (negative || text.starts_with(u'+'))
        text.remove_prefix(1);
    // The negative side reaches one further: "-2147483648" is read, "2147483648" is not.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    const auto value = ReadDigits(text, 10, limit);
    if (!value)
        return std::nullopt;
    // Negated in 64 bits, since 2147483648 does not fit a signed 32-bit value.
    const auto signedValue = static_cast<std::int64_t>(*value);
    return static_cast<std::int32_t>(negative ? -signedValue : signedValue);
}
