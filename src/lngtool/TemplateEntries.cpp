/*
 * Walks a component tree and turns its texts into entries with a key and a built-in value. EntryOf
 * proposes an entry for a property, and AddTextEntries keeps it only if its key, resolved from the
 * root, leads back to that same property. Resource strings take a separate route, straight from
 * the string table.
 */
#include "lngtool/TemplateEntries.h"

#include "lngtool/ValueEncoding.h"
#include "localisation/TbsCorePolyglot.h"
#include "localisation/bsPropertyPath.h"
#include "runtime/StringTable.h"
#include "toolkit/components/TComponent.h"
#include "toolkit/components/TStrings.h"
#include "toolkit/components/TTextHolder.h"
#include "toolkit/components/TypInfo.h"
#include "toolkit/controls/TControl.h"
#include "toolkit/files/QtText.h"

#include <QMetaObject>

namespace {

QStringList LinesOf(const TStrings& strings) {
    QStringList lines;
    for (int i = 0; i < strings.Count(); ++i)
        lines += strings.Strings(i);
    return lines;
}

// The entry of one published property of `control` (a control or a text holder), when it
// holds a translatable text.
std::optional<TTemplateEntry> EntryOf(TComponent* control, const QString& prefix,
                                      const QString& name) {
    const std::optional<TPropInfo> info = GetPropInfo(control, name);
    // Name is the component's identity, and the keys themselves are built from it, so it is never
    // offered as a text.
    if (!info || info->Name == u"Name")
        return std::nullopt;
    TTemplateEntry entry;
    if (info->Kind == TTypeKind::tkString) {
        entry.Kind = TEntryKind::Text;
        entry.Text = GetStrProp(control, *info);
        entry.Key = prefix + info->Name;
        entry.Target = control;
        entry.PropertyName = info->Name;
        return entry.Text.isEmpty() ? std::nullopt : std::optional(entry);
    }
    if (info->Kind != TTypeKind::tkClass)
        return std::nullopt;
    const QObject* held = GetObjectProp(control, *info);
    if (!IsStrings(held))
        return std::nullopt;
    entry.Kind = TEntryKind::Lines;
    entry.Lines = LinesOf(*static_cast<const TStrings*>(held));
    entry.Key = prefix + info->Name + QStringLiteral(".Strings");
    // The target is the list, not the control, and PropertyName stays empty; Reaches therefore
    // compares just the object and the kind for Lines.
    entry.Target = held;
    return entry.Lines.isEmpty() ? std::nullopt : std::optional(entry);
}

void AddTextEntries(TComponent* root, TComponent* control, const QString& prefix,
                    std::vector<TTemplateEntry>& entries) {
    const QMetaObject* meta = control->metaObject();
    // Starting after QObject's own properties skips objectName.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        std::optional<TTemplateEntry> entry =
            EntryOf(control, prefix, QString::fromLatin1(meta->property(i).name()));
        if (!entry)
            continue;
        // Resolving starts at the root, not at `control`, because that is where a key in the file
        // starts. A key that ends at another property of the same name is dropped here.
        const std::optional<TPathTarget> reached = ResolvePath(entry->Key, root);
        if (reached && entry->Reaches(*reached))
            entries.push_back(std::move(*entry));
    }
}

// The prefix grows by one name per level: the root's caption has the key "Caption", that of an
// owned calcbtn "calcbtn.Caption". A component that is neither control nor text holder adds no
// texts itself, but the components it owns are still visited.
void AddEntries(TComponent* root, TComponent* component, const QString& prefix,
                std::vector<TTemplateEntry>& entries) {
    // Other components' texts (a folder, a language's name) are settings, not words to
    // translate.
    if (qobject_cast<TControl*>(component) || qobject_cast<TTextHolder*>(component))
        AddTextEntries(root, component, prefix, entries);
    for (int i = 0; i < component->ComponentCount(); ++i) {
        TComponent* owned = component->Components(i);
        // A component without a name cannot be written in a key, so it is skipped together with
        // everything it owns.
        if (!owned->Name().isEmpty())
            AddEntries(root, owned, prefix + owned->Name() + u'.', entries);
    }
}

} // namespace

bool TTemplateEntry::Reaches(const TPathTarget& target) const {
    if (target.Object != Target)
        return false;
    if (Kind == TEntryKind::Lines)
        return target.Kind == TPathTargetKind::Lines;
    return target.Kind == TPathTargetKind::Text &&
           target.Property->Name.compare(PropertyName, Qt::CaseInsensitive) == 0;
}

// The entries hold plain pointers into the tree under `root`, so Target must not be used after
// those components are gone.
std::vector<TTemplateEntry> FormEntries(TComponent* root) {
    std::vector<TTemplateEntry> entries;
    AddEntries(root, root, QString(), entries);
    return entries;
}

QString EncodedValue(const TTemplateEntry& entry) {
    return entry.Kind == TEntryKind::Lines ? EncodeCommaList(entry.Lines)
                                           : EncodeQuotedLiteral(entry.Text);
}

std::vector<TResourceEntry> ResourceEntries() {
    std::vector<TResourceEntry> entries;
    for (const StringTableEntry& item : StringTableEntries()) {
        entries.push_back({item.Identifier,
                           QString::number(item.Identifier) + u'_' + ToQString(item.Name),
                           ToQString(item.Text)});
    }
    return entries;
}

const TResourceEntry* ResourceEntryOfKey(const QString& key) {
    // Built at the first call and never changed afterwards, which keeps the returned pointers
    // valid.
    static const std::vector<TResourceEntry> entries = ResourceEntries();
    const QStringView number = TbsCorePolyglot::ResourceKeyNumber(key);
    for (const TResourceEntry& entry : entries) {
        // The number is compared as text, so it must be written just as QString::number writes it:
        // "065362" would not match 65362.
        if (QString::number(entry.Identifier) == number)
            return &entry;
    }
    return nullptr;
}

QString ResourceStringsSection() {
    return QStringLiteral("ResourceStrings");
}
