// Part of module bsPolyglotUn: the core, manager, translator, hook and resource-string lookup.
#include "localisation/THook.h"

THook::THook(std::atomic<TLoadResStringFunc>& target, TLoadResStringFunc replacement)
    : m_target(target), m_replacement(replacement),
      m_saved(target.load(std::memory_order_acquire)) {}

THook::~THook() {
    SetActive(false);
}

void THook::SetActive(bool active) {
    if (active == Active())
        return;
    // The slot changes before the flag, so a thread that sees the new flag also sees that store.
    m_target.store(active ? m_replacement : m_saved, std::memory_order_release);
    m_active.store(active, std::memory_order_release);
}
