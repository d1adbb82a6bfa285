#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The built-in texts behind the identifiers of ResStrings.h, in their original English.

struct StringTableEntry {
    std::int32_t Identifier;
    std::u16string_view Text;
    // A short name that follows the identifier in a language file's key ("65362_Yes"), so
    // a translator sees what the number stands for; never used to look a text up.
    std::u16string_view Name;
};

// The text of `identifier`, or nullopt when the table has no such entry.
std::optional<std::u16string_view> FindStringTableEntry(std::int32_t identifier);

// Every entry, in ascending identifier order (for tools that list or check them).
const std::vector<StringTableEntry>& StringTableEntries();
