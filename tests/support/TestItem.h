#pragma once

#include "toolkit/components/TCollection.h"

#include <QString>

// A collection item with one published text, for the collections of test components.
class TTestItem : public TCollectionItem {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TTestItem(TCollection* collection);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption) { m_caption = caption; }

private:
    QString m_caption = QStringLiteral("item");
};
