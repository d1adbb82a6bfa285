/*
 * Checks how the words of an imported file are understood: its column headers, its yes-or-no cells
 * and the language it is written in. A header is first normalised into a lower-case name and the
 * texts of its brackets, and only the name is then looked up as a field. The kind of file takes
 * part in that lookup, since one name can mean different things in different trackers. The cases
 * are tables of rows run by parameterised tests, so a new word needs only a new row.
 */
#include "fuellog/import/ImportAliases.h"
#include "fuellog/import/HeaderNames.h"
#include "fuellog/import/LanguageWords.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

namespace {

using TableRows::PrintTo;
using F = TImportField;

// A raw header with the two parts expected from it. The strings are UTF-8 and must be decoded as
// such, or a name like "Quantità" would not match.
struct NormaliseCase {
    const char* name;
    const char* header;
    const char* normalised;
    QStringList bracketed;
};

// Bracketed texts are put in lower case like the name, so "(L)" gives "l". A bracket that is never
// closed is not taken apart: "Odo (km" stays whole as the name and yields no bracketed text.
const NormaliseCase kNormalised[] = {
    {"blanks and letter case", "  Total   COST ", "total cost", {}},
    {"a unit in brackets", "Odo (km)", "odo", {"km"}},
    {"a unit without a blank", "Odo(mi)", "odo", {"mi"}},
    {"optional", "Price (optional)", "price", {"optional"}},
    {"letters beyond ASCII", "Quantità (L)", "quantità", {"l"}},
    {"an unclosed bracket", "Odo (km", "odo (km", {}},
};

class HeaderNormalising : public testing::TestWithParam<NormaliseCase> {};

TEST_P(HeaderNormalising, KeepsTheNameAndTheBracketsApart) {
    const THeaderName header = NormaliseHeader(QString::fromUtf8(GetParam().header));
    EXPECT_EQ(header.Name, QString::fromUtf8(GetParam().normalised));
    EXPECT_EQ(header.Bracketed, GetParam().bracketed);
}

INSTANTIATE_TEST_SUITE_P(Names, HeaderNormalising, testing::ValuesIn(kNormalised), RowName());

// The kind defaults to Other, so only rows whose meaning depends on the tracker give one. No field
// means that the column is not recognised, which is an expected answer and not a failure.
struct AliasCase {
    const char* name;
    const char* header;
    std::optional<TImportField> field;
    TImportKind kind = TImportKind::Other;
};

// Every name is looked up as a header writes it, in another letter case and with blanks.
const AliasCase kAliases[] = {
    {"date", " DATE ", F::Date},
    {"fuel-up date", "Fuelup_Date", F::Date},
    {"odometer", "Odometer", F::Odometer},
    {"odo with its unit", "Odo (km)", F::Odometer},
    {"gallons", "Gallons", F::Fuel},
    {"liters", "LITERS", F::Fuel},
    {"litres", "litres", F::Fuel},
    {"consumption", "Consumption", F::Fuel},
    {"quantity", "Quantity", F::Fuel},
    {"fuel consumed", "FuelConsumed", F::Fuel},
    {"qty", "Qty", F::Fuel},
    {"cost", "Cost", F::Total},
    {"total cost", "Total  Cost", F::Total},
    {"totalcost", "TotalCost", F::Total},
    {"total price", "Total Price", F::Total},
    {"price", "Price", F::PricePerUnit},
    {"partial fuel-up", "Partial_Fuelup", F::Partial},
    {"partial tank", "Partial Tank", F::Partial},
    {"partial fill", "partial_fill", F::Partial},
    {"fill to full", "IsFillToFull", F::Full},
    {"filled up", "Filled Up", F::Full},
    {"missed fuel-up", "missed_fuelup", F::Missed},
    {"missedfuelup", "MissedFuelUp", F::Missed},
    {"missed fill up", "Missed Fill Up", F::Missed},
    {"missed fill", "missed_fill", F::Missed},
    {"car name", "car_name", F::Vehicle},
    {"tags", "Tags", F::Tags},
    {"an extra field", "extrafield_Station", std::nullopt},
    {"a backup's price is what was paid", "Price (optional)", F::Total, TImportKind::Fuelio},
    {"a backup's volume price", "VolumePrice", F::PricePerUnit, TImportKind::Fuelio},
    {"Italian odometer", "Contachilometri (km)", F::Odometer},
    {"Italian full tank", "Pieno", F::Full},
    {"German quantity", "Menge", F::Fuel},
    {"French total", "Coût total", F::Total},
    {"Spanish date", "Fecha", F::Date},
    {"Portuguese price", "Preço", F::PricePerUnit},
    {"a word of no known language", "Tankowanie", std::nullopt},
};

class ColumnAlias : public testing::TestWithParam<AliasCase> {};

// The header goes through NormaliseHeader first because the lookup takes a bare name: "Odo (km)"
// is looked up as "odo". The kind then decides between meanings: "Price" is the price per unit in
// a file of kind Other, but the total paid in a Fuelio one.
TEST_P(ColumnAlias, NamesItsField) {
    const THeaderName header = NormaliseHeader(QString::fromUtf8(GetParam().header));
    EXPECT_EQ(FieldOfColumn(header.Name, GetParam().kind), GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(Names, ColumnAlias, testing::ValuesIn(kAliases), RowName());

// The answer has three states: yes, no, and a word that is neither.
struct AnswerCase {
    const char* name;
    const char* word;
    std::optional<bool> answer;
};

// A blank cell counts as no, whereas an unknown word such as "maybe" gives no answer, so a caller
// can tell an unmarked row from one it cannot read. Words of several languages are accepted
// without saying which language the file is in.
const AnswerCase kAnswers[] = {
    {"True", "True", true},
    {"1", "1", true},
    {"full", "full", true},
    {"Italian yes", "Sì", true},
    {"Italian no", "No", false},
    {"German yes", "JA", true},
    {"German partial", "Teilbetankung", false},
    {"French yes", "oui", true},
    {"Spanish yes", "Sí", true},
    {"Portuguese no", "Não", false},
    {"empty", " ", false},
    {"another word", "maybe", std::nullopt},
};

class YesNoWords : public testing::TestWithParam<AnswerCase> {};

TEST_P(YesNoWords, SayYesOrNo) {
    EXPECT_EQ(YesOrNo(QString::fromUtf8(GetParam().word)), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Words, YesNoWords, testing::ValuesIn(kAnswers), RowName());

// "data" means date in both Italian and Portuguese, so it cannot decide alone; "prezzo" and
// "preço" tip the balance. Polish words match no known language, and the result is then empty, not
// the nearest guess.
TEST(LanguageWords, TheLanguageOfAHeaderIsTheOneMostOfItsWordsAreIn) {
    EXPECT_EQ(LanguageOfHeader({"contachilometri", "data", "prezzo", "note"}), "Italian");
    EXPECT_EQ(LanguageOfHeader({"odômetro", "data", "preço"}), "Portuguese");
    EXPECT_EQ(LanguageOfHeader({"tankowanie", "przebieg"}), "");
}

} // namespace
