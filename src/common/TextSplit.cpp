/*
 * Cuts a text at its first separator: "a=b=c" at '=' gives "a" before and "b=c" after.
 */
#include "common/TextSplit.h"

std::u16string_view TextBefore(char16_t separator, std::u16string_view text) {
    const auto at = text.find(separator);
    return at == std::u16string_view::npos ? text : text.substr(0, at);
}

std::u16string_view TextAfter(char16_t separator, std::u16string_view text) {
    const auto at = text.find(separator);
    return at == std::u16string_view::npos ? std::u16string_view{} : text.substr(at + 1);
}
