#pragma once

#include "toolkit/components/CaseInsensitiveHash.h"
#include "toolkit/components/ComponentNameIndex.h"

#include <QObject>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>

// The component model. A component is a QObject whose QObject parent is its owner: the
// owner frees what it owns, in creation order, before the owner itself goes. Its name is the
// object name and is published as `Name`.

enum TComponentStateFlag {
    csLoading = 0x1,   // the owner's stored properties are being applied (TComponentLoader)
    csDesigning = 0x2, // the component is being edited, not run
};
Q_DECLARE_FLAGS(TComponentState, TComponentStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TComponentState)

class TComponent : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)

public:
    // The new component joins the end of `owner`'s components (none: owned by nothing, the
    // caller frees it). A component created while its owner is loading starts loading too.
    explicit TComponent(TComponent* owner);
    // Frees the owned components first, in creation order.
    ~TComponent() override;

    TComponent* Owner() const;
    QString Name() const { return objectName(); }
    void SetName(const QString& name);

    // The owned components, in creation order.
    int ComponentCount() const;
    TComponent* Components(int index) const; // nullptr when the index is out of range
    // The first owned component whose name equals `name`, ignoring letter case; an empty name
    // finds none. Constant time on average: the owner keeps an index of its components' names
    // that follows every creation, destruction, rename (SetName, or setObjectName while
    // signals are not blocked) and move to another owner (QObject::setParent).
    TComponent* FindComponent(QStringView name) const;
    // For callers holding a QString or a plain string literal.
    TComponent* FindComponent(const QString& name) const {
        return FindComponent(QStringView(name));
    }
    // The same for a name already hashed.
    TComponent* FindComponent(const TCaseInsensitiveName& name) const;

    TComponentState ComponentState() const { return m_state; }
    bool IsDesigning() const { return m_state.testFlag(csDesigning); }
    bool IsLoading() const { return m_state.testFlag(csLoading); }
    // Puts this component and everything it owns in (or out of) design mode.
    void SetDesigning(bool designing);

    // Sent once the stored properties of the loaded root and of every component created under
    // it have been applied and references resolved (TComponentLoader::Finish). The base
    // clears csLoading; an override calls the base first.
    virtual void Loaded();

protected:
    // Frees the owned components, in creation order. Classes whose destructor must run while
    // their components still see them whole (windowed controls) call this first.
    void DestroyComponents();
    // Follows components that join or leave through QObject::setParent.
    void childEvent(QChildEvent* event) override;

private:
    friend class TComponentLoader;

    // The name index. Components whose names hash alike (the same name in any letter case,
    // or a rare collision) form one chain, ordered by when they joined, which is their order
    // among the owner's children; a component without a name is in no chain.
    void Join(TComponent* component);
    void Leave(TComponent* component);
    void Chain(TComponent* component);
    void Unchain(TComponent* component);
    void NameChanged();

    TComponentState m_state;
    TComponentNameIndex m_chains;
    std::uint64_t m_joined = 0; // how many components ever joined
    // This component's place in its owner's index. The name it is chained under is kept
    // beside it, so that a lookup compares without going through the QObject's private data.
    TComponent* m_indexOwner = nullptr;
    std::uint64_t m_joinOrder = 0;
    bool m_chained = false;
    std::size_t m_nameHash = 0;
    QString m_indexedName;
    TComponent* m_nextInChain = nullptr;
};
