/*
 * Turns words from a file's column names and settings into short unit names, through one table
 * looked up by lower-case word. Single words and whole headers end in the same lookup and write
 * into a TImportUnits, where a filled slot is not overwritten, so the order of calls decides which
 * unit wins.
 */
#include "fuellog/import/ImportUnits.h"

#include <QHash>

namespace {

enum class TDimension { Distance, Fuel };

struct TUnitWord {
    const char* Word; // lower case
    TDimension Dimension;
    const char* Unit;
};

// Words for units in the column names and vehicle settings of the files we read, in the
// languages whose files we know ("litri": Italian, "kilometerstand": German for the
// odometer reading in kilometres).
const TUnitWord kUnitWords[] = {
    {"km", TDimension::Distance, "km"},         {"kilometers", TDimension::Distance, "km"},
    {"kilometres", TDimension::Distance, "km"}, {"kilometerstand", TDimension::Distance, "km"},
    {"mi", TDimension::Distance, "mi"},         {"mile", TDimension::Distance, "mi"},
    {"miles", TDimension::Distance, "mi"},      {"l", TDimension::Fuel, "l"},
    {"liter", TDimension::Fuel, "l"},           {"liters", TDimension::Fuel, "l"},
    {"litre", TDimension::Fuel, "l"},           {"litres", TDimension::Fuel, "l"},
    {"litri", TDimension::Fuel, "l"},           {"litros", TDimension::Fuel, "l"},
    {"gal", TDimension::Fuel, "gal"},           {"gallon", TDimension::Fuel, "gal"},
    {"gallons", TDimension::Fuel, "gal"},       {"kwh", TDimension::Fuel, "kWh"},
};

const TUnitWord* FindUnitWord(const QString& word) {
    // Built on the first call and kept; the pointers stay good because they lead into the constant
    // table, which lives as long as the program.
    static const QHash<QString, const TUnitWord*> byWord = [] {
        QHash<QString, const TUnitWord*> words;
        for (const TUnitWord& unit : kUnitWords)
            words.insert(QString::fromLatin1(unit.Word), &unit);
        return words;
    }();
    return byWord.value(word.trimmed().toLower(), nullptr);
}

} // namespace

void AddUnitWord(const QString& word, TImportUnits& units) {
    const TUnitWord* unit = FindUnitWord(word);
    if (!unit)
        return;
    // Distance and fuel fill separately: after "km", a later "miles" changes nothing, while
    // "litres" still sets Fuel to "l".
    QString& slot = unit->Dimension == TDimension::Distance ? units.Distance : units.Fuel;
    if (slot.isEmpty())
        slot = QString::fromLatin1(unit->Unit);
}

void AddHeaderUnits(const THeaderName& header, TImportUnits& units) {
    // Brackets go before the name, so they win: the name "litres" with "gal" in brackets gives
    // "gal".
    for (const QString& word : header.Bracketed)
        AddUnitWord(word, units);
    AddUnitWord(header.Name, units);
}

TImportUnits CompletedUnits(TImportUnits units, const TImportUnits& more) {
    // Each slot is completed by itself: "km" and no fuel, with "mi" and "gal" as `more`, gives
    // "km" and "gal".
    if (units.Distance.isEmpty())
        units.Distance = more.Distance;
    if (units.Fuel.isEmpty())
        units.Fuel = more.Fuel;
    return units;
}
