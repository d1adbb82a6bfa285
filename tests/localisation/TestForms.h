#pragma once

#include "support/TestItem.h"
#include "toolkit/components/TCollection.h"
#include "toolkit/components/TComponent.h"
#include "toolkit/components/TStrings.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TGroupBox.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TMemo.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>

// Small component trees for the translation tests, shaped like the calculator's window.

// An object held by a property, with a property of its own.
class TTestSub : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)

public:
    using TPersistent::TPersistent;
    QString Title() const { return m_title; }
    void SetTitle(const QString& title) { m_title = title; }

private:
    QString m_title = QStringLiteral("sub");
};

// A non-visual component with one property of every kind the walk distinguishes.
class TTestProbe : public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(double Ratio READ Ratio WRITE SetRatio)
    Q_PROPERTY(short Level READ Level WRITE SetLevel)
    Q_PROPERTY(unsigned int Interval READ Interval WRITE SetInterval)
    Q_PROPERTY(QChar Letter READ Letter WRITE SetLetter)
    Q_PROPERTY(TCollection* Items READ Items)
    Q_PROPERTY(TStrings* List READ List)
    Q_PROPERTY(TTestSub* Sub READ Sub)
    Q_PROPERTY(TTestSub* Nothing READ Nothing)

public:
    explicit TTestProbe(TComponent* owner);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    double Ratio() const { return m_ratio; }
    void SetRatio(double ratio) { m_ratio = ratio; }
    short Level() const { return m_level; }
    void SetLevel(short level) { m_level = level; }
    unsigned int Interval() const { return m_interval; }
    void SetInterval(unsigned int interval) { m_interval = interval; }
    QChar Letter() const { return m_letter; }
    void SetLetter(QChar letter) { m_letter = letter; }
    TCollection* Items() const { return m_items; }
    TStrings* List() const { return m_list; }
    TTestSub* Sub() const { return m_sub; }
    TTestSub* Nothing() const { return nullptr; }

    TTestItem* Item(int index) const { return static_cast<TTestItem*>(m_items->Items(index)); }

    int CaptionWrites = 0;
    // Every caption written, in order, and what runs after each write (a setter with side
    // effects, such as one that writes to the language file being applied).
    QStringList CaptionLog;
    std::function<void(const QString&)> AfterCaptionWrite;

private:
    QString m_caption = QStringLiteral("probe");
    double m_ratio = 7;
    short m_level = 7;
    unsigned int m_interval = 7;
    QChar m_letter = u'q';
    TCollection* m_items;
    TStringList* m_list;
    TTestSub* m_sub;
};

// A form: the edit, labels, memo and group box of the calculator's window, plus a probe.
//  - endodolbl is owned by the form and placed in grp (reached as grp.endodolbl);
//  - a label named "Caption" competes with the form's Caption property;
//  - grp owns a label "dup" and has another label "dup" (owned by the form) as child.
class Ttestfrm : public TForm {
    Q_OBJECT

public:
    explicit Ttestfrm(TComponent* owner = nullptr);

    TEdit* begodo;
    TLabel* begodolbl;
    TMemo* howinfo;
    TGroupBox* grp;
    TLabel* endodolbl;
    TLabel* captionLabel;
    TLabel* ownedDup;
    TLabel* childDup;
    TTestProbe* probe;
};

class TTestDataModule : public TDataModule {
    Q_OBJECT

public:
    explicit TTestDataModule(TComponent* owner = nullptr);

    TTestProbe* probe;
};

class TTestFrame : public TFrame {
    Q_OBJECT

public:
    explicit TTestFrame(TComponent* owner = nullptr);

    TLabel* title;
};
