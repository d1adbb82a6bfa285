// Part of module bsPolyglotUn: the core, manager, translator, hook and resource-string lookup.
#include "localisation/bsLanguageChanges.h"

#include <QFileInfo>

#include <algorithm>

bool TbsLanguageChangeQueue::TryBegin() {
    std::lock_guard lock(m_lock);
    if (m_running)
        return false;
    m_running = true;
    return true;
}

bool TbsLanguageChangeQueue::QueueOrBegin(TLanguageChange change) {
    std::lock_guard lock(m_lock);
    if (!m_running) {
        m_running = true;
        return false;
    }
    m_queued.push_back(std::move(change));
    return true;
}

std::optional<TLanguageChange> TbsLanguageChangeQueue::TakeNextOrEnd() {
    std::lock_guard lock(m_lock);
    // The empty check and the end of the operation share one lock, so a change asked for on
    // another thread is either taken here or finds m_running false and starts its own operation.
    if (m_queued.empty()) {
        m_running = false;
        return std::nullopt;
    }
    TLanguageChange next = std::move(m_queued.front());
    m_queued.pop_front();
    return next;
}

void TbsLanguageChangeQueue::Abandon() {
    std::lock_guard lock(m_lock);
    m_queued.clear();
    m_running = false;
}

TLanguageTrail::TLanguageTrail(TLanguageState start) {
    m_states.push_back(std::move(start));
}

std::optional<QStringList> TLanguageTrail::Reach(const TLanguageState& state) {
    const auto first = std::find_if(m_states.begin(), m_states.end(),
                                    [&](const TLanguageState& seen) { return seen.SameAs(state); });
    if (first == m_states.end()) {
        m_states.push_back(state);
        return std::nullopt;
    }
    QStringList files;
    QStringList identities;
    // With states A, B and C recorded, reaching B again gives the files of B and C; A only led
    // into the loop.
    for (auto visited = first; visited != m_states.end(); ++visited) {
        if (visited->File.isEmpty())
            continue;
        // Two spellings of one folder name one file; the first spelling is shown.
        const QString canonical = QFileInfo(visited->File).canonicalFilePath();
        const QString identity = canonical.isEmpty() ? visited->File : canonical;
        if (identities.contains(identity))
            continue;
        identities.append(identity);
        files.append(visited->File);
    }
    return files;
}
