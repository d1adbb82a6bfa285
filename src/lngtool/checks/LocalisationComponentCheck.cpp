/*
 * Decides whether a key's resolved target belongs to a localisation component. It climbs from the
 * written object to the component that holds it, tests that component's class and words the
 * problem from the key, the property and the component's name.
 */
#include "lngtool/checks/LocalisationComponentCheck.h"

#include "localisation/TbsPolyglotManager.h"
#include "localisation/TbsPolyglotTranslator.h"
#include "localisation/bsPropertyPath.h"

namespace {

// The component whose property the target writes: the object itself, or the component that
// holds it (a font, a list of lines).
const TComponent* WrittenComponent(const QObject* object) {
    // The climb stops at the first component, or at null when no ancestor is one.
    while (object != nullptr && qobject_cast<const TComponent*>(object) == nullptr)
        object = object->parent();
    return qobject_cast<const TComponent*>(object);
}

// A null component gives false, since qobject_cast of null is null.
bool IsLocalisationComponent(const TComponent* component) {
    return qobject_cast<const TbsPolyglotManager*>(component) != nullptr ||
           qobject_cast<const TbsPolyglotTranslator*>(component) != nullptr;
}

} // namespace

std::optional<QString> LocalisationComponentProblem(const QString& key, const TPathTarget& target) {
    const TComponent* component = WrittenComponent(target.Object);
    if (!IsLocalisationComponent(component))
        return std::nullopt;
    return QStringLiteral("\"%1\" sets %2 of %3, a localisation component: applying this file "
                          "would change the language settings themselves, and files that do "
                          "so can select each other in a loop")
        .arg(key, target.Property->Name, component->Name());
}
