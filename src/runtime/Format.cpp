/*
 * Fills a message template in one pass, turning each argument into text when its placeholder is
 * reached. Inserted text is not scanned again, so a "%s" inside an argument stays as it is.
 */
#include "runtime/Format.h"

#include <string>

namespace {

std::u16string ArgText(const FormatArg& arg) {
    if (const auto* text = std::get_if<std::u16string_view>(&arg))
        return std::u16string(*text);
    const std::string digits = std::to_string(std::get<std::int64_t>(arg));
    return std::u16string(digits.begin(), digits.end());
}

} // namespace

std::u16string Format(std::u16string_view pattern, std::span<const FormatArg> args) {
    std::u16string out;
    out.reserve(pattern.size());
    auto next = args.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t c = pattern[i];
        // The NUL stands for "no next character", so a "%" at the very end is copied as plain
        // text.
        const char16_t conversion = i + 1 < pattern.size() ? pattern[i + 1] : u'\0';
        if (c == u'%' && conversion == u'%') {
            out += u'%';
            ++i;
        } else if (c == u'%' && (conversion == u's' || conversion == u'd') && next != args.end()) {
            out += ArgText(*next++);
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}
