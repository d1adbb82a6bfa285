/*
 * Looks a column name up in three steps, the first match deciding: the aliases of the file's kind,
 * the names common to all kinds, then LanguageFieldOf. Both tables are compared exactly, so their
 * names have to be written the way NormaliseHeader gives them: lower case, with single spaces and
 * no bracketed part. The common names are turned into a hash for the lookup, while the few kind
 * aliases are searched in turn.
 */
#include "fuellog/import/ImportAliases.h"

#include "fuellog/import/LanguageWords.h"

#include <QHash>

namespace {

using F = TImportField;

struct TAlias {
    const char* Name;
    TImportField Field;
};

// The names every kind of file may use. Add a tracker's names here; a name that means
// something else in one kind of file goes in kKindAliases.
const TAlias kAliases[] = {
    {"vehicle", F::Vehicle},
    {"car_name", F::Vehicle},
    {"date", F::Date},
    {"fuelup_date", F::Date},
    {"odometer", F::Odometer},
    {"odo", F::Odometer},
    {"begin_odometer", F::BeginOdometer},
    {"end_odometer", F::EndOdometer},
    {"fuel", F::Fuel},
    {"gallons", F::Fuel},
    {"liters", F::Fuel},
    {"litres", F::Fuel},
    {"consumption", F::Fuel},
    {"quantity", F::Fuel},
    {"fuelconsumed", F::Fuel},
    {"qty", F::Fuel},
    {"price", F::PricePerUnit},
    {"price_per_unit", F::PricePerUnit},
    {"total", F::Total},
    {"cost", F::Total},
    {"total cost", F::Total},
    {"totalcost", F::Total},
    {"total price", F::Total},
    {"partial", F::Partial},
    {"partial_fuelup", F::Partial},
    {"partial tank", F::Partial},
    {"partial_fill", F::Partial},
    {"isfilltofull", F::Full},
    {"filled up", F::Full},
    {"full", F::Full},
    {"missed", F::Missed},
    {"missed_fuelup", F::Missed},
    {"missedfuelup", F::Missed},
    {"missed fill up", F::Missed},
    {"missed_fill", F::Missed},
    {"note", F::Note},
    {"notes", F::Note},
    {"tags", F::Tags},
};

struct TKindAlias {
    TImportKind Kind;
    const char* Name;
    TImportField Field;
};

// A backup's log names the price per unit "VolumePrice" and what was paid "Price".
const TKindAlias kKindAliases[] = {
    {TImportKind::Fuelio, "price", F::Total},
    {TImportKind::Fuelio, "volumeprice", F::PricePerUnit},
};

} // namespace

std::optional<TImportField> FieldOfColumn(const QString& name, TImportKind kind) {
    // These go first because a name may stand in both tables: "price" is the total in a Fuelio
    // file and would otherwise be found below as the price per unit.
    for (const TKindAlias& alias : kKindAliases) {
        if (alias.Kind == kind && name == QLatin1String(alias.Name))
            return alias.Field;
    }
    // Built once, at the first call that gets this far, and only read afterwards. If a name stood
    // twice in kAliases, the later entry would win.
    static const QHash<QString, TImportField> common = [] {
        QHash<QString, TImportField> names;
        for (const TAlias& alias : kAliases)
            names.insert(QString::fromLatin1(alias.Name), alias.Field);
        return names;
    }();
    const auto found = common.constFind(name);
    if (found != common.cend())
        return *found;
    return LanguageFieldOf(name);
}
