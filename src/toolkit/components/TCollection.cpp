#include "toolkit/components/TCollection.h"

#include "runtime/Exceptions.h"
#include "runtime/ResStrings.h"

#include <algorithm>

TCollectionItem::TCollectionItem(TCollection* collection)
    : TPersistent(collection), m_collection(collection) {
    if (m_collection != nullptr)
        m_collection->m_items.push_back(this);
}

TCollectionItem::~TCollectionItem() {
    if (m_collection != nullptr)
        std::erase(m_collection->m_items, this);
}

int TCollectionItem::Index() const {
    if (m_collection == nullptr)
        return -1;
    const auto& items = m_collection->m_items;
    return static_cast<int>(std::find(items.begin(), items.end(), this) - items.begin());
}

TCollection::TCollection(TItemFactory factory, QObject* parent)
    : TPersistent(parent), m_factory(std::move(factory)) {}

TCollection::~TCollection() {
    Clear();
}

TCollectionItem* TCollection::Items(int index) const {
    if (index < 0 || index >= Count())
        throw EListError(ResStr::SListIndexError, {std::int64_t{index}});
    return m_items[static_cast<std::size_t>(index)];
}

TCollectionItem* TCollection::Add() {
    return m_factory(this);
}

void TCollection::Delete(int index) {
    delete Items(index);
}

void TCollection::Clear() {
    while (!m_items.empty())
        delete m_items.back();
}
