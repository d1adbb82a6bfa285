#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Reads a 32-bit signed integer the way settings and language files write them.
//
// Accepted: any number of leading spaces (code 32 only), then either
//  - an optional '+' or '-' and at least one decimal digit, the signed value within
//    -2147483648 .. 2147483647, or
//  - no sign and a hexadecimal number introduced by "$", "x", "X", "0x" or "0X" with at
//    least one digit (0-9, a-f, A-F) whose value fits in 32 bits; a value with the top bit
//    set reads as the negative number with the same bits ($FFFFFFFF is -1).
// Nothing may follow the digits, not even a space. Any other text, the empty one included,
// is no number (std::nullopt). Never throws, never allocates.
std::optional<std::int32_t> ParseInteger(std::u16string_view text);
