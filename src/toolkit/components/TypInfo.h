#pragma once

#include "toolkit/components/CaseInsensitiveHash.h"

#include <QMetaProperty>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>

// Run-time access to published properties: the Q_PROPERTY declarations of the toolkit's own
// classes and of the classes built on them. QObject's own properties (objectName) are never
// reachable, and neither are Qt's widget properties, since a control is not its widget.

enum class TTypeKind {
    tkInteger,     // signed or unsigned integers up to 32 bits, colours included
    tkEnumeration, // a Q_ENUM type, or a Boolean (identifiers False and True)
    tkFloat,       // float or double
    tkString,      // QString
    tkClass,       // a pointer to a QObject subclass
    tkIgnored,     // anything else: characters, flags (sets), 64-bit integers, ...
};

struct TPropInfo {
    QMetaProperty Property;
    TTypeKind Kind = TTypeKind::tkIgnored;
    QString Name;              // as declared
    std::int64_t MinValue = 0; // tkInteger: the range of the C++ type (unsigned int: 0 to
    std::int64_t MaxValue = 0; // 4294967295)
    QStringList EnumNames;     // tkEnumeration: the identifiers, in declaration order
};

// The class name of `object` as declared ("Tmainfrm").
QString ClassNameOf(const QObject* object);

// The published property `name` of `object`'s class, searched from the most derived class
// towards its ancestors (stopping before QObject), names compared ignoring letter case.
// Constant time on average: each class gets a table of its properties' names once.
std::optional<TPropInfo> GetPropInfo(const QObject* object, QStringView name);
// For callers holding a QString or a plain string literal.
inline std::optional<TPropInfo> GetPropInfo(const QObject* object, const QString& name) {
    return GetPropInfo(object, QStringView(name));
}
// The same without a copy: the description lives as long as the program; nullptr when the
// class has no such property.
const TPropInfo* FindPropInfo(const QObject* object, QStringView name);
// The same for a name already hashed.
const TPropInfo* FindPropInfo(const QObject* object, const TCaseInsensitiveName& name);

// Writes: each applies the property's own setter, which may raise.
// An integer is limited to [MinValue, MaxValue] before it is written.
void SetOrdProp(QObject* object, const TPropInfo& info, std::int64_t value);
// `identifier` is compared ignoring letter case; one the type lacks fails with
// EPropertyConvertError "Invalid property element: %s" (the text as given).
void SetEnumProp(QObject* object, const TPropInfo& info, const QString& identifier);
void SetFloatProp(QObject* object, const TPropInfo& info, double value);
void SetStrProp(QObject* object, const TPropInfo& info, const QString& value);

// Reads, for the same kinds.
std::int64_t GetOrdProp(const QObject* object, const TPropInfo& info);
QString GetEnumProp(const QObject* object, const TPropInfo& info); // the identifier
double GetFloatProp(const QObject* object, const TPropInfo& info);
QString GetStrProp(const QObject* object, const TPropInfo& info);
// The object a class-typed property holds, or nullptr.
QObject* GetObjectProp(const QObject* object, const TPropInfo& info);

// Type tests (false for nullptr).
bool IsStrings(const QObject* object);
bool IsCollection(const QObject* object);
bool IsComponent(const QObject* object);
bool IsWinControl(const QObject* object);
