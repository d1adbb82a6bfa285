#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// Fills a message template: each "%s" or "%d" takes the next argument, "%%" gives "%".
// Translators may rewrite templates, so a mismatch never fails: a placeholder without an
// argument stays as written, surplus arguments are ignored, and "%d" with a text argument
// (or "%s" with a number) inserts the argument as it stands. Any other "%x" stays literal.
using FormatArg = std::variant<std::u16string_view, std::int64_t>;

std::u16string Format(std::u16string_view pattern, std::span<const FormatArg> args);
inline std::u16string Format(std::u16string_view pattern, std::initializer_list<FormatArg> args) {
    return Format(pattern, std::span<const FormatArg>(args.begin(), args.size()));
}
