// Part of module bsINIFile: the language file store, its lines and its index.
#pragma once

#include "localisation/store/bsINILines.h"

#include <QStringView>

#include <cstdint>
#include <vector>

// Positions filed by the folded key of the name each holds (localisation/store/bsINILines.h), the
// first position for a name winning: the store's index of section names and of the keys of
// each section. The names are not kept here: the caller says what name a position holds, so
// the index costs eight bytes a slot and a lookup allocates nothing.
//
// Open addressing with linear probing over a power-of-two table filled at most three
// quarters; each slot keeps 32 bits of its name's hash, so a probe compares names only when
// those agree. Hashes are seeded per process, so no file can be made to collide by design.
class TNameIndex {
public:
    // The position filed under `name`, or -1. `nameAt(position)` gives the name a position
    // holds.
    template <class NameAt> qsizetype Find(QStringView name, const NameAt& nameAt) const {
        if (m_slots.empty())
            return -1;
        const std::uint32_t hash = HashOf(name);
        for (std::size_t slot = hash & Mask();; slot = (slot + 1) & Mask()) {
            const TSlot& at = m_slots[slot];
            if (at.Position == kEmpty)
                return -1;
            if (at.Hash == hash && NamesMatch(nameAt(at.Position), name))
                return at.Position;
        }
    }

    // Files `position` under `name` unless an earlier position holds that name already; one
    // probe sequence either way. True when it was filed, false when the name was there.
    // Positions must fit in 32 bits (std::length_error).
    template <class NameAt>
    bool AddFirst(QStringView name, qsizetype position, const NameAt& nameAt) {
        GrowForOneMore();
        const std::uint32_t hash = HashOf(name);
        for (std::size_t slot = hash & Mask();; slot = (slot + 1) & Mask()) {
            TSlot& at = m_slots[slot];
            if (at.Position == kEmpty) {
                at = {hash, CheckedPosition(position)};
                ++m_count;
                return true;
            }
            if (at.Hash == hash && NamesMatch(nameAt(at.Position), name))
                return false;
        }
    }

    // Makes room for `count` names, so that filing that many grows the table no more.
    void Reserve(std::size_t count);
    void Clear();

private:
    struct TSlot {
        std::uint32_t Hash = 0;
        std::uint32_t Position = kEmpty;
    };
    static constexpr std::uint32_t kEmpty = UINT32_MAX;

    std::size_t Mask() const { return m_slots.size() - 1; }
    static std::uint32_t HashOf(QStringView name);
    static std::uint32_t CheckedPosition(qsizetype position);
    void GrowForOneMore();
    void Rehash(std::size_t capacity);

    std::vector<TSlot> m_slots;
    std::size_t m_count = 0;
};
