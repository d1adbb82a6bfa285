#pragma once

#include <string_view>

// Splitting at the first occurrence of a one-character separator.
// Both return views into `text`; they never allocate and never fail.

// The text before the first `separator`; the whole text when it does not occur.
std::u16string_view TextBefore(char16_t separator, std::u16string_view text);

// The text after the first `separator`; the empty text when it does not occur.
std::u16string_view TextAfter(char16_t separator, std::u16string_view text);
