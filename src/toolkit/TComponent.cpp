/*
 * Builds component ownership on QObject's parent and child list: the owner is the parent, and
 * counting, indexing and name search walk the direct children, passing over those that are no
 * TComponent.
 */
#include "toolkit/TComponent.h"

TComponent::TComponent(TComponent* owner) : QObject(owner) {
    // A component made while its owner is loading starts in that state too, until its own Loaded
    // is called.
    if (owner != nullptr && owner->IsLoading())
        m_state |= csLoading;
}

TComponent::~TComponent() {
    // Done here because in QObject's destructor this object no longer counts as a TComponent, and
    // Owner() of a child would give null.
    DestroyComponents();
}

TComponent* TComponent::Owner() const {
    return qobject_cast<TComponent*>(parent());
}

void TComponent::DestroyComponents() {
    // Taken one at a time from the front: freeing one component may free others with it
    // (a windowed control frees its child controls), so no list of them stays valid.
    while (TComponent* first = Components(0))
        delete first;
}

int TComponent::ComponentCount() const {
    int count = 0;
    for (QObject* child : children()) {
        if (qobject_cast<TComponent*>(child) != nullptr)
            ++count;
    }
    return count;
}

TComponent* TComponent::Components(int index) const {
    if (index < 0)
        return nullptr;
    for (QObject* child : children()) {
        if (auto* component = qobject_cast<TComponent*>(child)) {
            // The index counts components alone: with children QTimer, A, B, Components(1) passes
            // the timer, drops to 0 at A and returns B.
            if (index-- == 0)
                return component;
        }
    }
    return nullptr;
}

TComponent* TComponent::FindComponent(const QString& name) const {
    // Without this test an empty name would match the first unnamed component.
    if (name.isEmpty())
        return nullptr;
    for (QObject* child : children()) {
        auto* component = qobject_cast<TComponent*>(child);
        if (component != nullptr && component->Name().compare(name, Qt::CaseInsensitive) == 0)
            return component;
    }
    return nullptr;
}

void TComponent::SetDesigning(bool designing) {
    m_state.setFlag(csDesigning, designing);
    for (QObject* child : children()) {
        if (auto* component = qobject_cast<TComponent*>(child))
            component->SetDesigning(designing);
    }
}

void TComponent::Loaded() {
    m_state.setFlag(csLoading, false);
}
