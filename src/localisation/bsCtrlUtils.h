// Module bsCtrlUtils: component translation, and FindChildControl.
#pragma once

#include <QString>
#include <QStringView>

class QObject;
class TbsINIFile;
class TCollection;
class TComponent;
class TControl;
class TStrings;
class TWinControl;

// Component translation: writes the values of a language file into the published properties
// of a form, data module or frame and of everything reachable from it.
//
// The section is named after the root's class ("Tmainfrm"); each of its keys is a dotted path
// from the root to one property, and the value is read under the whole key at every depth.
// A path segment names, in this order of precedence, a published property of the object, a
// component it owns, or (for a windowed control) one of its child controls; inside an object
// held by a property only published properties are followed. Names are matched ignoring
// letter case, except the final segment "Strings" of a string list.
//
// Values by the kind of the property reached:
//  - integer: ParseInteger, 0 for a text that is not a number, limited to the type's range;
//  - enumeration or Boolean: the bare identifier, not decoded;
//  - floating point: ParseNumber, 0 for a text that is not a number;
//  - text: DecodeQuotedLiteral (a malformed literal writes the empty text);
//  - string list (path ends in ".Strings"): SplitCommaList, the list replaced in one go;
//  - collection: "(index)" segment, counted from 0, then the item's properties.
// Anything a path does not reach is skipped silently. Errors are not caught: an enumeration
// identifier the type lacks raises EPropertyConvertError ("Invalid property element: %s"),
// and a property's setter may raise; either ends the walk of the section at that key, leaving
// earlier keys applied. No lock is taken: the caller keeps the file alive and unchanged.
// Each operation resolves its path first (localisation/bsPropertyPath.h), then writes.

// Translates `root` from the section named after its class; nothing when `file` is null.
void TranslateComponent(TComponent* root, const TbsINIFile* file);

// Follows `path` from `component`: property, then owned component, then child control.
// For a program that applies single keys itself, e.g. to a component made after translation.
void TranslatePath(const TbsINIFile& file, const QString& section, const QString& key,
                   QStringView path, TComponent* component);

// Writes the published property `propName` of `object`, or walks on into the object it holds
// with `rest` as the remaining path. For translating an object that is no component.
void TranslateProperty(const TbsINIFile& file, const QString& section, const QString& key,
                       QStringView propName, QStringView rest, QObject* object);

// Replaces the lines of `strings` when `rest` is exactly "Strings". For filling a string list
// that a program holds outside any form.
void TranslateStringsValue(const TbsINIFile& file, const QString& section, const QString& key,
                           QStringView rest, TStrings* strings);

// Walks into the item whose index stands between the first "(" and the first ")" of the
// first segment of `rest`; nothing for an index that is missing or out of range. For
// translating a collection that a program holds outside any form.
void TranslateCollectionItem(const TbsINIFile& file, const QString& section, const QString& key,
                             QStringView rest, TCollection* collection);

// The first child control of `control` whose name equals `name` ignoring letter case (an empty
// name matches a child without a name); nullptr when none does or `control` is null. The
// walk's third step (TWinControl::FindChildControl), for programs that look controls up the
// way a key does.
TControl* FindChildControl(const TWinControl* control, const QString& name);
