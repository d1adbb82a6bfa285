// ParseInteger on any text against a reference written from its header comment: the grammar
// checked on an ASCII image of the text, the value converted by strtoll or strtoull. Checks:
//  - decimal text within the 32-bit range, and hexadecimal text of at most 32 bits, give the
//    reference value; anything else gives no number;
//  - any 32-bit value written in decimal or hexadecimal, after spaces, reads back.
// Input: the text (FuzzText.h); its first four bytes also make the value for the round trip.
#include "common/ParseInteger.h"

#include "FuzzCheck.h"
#include "FuzzText.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

// Never produced by NumberText, so no character stands for a decimal separator.
constexpr char16_t kNoSeparator = u'\uFFFF';

std::optional<std::int32_t> Reference(std::u16string_view text) {
    std::string ascii = GrammarAscii(text, kNoSeparator, "0123456789abcdefABCDEF$xX+- ");
    ascii.erase(0, ascii.find_first_not_of(' ') == std::string::npos
                       ? ascii.size()
                       : ascii.find_first_not_of(' '));
    if (ascii.empty())
        return std::nullopt;

    std::size_t prefix = 0;
    if (ascii[0] == '$' || ascii[0] == 'x' || ascii[0] == 'X')
        prefix = 1;
    else if (ascii.rfind("0x", 0) == 0 || ascii.rfind("0X", 0) == 0)
        prefix = 2;
    if (prefix > 0) {
        const std::string digits = ascii.substr(prefix);
        if (digits.empty() || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos)
            return std::nullopt;
        errno = 0;
        const unsigned long long value = std::strtoull(digits.c_str(), nullptr, 16);
        if (errno == ERANGE || value > 0xFFFFFFFFull)
            return std::nullopt;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    const std::size_t digitsAt = (ascii[0] == '+' || ascii[0] == '-') ? 1 : 0;
    const std::string digits = ascii.substr(digitsAt);
    if (digits.empty() || digits.find_first_not_of("0123456789") != digits.npos)
        return std::nullopt;
    errno = 0;
    const long long value = std::strtoll(ascii.c_str(), nullptr, 10);
    if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::u16string Ascii16(const char* text) {
    return std::u16string(text, text + std::strlen(text));
}

void CheckWrittenValueReadsBack(std::int32_t value) {
    char written[32];
    std::snprintf(written, sizeof written, "  %d", value);
    FUZZ_CHECK(ParseInteger(Ascii16(written)) == value);
    std::snprintf(written, sizeof written, " $%X", static_cast<std::uint32_t>(value));
    FUZZ_CHECK(ParseInteger(Ascii16(written)) == value);
    std::snprintf(written, sizeof written, "0x%08x", static_cast<std::uint32_t>(value));
    FUZZ_CHECK(ParseInteger(Ascii16(written)) == value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = NumberText(data, size);
    FUZZ_CHECK(ParseInteger(text) == Reference(text));
    if (size >= 4) {
        std::int32_t value = 0;
        std::memcpy(&value, data, sizeof value);
        CheckWrittenValueReadsBack(value);
    }
    return 0;
}
