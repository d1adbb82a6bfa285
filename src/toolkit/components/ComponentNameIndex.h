#pragma once

#include <cstddef>
#include <vector>

class TComponent;

// The table behind an owner's name index: the first component of each chain by name hash.
// Open addressing with the hashes stored in the slots, so a lookup reads one slot in the
// common case instead of a bucket and a node elsewhere in memory; with ten thousand
// components those reads were most of a lookup's time.
class TComponentNameIndex {
public:
    // The first component of the chain for `hash`, or nullptr.
    TComponent* First(std::size_t hash) const;
    // Makes `first` the first component of the chain for `hash`, adding the chain when it is
    // new; nullptr removes the chain.
    void SetFirst(std::size_t hash, TComponent* first);

private:
    struct TSlot {
        std::size_t Hash = 0;
        TComponent* First = nullptr; // nullptr: the slot is free
    };

    std::size_t Home(std::size_t hash) const;
    std::size_t Find(std::size_t hash) const; // the slot holding `hash`, or a free one
    void Erase(std::size_t slot);
    void Grow();

    std::vector<TSlot> m_slots; // a power of two in size, at most half of it in use
    std::size_t m_used = 0;
};
