// Part of module bsINIFile: the language file store, its lines and its index.
#include "localisation/store/bsNameIndex.h"

#include <QHashSeed>

#include <algorithm>
#include <stdexcept>

namespace {

// A hash table that files names by folded hash and position, probing linearly from the hash's
// slot. Capacity starts at 8 and grows by doubling, so it stays a power of two.
constexpr std::size_t kFirstCapacity = 8;

} // namespace

void TNameIndex::Clear() {
    m_slots.clear();
    m_slots.shrink_to_fit();
    m_count = 0;
}

void TNameIndex::Reserve(std::size_t count) {
    if (count == 0)
        return;
    std::size_t capacity = std::max(m_slots.size(), kFirstCapacity);
    // Keeps a quarter of the slots free so that probing reaches an empty one: 6 names fit in 8
    // slots (24 > 24 fails), a seventh makes it 16.
    while (count * 4 > capacity * 3)
        capacity *= 2;
    if (capacity != m_slots.size())
        Rehash(capacity);
}

std::uint32_t TNameIndex::HashOf(QStringView name) {
    static const std::size_t seed = QHashSeed::globalSeed();
    return static_cast<std::uint32_t>(FoldedKeyHash(name, seed));
}

std::uint32_t TNameIndex::CheckedPosition(qsizetype position) {
    // kEmpty marks a free slot, so a name filed at that position would look absent.
    if (position < 0 || position >= qsizetype{kEmpty})
        throw std::length_error("more names than a name index can hold");
    return static_cast<std::uint32_t>(position);
}

void TNameIndex::GrowForOneMore() {
    Reserve(m_count + 1);
}

// Every name held is distinct, so the slots move without comparing names.
void TNameIndex::Rehash(std::size_t capacity) {
    std::vector<TSlot> old(capacity);
    old.swap(m_slots);
    for (const TSlot& filed : old) {
        if (filed.Position == kEmpty)
            continue;
        // The stored hash is enough to place an entry again, without its name's text.
        std::size_t slot = filed.Hash & Mask();
        while (m_slots[slot].Position != kEmpty)
            slot = (slot + 1) & Mask();
        m_slots[slot] = filed;
    }
}
