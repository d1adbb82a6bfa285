// Part of module bsPolyglotUn: the core, manager, translator, hook and resource-string lookup.
#pragma once

#include "toolkit/components/TypInfo.h"

#include <QString>
#include <QStringView>

#include <optional>

class QObject;
class TbsINIFile;
class TCollection;
class TComponent;
class TStrings;

// Where a key of a language file leads, found without writing anything: the translation
// resolves a key and then writes its value, and the translators' tool resolves the same keys
// to check and count them, so both follow exactly one set of rules (see bsCtrlUtils.h for
// the rules themselves).

enum class TPathTargetKind {
    Integer,     // ReadInteger, limited to the type's range
    Enumeration, // the bare identifier
    Float,       // ReadFloat
    Text,        // DecodeQuotedLiteral
    Lines,       // SplitCommaList into a string list
    Unsettable,  // a published property of a kind no language file writes
};

// The description a target that writes no property (Lines) holds.
const TPropInfo& NoPropertyWritten();

struct TPathTarget {
    TPathTargetKind Kind = TPathTargetKind::Unsettable;
    // The object whose property is written, or the string list for Lines.
    QObject* Object = nullptr;
    // The property written, described for the life of the program (FindPropInfo); for Lines,
    // a description without a name, as no property is written.
    const TPropInfo* Property = &NoPropertyWritten();
    // Path text left after a property that holds no object: the walk writes the property
    // and never looks at it ("Caption.x" writes Caption).
    QString IgnoredRest;
};

// Follows `path` from `component`: property, then owned component, then child control.
std::optional<TPathTarget> ResolvePath(QStringView path, TComponent* component);
// The published property `propName` of `object`, or the walk on into the object it holds.
std::optional<TPathTarget> ResolveProperty(QStringView propName, QStringView rest, QObject* object);
// The lines of `strings` when `rest` is exactly "Strings".
std::optional<TPathTarget> ResolveStrings(QStringView rest, TStrings* strings);
// The item whose index stands between the first "(" and the first ")" of the first segment
// of `rest`, then its property named by the rest of the path.
std::optional<TPathTarget> ResolveCollectionItem(QStringView rest, TCollection* collection);

// Reads the value of `key` in `section` as the target's kind needs and writes it. Errors of
// the write propagate (EPropertyConvertError for an unknown identifier, a setter's own).
void WritePathTarget(const TbsINIFile& file, const QString& section, const QString& key,
                     const TPathTarget& target);
// Writes `text` into a Text target: what WritePathTarget does with a Text target once it
// has decoded the value. For a walk that holds the decoded text already.
void WriteTextTarget(const TPathTarget& target, const QString& text);
