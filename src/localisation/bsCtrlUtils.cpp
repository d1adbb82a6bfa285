#include "localisation/bsCtrlUtils.h"

#include "localisation/bsINIFile.h"
#include "localisation/bsPropertyPath.h"
#include "toolkit/TComponent.h"
#include "toolkit/TWinControl.h"
#include "toolkit/TypInfo.h"

namespace {

void WriteIfReached(const TbsINIFile& file, const QString& section, const QString& key,
                    const std::optional<TPathTarget>& target) {
    if (target)
        WritePathTarget(file, section, key, *target);
}

} // namespace

void TranslateComponent(TComponent* root, const TbsINIFile* file) {
    if (file == nullptr || root == nullptr)
        return;
    const QString section = ClassNameOf(root);
    // A copy: the keys stay valid whatever a setter does to the store's lines.
    const QStringList keys = file->ReadSection(section);
    for (const QString& key : keys)
        TranslatePath(*file, section, key, key, root);
}

void TranslatePath(const TbsINIFile& file, const QString& section, const QString& key,
                   QStringView path, TComponent* component) {
    WriteIfReached(file, section, key, ResolvePath(path, component));
}

void TranslateProperty(const TbsINIFile& file, const QString& section, const QString& key,
                       QStringView propName, QStringView rest, QObject* object) {
    WriteIfReached(file, section, key, ResolveProperty(propName, rest, object));
}

void TranslateStringsValue(const TbsINIFile& file, const QString& section, const QString& key,
                           QStringView rest, TStrings* strings) {
    WriteIfReached(file, section, key, ResolveStrings(rest, strings));
}

void TranslateCollectionItem(const TbsINIFile& file, const QString& section, const QString& key,
                             QStringView rest, TCollection* collection) {
    WriteIfReached(file, section, key, ResolveCollectionItem(rest, collection));
}

TControl* FindChildControl(const TWinControl* control, const QString& name) {
    return control == nullptr ? nullptr : control->FindChildControl(name);
}
