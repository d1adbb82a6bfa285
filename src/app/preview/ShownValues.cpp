/*
 * Takes a snapshot of the on-screen values that a language file is about to change, and can write
 * it back. Of visits the owner of each translator, resolves the keys of the section named after
 * its class, and keeps a target together with its value. Restore writes through the same targets,
 * so the objects must still exist by then.
 */
#include "app/preview/ShownValues.h"

#include "localisation/TbsPolyglotManager.h"
#include "localisation/TbsPolyglotTranslator.h"
#include "localisation/store/bsINIFile.h"
#include "toolkit/components/TStrings.h"
#include "toolkit/components/TTextHolder.h"
#include "toolkit/components/TypInfo.h"
#include "toolkit/controls/TControl.h"

namespace {

// The component a target belongs to: itself, or the control holding its font or lines.
const QObject* OwnerOf(const QObject* object) {
    // Fonts and line lists are not components themselves, so the search climbs the parents. It
    // ends with null if none is found, which the casts in ShowsOnScreen turn into a plain no.
    while (object != nullptr && qobject_cast<const TComponent*>(object) == nullptr)
        object = object->parent();
    return object;
}

bool ShowsOnScreen(const TPathTarget& target) {
    const QObject* owner = OwnerOf(target.Object);
    return target.Kind != TPathTargetKind::Unsettable &&
           (qobject_cast<const TControl*>(owner) != nullptr ||
            qobject_cast<const TTextHolder*>(owner) != nullptr);
}

// Called once ShowsOnScreen has ruled out Unsettable targets. Lines are read as one text, the form
// in which Restore sets them; other kinds go through their property.
QVariant ValueOf(const TPathTarget& target) {
    if (target.Kind == TPathTargetKind::Lines)
        return static_cast<const TStrings*>(target.Object)->Text();
    return target.Property->Property.read(target.Object);
}

} // namespace

TShownValues TShownValues::Of(const TbsPolyglotManager& manager, const TbsINIFile& file) {
    TShownValues values;
    for (int i = 0; i < manager.TranslatorCount(); ++i) {
        TComponent* root = manager.Translators(i)->Owner();
        if (root == nullptr)
            continue;
        for (const QString& key : file.ReadSection(ClassNameOf(root))) {
            // A key that leads nowhere on this form is skipped, so it does not stop the snapshot.
            const std::optional<TPathTarget> target = ResolvePath(key, root);
            if (target && ShowsOnScreen(*target))
                values.m_shown.push_back({*target, ValueOf(*target)});
        }
    }
    return values;
}

void TShownValues::Restore() const {
    for (auto shown = m_shown.rbegin(); shown != m_shown.rend(); ++shown) {
        try {
            if (shown->Target.Kind == TPathTargetKind::Lines)
                static_cast<TStrings*>(shown->Target.Object)->SetText(shown->Value.toString());
            else
                shown->Target.Property->Property.write(shown->Target.Object, shown->Value);
        } catch (...) {
            // A setter that refuses the value it gave a moment ago leaves the rest to do.
        }
    }
}
