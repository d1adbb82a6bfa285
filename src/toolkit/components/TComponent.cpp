#include "toolkit/components/TComponent.h"

#include "toolkit/components/CaseInsensitiveHash.h"

#include <QChildEvent>

TComponent::TComponent(TComponent* owner) : QObject(owner) {
    if (owner != nullptr && owner->IsLoading())
        m_state |= csLoading;
    // QObject announced this child before it was a component, so it joins here.
    if (owner != nullptr)
        owner->Join(this);
    connect(this, &QObject::objectNameChanged, this, [this] { NameChanged(); });
}

TComponent::~TComponent() {
    DestroyComponents();
    // Until here a scan of the owner's children would still have found this component.
    if (m_indexOwner != nullptr)
        m_indexOwner->Leave(this);
}

TComponent* TComponent::Owner() const {
    return qobject_cast<TComponent*>(parent());
}

void TComponent::SetName(const QString& name) {
    setObjectName(name);
    // Again, in case the component's signals are blocked.
    NameChanged();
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
            if (index-- == 0)
                return component;
        }
    }
    return nullptr;
}

TComponent* TComponent::FindComponent(QStringView name) const {
    return name.isEmpty() ? nullptr : FindComponent(TCaseInsensitiveName(name));
}

TComponent* TComponent::FindComponent(const TCaseInsensitiveName& name) const {
    if (name.Name().isEmpty())
        return nullptr;
    for (TComponent* component = m_chains.First(name.Hash()); component != nullptr;
         component = component->m_nextInChain) {
        if (CaseInsensitiveEqual(component->m_indexedName, name.Name()))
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

void TComponent::childEvent(QChildEvent* event) {
    // A component being created is no component yet when QObject announces it (it joins in
    // its constructor), and one being destroyed is none any more (it has left already): only
    // a move between owners is left to follow here.
    if (auto* component = qobject_cast<TComponent*>(event->child())) {
        if (event->added() && component->m_indexOwner == nullptr)
            Join(component);
        else if (event->removed() && component->m_indexOwner == this)
            Leave(component);
    }
    QObject::childEvent(event);
}

void TComponent::Join(TComponent* component) {
    component->m_indexOwner = this;
    component->m_joinOrder = m_joined++;
    Chain(component);
}

void TComponent::Leave(TComponent* component) {
    Unchain(component);
    component->m_indexOwner = nullptr;
}

void TComponent::Chain(TComponent* component) {
    const QString name = component->Name();
    if (name.isEmpty())
        return;
    const std::size_t hash = CaseInsensitiveHash(name);
    component->m_chained = true;
    component->m_nameHash = hash;
    component->m_indexedName = name;
    TComponent* const first = m_chains.First(hash);
    if (first == nullptr || first->m_joinOrder > component->m_joinOrder) {
        component->m_nextInChain = first;
        m_chains.SetFirst(hash, component);
        return;
    }
    TComponent* before = first;
    while (before->m_nextInChain != nullptr &&
           before->m_nextInChain->m_joinOrder < component->m_joinOrder)
        before = before->m_nextInChain;
    component->m_nextInChain = before->m_nextInChain;
    before->m_nextInChain = component;
}

void TComponent::Unchain(TComponent* component) {
    if (!component->m_chained)
        return;
    TComponent* const first = m_chains.First(component->m_nameHash);
    if (first == component) {
        m_chains.SetFirst(component->m_nameHash, component->m_nextInChain);
    } else {
        TComponent* before = first;
        while (before->m_nextInChain != component)
            before = before->m_nextInChain;
        before->m_nextInChain = component->m_nextInChain;
    }
    component->m_chained = false;
    component->m_indexedName = QString();
    component->m_nextInChain = nullptr;
}

void TComponent::NameChanged() {
    if (m_indexOwner == nullptr)
        return;
    const QString name = objectName();
    if (m_chained && !name.isEmpty() && CaseInsensitiveHash(name) == m_nameHash) {
        m_indexedName = name; // the same chain, the same place in it
        return;
    }
    m_indexOwner->Unchain(this);
    m_indexOwner->Chain(this);
}
