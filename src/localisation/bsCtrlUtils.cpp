#include "localisation/bsCtrlUtils.h"

#include "common/ParseInteger.h"
#include "common/TextSplit.h"
#include "localisation/bsINIFile.h"
#include "localisation/bsStrUtils.h"
#include "toolkit/QtText.h"
#include "toolkit/TCollection.h"
#include "toolkit/TComponent.h"
#include "toolkit/TControl.h"
#include "toolkit/TStrings.h"
#include "toolkit/TWinControl.h"
#include "toolkit/TypInfo.h"

namespace {

QStringView ToView(std::u16string_view text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size()));
}

QStringView Before(char16_t separator, QStringView text) {
    return ToView(TextBefore(separator, AsU16(text)));
}

QStringView After(char16_t separator, QStringView text) {
    return ToView(TextAfter(separator, AsU16(text)));
}

void TranslateHeldObject(const TbsINIFile& file, const QString& section, const QString& key,
                         QStringView rest, QObject* held) {
    if (held == nullptr)
        return;
    if (IsStrings(held))
        TranslateStringsValue(file, section, key, rest, static_cast<TStrings*>(held));
    else if (IsCollection(held))
        TranslateCollectionItem(file, section, key, rest, static_cast<TCollection*>(held));
    else
        TranslateProperty(file, section, key, Before(u'.', rest), After(u'.', rest), held);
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
    const QString head = Before(u'.', path).toString();
    const QStringView tail = After(u'.', path);
    if (GetPropInfo(component, head)) {
        TranslateProperty(file, section, key, head, tail, component);
        return;
    }
    if (TComponent* owned = component->FindComponent(head)) {
        TranslatePath(file, section, key, tail, owned);
        return;
    }
    if (IsWinControl(component)) {
        if (TControl* child = FindChildControl(static_cast<TWinControl*>(component), head))
            TranslatePath(file, section, key, tail, child);
    }
}

void TranslateProperty(const TbsINIFile& file, const QString& section, const QString& key,
                       QStringView propName, QStringView rest, QObject* object) {
    const std::optional<TPropInfo> info = GetPropInfo(object, propName.toString());
    if (!info)
        return;
    switch (info->Kind) {
    case TTypeKind::tkInteger:
        SetOrdProp(object, *info, file.ReadInteger(section, key, 0));
        return;
    case TTypeKind::tkEnumeration:
        SetEnumProp(object, *info, file.ReadString(section, key, QString()));
        return;
    case TTypeKind::tkFloat:
        SetFloatProp(object, *info, file.ReadFloat(section, key, 0));
        return;
    case TTypeKind::tkString:
        SetStrProp(object, *info, DecodeQuotedLiteral(file.ReadString(section, key, QString())));
        return;
    case TTypeKind::tkClass:
        TranslateHeldObject(file, section, key, rest, GetObjectProp(object, *info));
        return;
    case TTypeKind::tkIgnored:
        return;
    }
}

void TranslateStringsValue(const TbsINIFile& file, const QString& section, const QString& key,
                           QStringView rest, TStrings* strings) {
    if (rest != u"Strings")
        return;
    const QStringList items = SplitCommaList(file.ReadString(section, key, QString()));
    QString text;
    for (const QString& item : items) {
        text += item;
        text += u"\r\n";
    }
    strings->SetText(text);
}

void TranslateCollectionItem(const TbsINIFile& file, const QString& section, const QString& key,
                             QStringView rest, TCollection* collection) {
    const QStringView indexText = After(u'(', Before(u')', Before(u'.', rest)));
    const int index = ParseInteger(AsU16(indexText)).value_or(-1);
    if (index < 0 || index >= collection->Count())
        return;
    const QStringView itemPath = After(u'.', rest);
    TranslateProperty(file, section, key, Before(u'.', itemPath), After(u'.', itemPath),
                      collection->Items(index));
}

TControl* FindChildControl(const TWinControl* control, const QString& name) {
    if (control == nullptr)
        return nullptr;
    for (int i = 0; i < control->ControlCount(); ++i) {
        TControl* child = control->Controls(i);
        if (child->Name().compare(name, Qt::CaseInsensitive) == 0)
            return child;
    }
    return nullptr;
}
