#pragma once

// Four UTF-16 code units packed into one 64-bit word, for comparing and folding names four
// units at a time while they are ASCII.

#include <bit>
#include <cstdint>
#include <cstring>

// The first unit in the lowest bits.
using TUnitWord = std::uint64_t;

// The bits that are set in a word only when one of its units is not ASCII.
inline constexpr TUnitWord kNonAsciiBits = 0xFF80'FF80'FF80'FF80;

// The four units from `units` on: one load where the machine's own order is the packing.
inline TUnitWord PackedUnits(const char16_t* units) {
    if constexpr (std::endian::native == std::endian::little) {
        TUnitWord word = 0;
        std::memcpy(&word, units, sizeof word);
        return word;
    }
    return TUnitWord{units[0]} | TUnitWord{units[1]} << 16 | TUnitWord{units[2]} << 32 |
           TUnitWord{units[3]} << 48;
}

// Each of four ASCII units folded to lower case (A to Z only, as the full rule folds ASCII).
// Each lane stays below 0x100 while it is compared, so no lane carries into the next.
inline constexpr TUnitWord FoldedAsciiWord(TUnitWord word) {
    constexpr TUnitWord lanes = 0x0001'0001'0001'0001;
    const TUnitWord atLeastA = word + lanes * (0x80 - u'A');
    const TUnitWord aboveZ = word + lanes * (0x80 - u'Z' - 1);
    const TUnitWord upper = atLeastA & ~aboveZ & (lanes * 0x80);
    return word | (upper >> 2);
}
