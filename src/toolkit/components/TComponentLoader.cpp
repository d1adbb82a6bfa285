#include "toolkit/components/TComponentLoader.h"

#include "toolkit/components/TComponent.h"

#include <QPointer>

namespace {

// The root and every loading component under it, parents before what they own.
void CollectLoading(TComponent* component, std::vector<QPointer<TComponent>>& out) {
    if (!component->IsLoading())
        return;
    out.push_back(component);
    for (int i = 0; i < component->ComponentCount(); ++i)
        CollectLoading(component->Components(i), out);
}

} // namespace

TComponentLoader::TComponentLoader(TComponent* root) : m_root(root) {
    m_root->m_state |= csLoading;
}

TComponentLoader::~TComponentLoader() {
    if (!m_finished)
        ClearLoading();
}

void TComponentLoader::AddFixup(std::function<void()> fixup) {
    m_fixups.push_back(std::move(fixup));
}

void TComponentLoader::Finish() {
    if (m_finished)
        return;
    m_finished = true;
    struct ClearOnExit {
        TComponentLoader* loader;
        ~ClearOnExit() { loader->ClearLoading(); }
    } clearOnExit{this};

    for (const auto& fixup : m_fixups)
        fixup();
    // Guarded: a Loaded() may free components that come later in the list.
    std::vector<QPointer<TComponent>> loading;
    if (m_root != nullptr)
        CollectLoading(m_root, loading);
    for (const QPointer<TComponent>& component : loading) {
        if (component != nullptr)
            component->Loaded();
    }
}

void TComponentLoader::ClearLoading() {
    if (m_root == nullptr)
        return;
    std::vector<TComponent*> pending{m_root.data()};
    while (!pending.empty()) {
        TComponent* component = pending.back();
        pending.pop_back();
        component->m_state.setFlag(csLoading, false);
        for (int i = 0; i < component->ComponentCount(); ++i)
            pending.push_back(component->Components(i));
    }
}
