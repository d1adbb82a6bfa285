#include "toolkit/components/TypInfo.h"

#include "runtime/Exceptions.h"
#include "runtime/ResStrings.h"
#include "toolkit/components/CaseInsensitiveHash.h"
#include "toolkit/components/TCollection.h"
#include "toolkit/components/TComponent.h"
#include "toolkit/components/TStrings.h"
#include "toolkit/controls/TWinControl.h"
#include "toolkit/files/QtText.h"

#include <QMetaEnum>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

template <class T> void SetRange(TPropInfo& info) {
    info.Kind = TTypeKind::tkInteger;
    info.MinValue = std::numeric_limits<T>::min();
    info.MaxValue = std::numeric_limits<T>::max();
}

void Classify(TPropInfo& info) {
    const QMetaProperty& property = info.Property;
    if (property.isEnumType()) {
        if (property.isFlagType())
            return; // a set
        info.Kind = TTypeKind::tkEnumeration;
        const QMetaEnum enumerator = property.enumerator();
        for (int i = 0; i < enumerator.keyCount(); ++i)
            info.EnumNames.append(QString::fromLatin1(enumerator.key(i)));
        return;
    }
    const QMetaType type = property.metaType();
    switch (type.id()) {
    case QMetaType::Int:
        SetRange<std::int32_t>(info);
        return;
    case QMetaType::UInt:
        SetRange<std::uint32_t>(info);
        return;
    case QMetaType::Short:
        SetRange<std::int16_t>(info);
        return;
    case QMetaType::UShort:
        SetRange<std::uint16_t>(info);
        return;
    case QMetaType::SChar:
        SetRange<std::int8_t>(info);
        return;
    case QMetaType::UChar:
        SetRange<std::uint8_t>(info);
        return;
    case QMetaType::Bool:
        info.Kind = TTypeKind::tkEnumeration;
        info.EnumNames = QStringList{QStringLiteral("False"), QStringLiteral("True")};
        return;
    case QMetaType::Float:
    case QMetaType::Double:
        info.Kind = TTypeKind::tkFloat;
        return;
    case QMetaType::QString:
        info.Kind = TTypeKind::tkString;
        return;
    default:
        break;
    }
    if (type.flags().testFlag(QMetaType::PointerToQObject))
        info.Kind = TTypeKind::tkClass;
}

void Write(QObject* object, const TPropInfo& info, QVariant value) {
    if (!value.convert(info.Property.metaType()))
        return;
    info.Property.write(object, value);
}

// The published properties of one class and its ancestors up to QObject, described once.
// A name that several of them share, in any letter case, keeps only the first in the order
// a lookup searches (most derived class first, then declaration order), which is the one
// that lookup would find.
class TPropertyTable {
public:
    explicit TPropertyTable(const QMetaObject* metaObject) {
        for (const QMetaObject* meta = metaObject;
             meta != nullptr && meta != &QObject::staticMetaObject; meta = meta->superClass()) {
            for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
                Add(meta->property(i));
        }
    }

    const TPropInfo* Find(const TCaseInsensitiveName& name) const {
        const std::size_t hash = name.Hash();
        for (auto candidate = FirstWithHash(hash);
             candidate != m_byNameHash.end() && candidate->first == hash; ++candidate) {
            const TPropInfo& info = m_properties[candidate->second];
            if (CaseInsensitiveEqual(info.Name, name.Name()))
                return &info;
        }
        return nullptr;
    }

private:
    void Add(const QMetaProperty& property) {
        TPropInfo info;
        info.Property = property;
        info.Name = QString::fromLatin1(property.name());
        const TCaseInsensitiveName name(info.Name);
        if (Find(name) != nullptr)
            return;
        Classify(info);
        m_byNameHash.insert(FirstWithHash(name.Hash()), {name.Hash(), m_properties.size()});
        m_properties.push_back(std::move(info));
    }

    using THashEntry = std::pair<std::size_t, std::size_t>; // name hash, m_properties index
    std::vector<THashEntry>::const_iterator FirstWithHash(std::size_t hash) const {
        return std::lower_bound(
            m_byNameHash.begin(), m_byNameHash.end(), hash,
            [](const THashEntry& entry, std::size_t h) { return entry.first < h; });
    }

    std::vector<TPropInfo> m_properties;
    // Sorted by hash: a class has a few dozen properties at most, and a lookup that misses,
    // as the first segment of every component's key does, then reads one short array
    // instead of a bucket list.
    std::vector<THashEntry> m_byNameHash;
};

// Built on first use and kept for the life of the program: meta-objects never go, and a
// lookup may come from a static destructor.
const TPropertyTable& SharedPropertyTableOf(const QMetaObject* metaObject) {
    struct TTables {
        std::mutex Lock;
        std::unordered_map<const QMetaObject*, std::unique_ptr<const TPropertyTable>> ByClass;
    };
    static auto* const tables = new TTables;
    const std::lock_guard lock(tables->Lock);
    std::unique_ptr<const TPropertyTable>& table = tables->ByClass[metaObject];
    if (table == nullptr)
        table = std::make_unique<const TPropertyTable>(metaObject);
    return *table;
}

// A class this thread asked for lately, with the name it last found a property under.
struct TRecentClass {
    const QMetaObject* Class = nullptr;
    const TPropertyTable* Table = nullptr;
    std::array<char16_t, 32> FoundName{}; // the name as asked for, letter case and all
    std::size_t FoundNameSize = 0;        // 0: none remembered
    const TPropInfo* Found = nullptr;

    const TPropInfo* Remembered(QStringView name) const {
        const auto size = static_cast<std::size_t>(name.size());
        return size != 0 && size == FoundNameSize &&
                       std::equal(FoundName.begin(), FoundName.begin() + size, name.utf16())
                   ? Found
                   : nullptr;
    }

    void Remember(QStringView name, const TPropInfo* found) {
        if (static_cast<std::size_t>(name.size()) > FoundName.size())
            return;
        std::copy(name.utf16(), name.utf16() + name.size(), FoundName.begin());
        FoundNameSize = static_cast<std::size_t>(name.size());
        Found = found;
    }
};

// A translation asks for the same few classes over and over, taking turns (the form, then
// one of its labels), and mostly for the same property of each (every label's Caption):
// the classes last asked for by this thread are answered without the lock and the map, and
// the name a class last found again without a hash, since no table is ever freed.
TRecentClass& RecentClassOf(const QMetaObject* metaObject) {
    struct TRecentClasses {
        std::array<TRecentClass, 4> Classes;
        std::size_t Next = 0;
    };
    thread_local TRecentClasses recent;
    for (TRecentClass& known : recent.Classes) {
        if (known.Class == metaObject)
            return known;
    }
    TRecentClass& added = recent.Classes[recent.Next];
    recent.Next = (recent.Next + 1) % recent.Classes.size();
    added = TRecentClass{metaObject, &SharedPropertyTableOf(metaObject)};
    return added;
}

} // namespace

QString ClassNameOf(const QObject* object) {
    return QString::fromLatin1(object->metaObject()->className());
}

std::optional<TPropInfo> GetPropInfo(const QObject* object, QStringView name) {
    if (const TPropInfo* info = FindPropInfo(object, name))
        return *info;
    return std::nullopt;
}

const TPropInfo* FindPropInfo(const QObject* object, QStringView name) {
    return FindPropInfo(object, TCaseInsensitiveName(name));
}

const TPropInfo* FindPropInfo(const QObject* object, const TCaseInsensitiveName& name) {
    TRecentClass& recent = RecentClassOf(object->metaObject());
    if (const TPropInfo* remembered = recent.Remembered(name.Name()))
        return remembered;
    const TPropInfo* found = recent.Table->Find(name);
    if (found != nullptr)
        recent.Remember(name.Name(), found);
    return found;
}

void SetOrdProp(QObject* object, const TPropInfo& info, std::int64_t value) {
    Write(object, info,
          QVariant::fromValue<qlonglong>(std::clamp(value, info.MinValue, info.MaxValue)));
}

void SetEnumProp(QObject* object, const TPropInfo& info, const QString& identifier) {
    const auto found =
        std::find_if(info.EnumNames.begin(), info.EnumNames.end(), [&](const QString& name) {
            return name.compare(identifier, Qt::CaseInsensitive) == 0;
        });
    if (found == info.EnumNames.end())
        throw EPropertyConvertError(ResStr::SInvalidPropertyElement, {AsU16(identifier)});
    const auto index = found - info.EnumNames.begin();
    if (info.Property.metaType().id() == QMetaType::Bool) {
        info.Property.write(object, QVariant(index == 1));
        return;
    }
    // An enumeration is written by its exact key, which Qt converts to the value.
    info.Property.write(object, QVariant(*found));
}

void SetFloatProp(QObject* object, const TPropInfo& info, double value) {
    Write(object, info, QVariant(value));
}

void SetStrProp(QObject* object, const TPropInfo& info, const QString& value) {
    if (info.Kind != TTypeKind::tkString) {
        Write(object, info, QVariant(value));
        return;
    }
    // A text property takes the text as it stands: the same call of its setter that
    // QMetaProperty::write makes once it has wrapped the text in a QVariant and found nothing
    // to convert, without the wrapping, which cost a tenth of a translation.
    if (object == nullptr || !info.Property.isWritable())
        return;
    int status = -1;
    int flags = 0;
    void* arguments[] = {const_cast<QString*>(&value), nullptr, &status, &flags};
    // Straight to the class that declares the property: the qt_metacall of each class
    // between it and the object's own, which moc writes for all of the toolkit's classes,
    // would only count the index down and pass the call on to it.
    const QMetaObject* declaring = info.Property.enclosingMetaObject();
    if (declaring->d.static_metacall != nullptr) {
        declaring->d.static_metacall(object, QMetaObject::WriteProperty,
                                     info.Property.relativePropertyIndex(), arguments);
        return;
    }
    QMetaObject::metacall(object, QMetaObject::WriteProperty, info.Property.propertyIndex(),
                          arguments);
}

std::int64_t GetOrdProp(const QObject* object, const TPropInfo& info) {
    return info.Property.read(object).toLongLong();
}

QString GetEnumProp(const QObject* object, const TPropInfo& info) {
    const QVariant value = info.Property.read(object);
    if (info.Property.metaType().id() == QMetaType::Bool)
        return info.EnumNames.value(value.toBool() ? 1 : 0);
    return QString::fromLatin1(info.Property.enumerator().valueToKey(value.toInt()));
}

double GetFloatProp(const QObject* object, const TPropInfo& info) {
    return info.Property.read(object).toDouble();
}

QString GetStrProp(const QObject* object, const TPropInfo& info) {
    return info.Property.read(object).toString();
}

QObject* GetObjectProp(const QObject* object, const TPropInfo& info) {
    if (info.Kind != TTypeKind::tkClass)
        return nullptr;
    return info.Property.read(object).value<QObject*>();
}

bool IsStrings(const QObject* object) {
    return qobject_cast<const TStrings*>(object) != nullptr;
}

bool IsCollection(const QObject* object) {
    return qobject_cast<const TCollection*>(object) != nullptr;
}

bool IsComponent(const QObject* object) {
    return qobject_cast<const TComponent*>(object) != nullptr;
}

bool IsWinControl(const QObject* object) {
    return qobject_cast<const TWinControl*>(object) != nullptr;
}
