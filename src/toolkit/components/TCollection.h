#pragma once

#include "toolkit/components/TPersistent.h"

#include <functional>
#include <vector>

class TCollection;

// One item of a collection. Subclasses publish the item's properties.
class TCollectionItem : public TPersistent {
    Q_OBJECT

public:
    // Joins the end of `collection`, which owns it (none: owned by nothing).
    explicit TCollectionItem(TCollection* collection);
    // Leaves its collection.
    ~TCollectionItem() override;

    TCollection* Collection() const { return m_collection; }
    int Index() const; // -1 without a collection

private:
    friend class TCollection;
    TCollection* m_collection;
};

// An ordered, owning list of items of one class. Add() makes an item with the factory given
// at construction; TCollection::ItemClass<T>() gives the factory for T(TCollection*).
class TCollection : public TPersistent {
    Q_OBJECT

public:
    using TItemFactory = std::function<TCollectionItem*(TCollection*)>;

    template <class T> static TItemFactory ItemClass() {
        return [](TCollection* collection) { return new T(collection); };
    }

    explicit TCollection(TItemFactory factory = ItemClass<TCollectionItem>(),
                         QObject* parent = nullptr);
    ~TCollection() override;

    int Count() const { return static_cast<int>(m_items.size()); }
    // The item at `index`, counted from 0; fails with EListError out of range.
    TCollectionItem* Items(int index) const;
    // Appends a new item and returns it.
    TCollectionItem* Add();
    void Delete(int index);
    void Clear();

private:
    friend class TCollectionItem;
    TItemFactory m_factory;
    std::vector<TCollectionItem*> m_items;
};
