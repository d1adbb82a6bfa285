/*
 * Turns resource references into texts. Both LoadResString overloads go through the slot, and the
 * default loader tells a table number from an address by its size alone.
 */
#include "runtime/LoadResString.h"

#include "runtime/StringTable.h"

std::atomic<TLoadResStringFunc>& LoadResStringSlot() {
    // Being local, the slot is set up on first use, so a load made while other globals are still
    // being initialised already finds a loader.
    static std::atomic<TLoadResStringFunc> slot{&DefaultLoadResString};
    return slot;
}

std::u16string LoadResString(const TResStringRec* rec) {
    return LoadResStringSlot().load(std::memory_order_acquire)(rec);
}

std::u16string LoadResString(std::int32_t identifier) {
    // A negative number would otherwise pass for an address.
    if (identifier < 0)
        return {};
    const TResStringRec rec{static_cast<std::uintptr_t>(static_cast<std::uint32_t>(identifier))};
    // The record lives only for this call, so a loader placed in the slot must not keep the
    // pointer.
    return LoadResString(&rec);
}

std::u16string ResStringAtAddress(const TResStringRec& rec) {
    return std::u16string(reinterpret_cast<const char16_t*>(rec.Identifier));
}

std::u16string LoadStringTableText(std::int32_t identifier) {
    const auto text = FindStringTableEntry(identifier);
    if (!text)
        return {};
    return std::u16string(text->substr(0, MaxStringTableTextLength));
}

std::u16string DefaultLoadResString(const TResStringRec* rec) {
    if (!rec)
        return {};
    if (rec->Identifier > MaxStringTableIdentifier)
        return ResStringAtAddress(*rec);
    return LoadStringTableText(static_cast<std::int32_t>(rec->Identifier));
}
