/*
 * Matches column names and yes or no answers against one table of words per language. Two hashes
 * flatten that table across the languages, one for the field a column means and one for the truth
 * of an answer, while the guess at a file's language walks the table itself and counts hits. The
 * hashes are built on first use and kept. The order of the languages matters where they share
 * words.
 */
#include "fuellog/import/LanguageWords.h"

#include <QHash>

namespace {

struct TFieldWord {
    TImportField Field;
    const char* Word; // UTF-8, lower case, without the unit in brackets
};

struct TLanguage {
    const char* Name;
    QList<TFieldWord> Columns;
    QList<const char*> Yes;
    QList<const char*> No;
};

using F = TImportField;

// Column names of refuelling records, their yes and no. "Full" columns say whether the tank
// was filled up.
const TLanguage kLanguages[] = {
    {"English",
     {{F::Odometer, "odometer"},
      {F::Date, "date"},
      {F::PricePerUnit, "price"},
      {F::Total, "total cost"},
      {F::Fuel, "quantity"},
      {F::Full, "full tank"},
      {F::Note, "notes"}},
     {"yes", "y"},
     {"no", "n"}},
    {"Italian",
     {{F::Odometer, "contachilometri"},
      {F::Date, "data"},
      {F::PricePerUnit, "prezzo"},
      {F::Total, "costo totale"},
      {F::Total, "valore totale"},
      {F::Fuel, "quantità"},
      {F::Fuel, "litri"},
      {F::Full, "pieno"},
      {F::Note, "note"}},
     {"sì", "si"},
     {"no"}},
    {"German",
     {{F::Odometer, "kilometerstand"},
      {F::Date, "datum"},
      {F::PricePerUnit, "preis"},
      {F::PricePerUnit, "literpreis"},
      {F::Total, "gesamtpreis"},
      {F::Total, "gesamtkosten"},
      {F::Fuel, "menge"},
      {F::Full, "vollgetankt"},
      {F::Full, "tank voll"},
      {F::Full, "betankung"},
      {F::Note, "bemerkung"},
      {F::Note, "notizen"}},
     // A kind of fill is named where others say yes or no.
     {"ja", "volltankung"},
     {"nein", "teilbetankung"}},
    {"French",
     {{F::Odometer, "compteur kilométrique"},
      {F::Odometer, "odomètre"},
      {F::Odometer, "kilométrage"},
      {F::Date, "date"},
      {F::PricePerUnit, "prix"},
      {F::Total, "coût total"},
      {F::Total, "total"},
      {F::Fuel, "quantité"},
      {F::Full, "plein"},
      {F::Full, "réservoir plein"},
      {F::Note, "remarques"}},
     {"oui"},
     {"non"}},
    {"Spanish",
     {{F::Odometer, "odómetro"},
      {F::Odometer, "cuentakilómetros"},
      {F::Date, "fecha"},
      {F::PricePerUnit, "precio"},
      {F::Total, "costo total"},
      {F::Total, "coste total"},
      {F::Fuel, "cantidad"},
      {F::Full, "tanque lleno"},
      {F::Full, "depósito lleno"},
      {F::Note, "notas"}},
     {"sí", "si"},
     {"no"}},
    {"Portuguese",
     {{F::Odometer, "odômetro"},
      {F::Odometer, "hodômetro"},
      {F::Date, "data"},
      {F::PricePerUnit, "preço"},
      {F::Total, "custo total"},
      {F::Total, "valor total"},
      {F::Fuel, "quantidade"},
      {F::Full, "tanque cheio"},
      {F::Note, "observações"},
      {F::Note, "notas"}},
     {"sim"},
     {"não", "nao"}},
};

} // namespace

QStringList KnownLanguages() {
    QStringList names;
    for (const TLanguage& language : kLanguages)
        names.append(QString::fromLatin1(language.Name));
    return names;
}

std::optional<TImportField> LanguageFieldOf(const QString& name) {
    static const QHash<QString, TImportField> fields = [] {
        QHash<QString, TImportField> words;
        for (const TLanguage& language : kLanguages) {
            // Languages share words, and insert keeps the last field given. "date" (English,
            // French), "data" (Italian, Portuguese) and "notas" (Spanish, Portuguese) mean the
            // same field in each, and a new word must keep to that.
            for (const TFieldWord& column : language.Columns)
                words.insert(QString::fromUtf8(column.Word), column.Field);
        }
        return words;
    }();
    // The name is compared as it comes: a capital letter, an outer space or a missing accent
    // ("quantita") finds nothing.
    const auto found = fields.constFind(name);
    return found == fields.cend() ? std::nullopt : std::optional(*found);
}

QString LanguageOfHeader(const QStringList& names) {
    QString best;
    qsizetype bestCount = 0;
    for (const TLanguage& language : kLanguages) {
        qsizetype count = 0;
        // Adds 0 or 1, so a table word counts once however often it occurs in `names`. The names
        // "data", "prezzo" and "note" score 3 for Italian and 1 for Portuguese.
        for (const TFieldWord& column : language.Columns)
            count += names.contains(QString::fromUtf8(column.Word));
        // Strictly greater, so on a tie the language listed first stays: "date" alone gives
        // English, not French. With no hit at all the empty text is returned.
        if (count > bestCount) {
            best = QString::fromLatin1(language.Name);
            bestCount = count;
        }
    }
    return best;
}

std::optional<bool> YesOrNo(const QString& word) {
    static const QHash<QString, bool> answers = [] {
        // The empty key answers for blank text: the word is trimmed before the lookup, and Qt
        // compares null and empty strings as equal.
        QHash<QString, bool> words{
            {QStringLiteral("1"), true},    {QStringLiteral("true"), true},
            {QStringLiteral("full"), true}, {QString(), false},
            {QStringLiteral("0"), false},   {QStringLiteral("false"), false}};
        // The answers of all languages share one hash, so a word must not say yes in one and no in
        // another, or the later insert would win. "si" and "no" recur in the table, each with a
        // single meaning.
        for (const TLanguage& language : kLanguages) {
            for (const char* yes : language.Yes)
                words.insert(QString::fromUtf8(yes), true);
            for (const char* no : language.No)
                words.insert(QString::fromUtf8(no), false);
        }
        return words;
    }();
    const auto found = answers.constFind(word.trimmed().toLower());
    return found == answers.cend() ? std::nullopt : std::optional(*found);
}
