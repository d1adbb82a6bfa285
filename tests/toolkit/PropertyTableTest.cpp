#include "TestComponents.h"

#include "toolkit/components/TypInfo.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TGroupBox.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TLbSpeedButton.h"
#include "toolkit/controls/TMemo.h"
#include "toolkit/controls/TPageControl.h"

#include <gtest/gtest.h>

#include <QMetaProperty>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Two properties of one class whose names differ only in letter case: the first declared
// is the one found.
class TCaseTwins : public TComponent {
    Q_OBJECT
    Q_PROPERTY(int Size MEMBER m_first)
    Q_PROPERTY(QString SIZE MEMBER m_second)

public:
    using TComponent::TComponent;
    int m_first = 0;
    QString m_second;
};

// GetPropInfo as it was before classes kept a table: a pass over every published property,
// most derived class first.
const QMetaObject* ScanForProperty(const QObject* object, const QString& name, QString& found) {
    for (const QMetaObject* meta = object->metaObject();
         meta != nullptr && meta != &QObject::staticMetaObject; meta = meta->superClass()) {
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            found = QString::fromLatin1(meta->property(i).name());
            if (found.compare(name, Qt::CaseInsensitive) == 0)
                return meta;
        }
    }
    return nullptr;
}

// Every property name of every class here, in three letter cases, and names nothing has.
QStringList ProbesOf(const std::vector<const QObject*>& objects) {
    QStringList probes = {QString(), u"zz"_s, u"Caption "_s, u"\u212Aind"_s};
    for (const QObject* object : objects) {
        const QMetaObject* meta = object->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QString name = QString::fromLatin1(meta->property(i).name());
            probes << name << name.toUpper() << name.toLower() << name.chopped(1);
        }
    }
    return probes;
}

TEST(PropertyTable, FindsWhatAScanOfTheClassChainFinds) {
    TForm form(nullptr);
    TTestComponent component;
    TTestDerived derived;
    TCaseTwins twins(nullptr);
    const std::vector<const QObject*> objects = {
        &form,
        new TLabel(&form),
        new TEdit(&form),
        new TMemo(&form),
        new TGroupBox(&form),
        new TPageControl(&form),
        new TTabSheet(&form),
        new TLbSpeedButton(&form),
        &component,
        &derived,
        &twins,
        component.Font(),
        component.Lines(),
        component.Items(),
    };
    const QStringList probes = ProbesOf(objects);
    const auto check = [](const QObject* object, const QString& probe) {
        SCOPED_TRACE(ClassNameOf(object).toStdString() + " " + probe.toStdString());
        QString scanned;
        const QMetaObject* declaredIn = ScanForProperty(object, probe, scanned);
        const std::optional<TPropInfo> info = GetPropInfo(object, probe);
        ASSERT_EQ(info.has_value(), declaredIn != nullptr);
        if (!info)
            return;
        EXPECT_EQ(info->Name, scanned);
        EXPECT_EQ(info->Property.enclosingMetaObject(), declaredIn);
        EXPECT_EQ(FindPropInfo(object, probe), FindPropInfo(object, scanned));
    };
    // One class asked every name in turn, then every class asked one name in turn, as a
    // walk asks the form and each of its labels: lookups remember the classes and the names
    // they found last, and must never answer one class with another's property.
    for (const QObject* object : objects)
        for (const QString& probe : probes)
            check(object, probe);
    for (const QString& probe : probes)
        for (const QObject* object : objects)
            check(object, probe);
}

} // namespace

#include "PropertyTableTest.moc"
