// Part of module bsPolyglotUn: the core, manager, translator, hook and resource-string lookup.
#include "localisation/bsPropertyPath.h"

#include "common/ParseInteger.h"
#include "common/TextSplit.h"
#include "localisation/bsCtrlUtils.h"
#include "localisation/bsStrUtils.h"
#include "localisation/store/bsINIFile.h"
#include "toolkit/components/TCollection.h"
#include "toolkit/components/TComponent.h"
#include "toolkit/components/TStrings.h"
#include "toolkit/controls/TControl.h"
#include "toolkit/controls/TWinControl.h"
#include "toolkit/files/QtText.h"

namespace {

// The view shares the characters of `text` and copies nothing, so it must not outlive them.
QStringView ToView(std::u16string_view text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size()));
}

QStringView Before(char16_t separator, QStringView text) {
    return ToView(TextBefore(separator, AsU16(text)));
}

QStringView After(char16_t separator, QStringView text) {
    return ToView(TextAfter(separator, AsU16(text)));
}

// A path's first segment and the rest after its dot (none when it has no dot): Before and
// After in one search.
struct TSegments {
    QStringView Head;
    QStringView Tail;
};

TSegments SplitAtFirstDot(QStringView path) {
    const std::u16string_view text = AsU16(path);
    const auto dot = text.find(u'.');
    if (dot == std::u16string_view::npos)
        return {path, QStringView()};
    // "Items(2).Font.Color" gives the head "Items(2)" and the tail "Font.Color". A path that ends
    // in its only dot gets an empty tail, just like one without a dot.
    return {ToView(text.substr(0, dot)), ToView(text.substr(dot + 1))};
}

TPathTargetKind KindOf(TTypeKind kind) {
    switch (kind) {
    case TTypeKind::tkInteger:
        return TPathTargetKind::Integer;
    case TTypeKind::tkEnumeration:
        return TPathTargetKind::Enumeration;
    case TTypeKind::tkFloat:
        return TPathTargetKind::Float;
    case TTypeKind::tkString:
        return TPathTargetKind::Text;
    // ResolveFoundProperty walks into class properties before it asks for a kind, so from there
    // only tkIgnored ends up as Unsettable.
    case TTypeKind::tkClass:
    case TTypeKind::tkIgnored:
        break;
    }
    return TPathTargetKind::Unsettable;
}

std::optional<TPathTarget> ResolveHeldObject(QStringView rest, QObject* held) {
    if (held == nullptr)
        return std::nullopt;
    // String lists and collections follow their own rules and are tested first, so a path cannot
    // reach the published properties of the list or collection itself.
    if (IsStrings(held))
        return ResolveStrings(rest, static_cast<TStrings*>(held));
    if (IsCollection(held))
        return ResolveCollectionItem(rest, static_cast<TCollection*>(held));
    // From a held object the walk goes on through properties only; owned components and child
    // controls are looked up in ResolvePath alone.
    const TSegments segments = SplitAtFirstDot(rest);
    return ResolveProperty(segments.Head, segments.Tail, held);
}

std::optional<TPathTarget> ResolveFoundProperty(const TPropInfo& info, QStringView rest,
                                                QObject* object) {
    if (info.Kind == TTypeKind::tkClass)
        return ResolveHeldObject(rest, GetObjectProp(object, info));
    TPathTarget target;
    target.Kind = KindOf(info.Kind);
    target.Object = object;
    target.Property = &info;
    target.IgnoredRest = rest.toString();
    return target;
}

} // namespace

const TPropInfo& NoPropertyWritten() {
    // One static object keeps its address, so a target's default Property pointer is never null
    // and stays valid in copies.
    static const TPropInfo none;
    return none;
}

// Each call uses up one segment and passes the tail on, and the first match decides: if a property
// bears the head's name but its rest leads nowhere, the result is none and no component or control
// of that name is tried. `component` must not be null.
std::optional<TPathTarget> ResolvePath(QStringView path, TComponent* component) {
    const auto [head, tail] = SplitAtFirstDot(path);
    // Properties first, as always; both lookups are indexed, so a head that names a
    // component costs one probe of the property table, not a pass over every property, and
    // the head is hashed once for both.
    const TCaseInsensitiveName name(head);
    if (const TPropInfo* info = FindPropInfo(component, name))
        return ResolveFoundProperty(*info, tail, component);
    if (TComponent* owned = component->FindComponent(name))
        return ResolvePath(tail, owned);
    // Ownership and parentage differ: a button placed on a panel may be owned by the form, so the
    // panel finds it only here, as a child.
    if (IsWinControl(component)) {
        if (TControl* child =
                FindChildControl(static_cast<TWinControl*>(component), head.toString()))
            return ResolvePath(tail, child);
    }
    return std::nullopt;
}

std::optional<TPathTarget> ResolveProperty(QStringView propName, QStringView rest,
                                           QObject* object) {
    if (const TPropInfo* info = FindPropInfo(object, propName))
        return ResolveFoundProperty(*info, rest, object);
    return std::nullopt;
}

std::optional<TPathTarget> ResolveStrings(QStringView rest, TStrings* strings) {
    // Letter case counts here, unlike everywhere else in a path.
    if (rest != u"Strings")
        return std::nullopt;
    TPathTarget target;
    // WritePathTarget casts Object back to TStrings for this kind, so Lines must never be set with
    // another object.
    target.Kind = TPathTargetKind::Lines;
    target.Object = strings;
    return target;
}

std::optional<TPathTarget> ResolveCollectionItem(QStringView rest, TCollection* collection) {
    // For "Items(2).Caption" the steps give "Items(2)", "Items(2" and "2". The word before the
    // parenthesis is not checked.
    const QStringView indexText = After(u'(', Before(u')', Before(u'.', rest)));
    // Text that is no integer becomes -1 and fails the same range check as a bad index; with three
    // items, 0 to 2 pass.
    const int index = ParseInteger(AsU16(indexText)).value_or(-1);
    if (index < 0 || index >= collection->Count())
        return std::nullopt;
    const TSegments item = SplitAtFirstDot(After(u'.', rest));
    return ResolveProperty(item.Head, item.Tail, collection->Items(index));
}

void WritePathTarget(const TbsINIFile& file, const QString& section, const QString& key,
                     const TPathTarget& target) {
    // A missing key is not skipped: its default (zero, an empty identifier, empty text or no
    // lines) goes to the setter like a value that was read.
    switch (target.Kind) {
    case TPathTargetKind::Integer:
        SetOrdProp(target.Object, *target.Property, file.ReadInteger(section, key, 0));
        return;
    case TPathTargetKind::Enumeration:
        SetEnumProp(target.Object, *target.Property, file.ReadString(section, key, QString()));
        return;
    case TPathTargetKind::Float:
        SetFloatProp(target.Object, *target.Property, file.ReadFloat(section, key, 0));
        return;
    case TPathTargetKind::Text:
        // A malformed literal decodes to empty text and so clears the property: a bare OK is
        // written as it stands, but a single bare character gives nothing.
        WriteTextTarget(target,
                        DecodeQuotedLiteral(file.FindValue(section, key).value_or(QStringView())));
        return;
    case TPathTargetKind::Lines: {
        // The value 'One', 'Two' becomes "One\r\nTwo\r\n". Each item ends its own line, so an
        // empty item still yields a blank line.
        const QStringList items = SplitCommaList(file.ReadString(section, key, QString()));
        QString text;
        for (const QString& item : items) {
            text += item;
            text += u"\r\n";
        }
        static_cast<TStrings*>(target.Object)->SetText(text);
        return;
    }
    case TPathTargetKind::Unsettable:
        return;
    }
}

// Only for targets of kind Text: a Lines target carries the nameless description, which is no
// property to set.
void WriteTextTarget(const TPathTarget& target, const QString& text) {
    SetStrProp(target.Object, *target.Property, text);
}
