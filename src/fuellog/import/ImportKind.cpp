/*
 * Tells a file's kind from its section name and column names, in checks tried from first to last,
 * and words that kind for the user.
 */
#include "fuellog/import/ImportKind.h"

namespace {

bool HasAny(const QStringList& names, std::initializer_list<const char*> wanted) {
    for (const char* name : wanted) {
        if (names.contains(QString::fromLatin1(name)))
            return true;
    }
    return false;
}

} // namespace

TImportKind DetectImportKind(const QString& section, const QStringList& names) {
    const QString sectionName = section.trimmed().toLower();
    // The first check that fits decides, so a "volumeprice" column makes the kind Fuelio even in a
    // section named "refuelling".
    if (sectionName == u"log" || HasAny(names, {"volumeprice", "tankcalc", "tanknumber"}))
        return TImportKind::Fuelio;
    if (sectionName == u"refuelling" || sectionName == u"refueling")
        return TImportKind::Drivvo;
    // Both columns are needed here, while in the other checks one of those listed is enough.
    if (HasAny(names, {"begin_odometer"}) && HasAny(names, {"end_odometer"}))
        return TImportKind::Ours;
    if (HasAny(names, {"car_name", "city_percentage"}))
        return TImportKind::Fuelly;
    if (HasAny(names, {"fuelconsumed", "isfilltofull", "missedfuelup"}))
        return TImportKind::LubeLogger;
    if (HasAny(names, {"kilometerstand", "betankung"}))
        return TImportKind::Spritmonitor;
    return TImportKind::Other;
}

QString ImportKindName(TImportKind kind, const QString& language) {
    // In the order of TImportKind, whose value is the index: a new kind needs its name at the same
    // place.
    static const char* const kNames[] = {
        "KDL-Calculator fuel log", "LubeLogger fuel records", "Fuelly export",      "Fuelio backup",
        "Drivvo export",           "Spritmonitor export",     "fill-ups in columns"};
    const QString name = QString::fromLatin1(kNames[int(kind)]);
    return language.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, language);
}
