/*
 * Supplies the property tests with two components whose Qt properties differ in type. Most
 * properties are bound straight to public members, so a test can preset a member or look at it
 * after writing through the property. Font, Lines and Items have only a getter, which returns the
 * address of an object held by value: it lives as long as the component and must not be deleted by
 * the caller.
 */
#pragma once

#include "support/QtPrinters.h"
#include "support/TestItem.h"

#include "toolkit/components/TCollection.h"
#include "toolkit/components/TComponent.h"
#include "toolkit/components/TStrings.h"
#include "toolkit/controls/TFont.h"

#include <QChar>
#include <QString>

// A component that publishes one property of every kind the property access tells apart.
class TTestComponent : public TComponent {
    Q_OBJECT
    Q_PROPERTY(int Number MEMBER m_number)
    Q_PROPERTY(unsigned char Charset MEMBER m_charset)
    Q_PROPERTY(TTestAlignment Alignment MEMBER m_alignment)
    Q_PROPERTY(bool Active MEMBER m_active)
    Q_PROPERTY(double Ratio MEMBER m_ratio)
    Q_PROPERTY(QString Caption MEMBER m_caption)
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(TStrings* Lines READ Lines)
    Q_PROPERTY(TCollection* Items READ Items)
    Q_PROPERTY(QChar Accel MEMBER m_accel)
    Q_PROPERTY(qint64 Big MEMBER m_big)
    Q_PROPERTY(TFont::TFontStyles Style MEMBER m_style)

public:
    // TypInfoTest expects the identifiers in this order.
    enum TTestAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TTestAlignment)

    explicit TTestComponent(TComponent* owner = nullptr) : TComponent(owner) {}

    TFont* Font() { return &m_font; }
    TStrings* Lines() { return &m_lines; }
    TCollection* Items() { return &m_items; }

    int m_number = 0;
    unsigned char m_charset = 0;
    TTestAlignment m_alignment = taLeftJustify;
    bool m_active = false;
    double m_ratio = 0;
    QString m_caption;
    QChar m_accel;
    qint64 m_big = 0;
    TFont::TFontStyles m_style;
    TFont m_font;
    TStringList m_lines;
    TCollection m_items{TCollection::ItemClass<TTestItem>()};
};

// A derived class that republishes a name of its ancestor: the most derived one wins.
class TTestDerived : public TTestComponent {
    Q_OBJECT
    Q_PROPERTY(int caption MEMBER m_derivedCaption)

public:
    using TTestComponent::TTestComponent;
    // The property differs from the ancestor's Caption in type as well as case, int against
    // QString, so the kind found tells which one was taken.
    int m_derivedCaption = 0;
};
