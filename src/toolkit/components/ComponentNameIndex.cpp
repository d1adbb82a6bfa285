#include "toolkit/components/ComponentNameIndex.h"

#include <bit>
#include <cstdint>

TComponent* TComponentNameIndex::First(std::size_t hash) const {
    if (m_slots.empty())
        return nullptr;
    return m_slots[Find(hash)].First;
}

void TComponentNameIndex::SetFirst(std::size_t hash, TComponent* first) {
    if (first == nullptr) {
        if (m_slots.empty())
            return;
        const std::size_t slot = Find(hash);
        if (m_slots[slot].First != nullptr)
            Erase(slot);
        return;
    }
    if (2 * (m_used + 1) > m_slots.size())
        Grow();
    TSlot& slot = m_slots[Find(hash)];
    if (slot.First == nullptr)
        ++m_used;
    slot = {hash, first};
}

std::size_t TComponentNameIndex::Home(std::size_t hash) const {
    // Fibonacci hashing: the high bits of the product mix every bit of the hash.
    const int bits = std::countr_zero(m_slots.size());
    return static_cast<std::size_t>((std::uint64_t{hash} * 0x9E3779B97F4A7C15ULL) >> (64 - bits)) &
           (m_slots.size() - 1);
}

std::size_t TComponentNameIndex::Find(std::size_t hash) const {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = Home(hash);
    while (m_slots[slot].First != nullptr && m_slots[slot].Hash != hash)
        slot = (slot + 1) & mask;
    return slot;
}

void TComponentNameIndex::Erase(std::size_t slot) {
    // Backward shift: later slots of the same run move up, so no lookup meets a hole before
    // the slot it wants.
    const std::size_t mask = m_slots.size() - 1;
    std::size_t hole = slot;
    for (std::size_t next = (hole + 1) & mask; m_slots[next].First != nullptr;
         next = (next + 1) & mask) {
        const std::size_t home = Home(m_slots[next].Hash);
        const bool homeBetween =
            hole <= next ? hole < home && home <= next : hole < home || home <= next;
        if (homeBetween)
            continue;
        m_slots[hole] = m_slots[next];
        hole = next;
    }
    m_slots[hole] = TSlot{};
    --m_used;
}

void TComponentNameIndex::Grow() {
    std::vector<TSlot> old(m_slots.empty() ? 8 : 2 * m_slots.size());
    old.swap(m_slots);
    for (const TSlot& slot : old) {
        if (slot.First != nullptr)
            m_slots[Find(slot.Hash)] = slot;
    }
}
