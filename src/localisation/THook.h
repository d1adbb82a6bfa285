// Part of module bsPolyglotUn: the core, manager, translator, hook and resource-string lookup.
#pragma once

#include "runtime/LoadResString.h"

#include <atomic>

// Redirects the process's resource-string loader. The target is the slot that LoadResString
// calls through; switching the hook on stores the replacement there, switching it off stores
// back the loader the slot held when the hook was created. Each switch is one atomic store,
// so a load on any thread runs either loader, whole. No code is patched.
//
// The state may be read from any thread; SetActive is meant for one thread at a time (the
// user-interface thread).
class THook {
public:
    // Remembers the loader `target` holds now; nothing is switched yet (Active() is false).
    THook(std::atomic<TLoadResStringFunc>& target, TLoadResStringFunc replacement);
    // Switches the hook off, so the saved loader is in force again.
    ~THook();
    THook(const THook&) = delete;
    THook& operator=(const THook&) = delete;

    // Stores the replacement (true) or the saved loader (false) into the target; nothing
    // when the hook is already in that state.
    void SetActive(bool active);
    bool Active() const { return m_active.load(std::memory_order_acquire); }

private:
    std::atomic<TLoadResStringFunc>& m_target;
    const TLoadResStringFunc m_replacement;
    const TLoadResStringFunc m_saved;
    std::atomic<bool> m_active{false};
};
