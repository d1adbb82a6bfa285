/*
 * Builds a fresh form and writes a section's entries to it in file order, noting which line wrote
 * which target. Each key is resolved against that form, filtered by the component that owns the
 * target, then written from the file's store. The helpers for ownership and for comparing targets
 * are open to other code too.
 */
#include "lngtool/SectionReplay.h"

#include "lngtool/FormSet.h"
#include "lngtool/LanguageFileText.h"
#include "toolkit/components/TTextHolder.h"
#include "toolkit/controls/TControl.h"
#include "toolkit/controls/TForm.h"

namespace {

bool SetsShownText(const TPathTarget& target) {
    const TComponent* owner = OwningComponent(target.Object);
    return qobject_cast<const TControl*>(owner) != nullptr ||
           qobject_cast<const TTextHolder*>(owner) != nullptr;
}

} // namespace

const TComponent* OwningComponent(const QObject* object) {
    while (object != nullptr && qobject_cast<const TComponent*>(object) == nullptr)
        object = object->parent();
    return qobject_cast<const TComponent*>(object);
}

// For Lines the object is the list itself, so equal objects are enough; for Text the property name
// must match too, ignoring case. Targets of other kinds never count as the same.
bool SameText(const TPathTarget& a, const TPathTarget& b) {
    if (a.Object != b.Object || a.Kind != b.Kind)
        return false;
    if (a.Kind == TPathTargetKind::Lines)
        return true;
    return a.Kind == TPathTargetKind::Text &&
           a.Property->Name.compare(b.Property->Name, Qt::CaseInsensitive) == 0;
}

TReplayedSection ReplaySection(const TLanguageFileText& file, int sectionIndex,
                               const TFormSet& forms, int lastLine) {
    const QString section = file.Sections()[static_cast<std::size_t>(sectionIndex)].Name;
    TReplayedSection replay{forms.CreateFresh(section), {}};
    if (!replay.Form)
        return replay;
    for (const TFileLine& line : file.Lines()) {
        if (line.Number > lastLine)
            break;
        if (line.Section != sectionIndex || line.Kind != TLineKind::Entry)
            continue;
        // The targets point into replay.Form, so they are valid only while the returned form
        // lives.
        const std::optional<TPathTarget> target = ResolvePath(line.Key, replay.Form.get());
        if (!target || !SetsShownText(*target))
            continue;
        try {
            // The store gets the section and key, not this line's own Value. A line whose write
            // throws is not listed in Applied.
            WritePathTarget(file.Store(), section, line.Key, *target);
        } catch (const std::exception&) {
            break; // the program stops translating the form here as well
        }
        replay.Applied.push_back({line.Number, *target});
    }
    return replay;
}
