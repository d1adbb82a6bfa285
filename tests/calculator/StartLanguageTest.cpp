/*
 * Checks the choice of the start language and the mapping from a language file's name to a locale,
 * both as tables of plain values with no form or files. The choice goes down a ladder: command
 * line, remembered language, desktop languages in their order, English, then the first one
 * available. A wish with no matching file falls to the next step.
 */
#include "calculator/settings/StartLanguage.h"

#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

namespace {

using TableRows::PrintTo;

// The PrintTo brought in above lies in the same namespace as the rows, where gtest finds it by
// argument-dependent lookup when it prints a failing row.
struct StartLanguageRow {
    const char* name;
    QStringList available;
    // Filled in the order command line, remembered, desktop; empty braces mean no such wish.
    TStartLanguageWishes wishes;
    // Spelt as in `available`, not as in the wish: "fRENCH" gives "French".
    QString chosen;
};

const QStringList kShipped = {"English", "French", "German"};

class StartLanguage : public testing::TestWithParam<StartLanguageRow> {};

TEST_P(StartLanguage, IsTheStrongestWishWhoseFileIsThere) {
    EXPECT_EQ(ChooseStartLanguage(GetParam().available, GetParam().wishes), GetParam().chosen);
}

const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kFrench(QLocale::French, QLocale::France);
const QLocale kDutch(QLocale::Dutch, QLocale::Netherlands);

// A desktop's list of languages written as LANGUAGE writes it ("it:fr"), most wanted first.
TDesktopLanguages Desktop(const QString& languages) {
    // QLocale reads "de_AT" as German with a region and "C" as the C locale, so the rows can hold
    // both kinds of entry.
    QList<QLocale> inOrder;
    for (const QString& name : languages.split(u':'))
        inOrder += QLocale(name);
    return TDesktopLanguages(inOrder);
}

// In "nl:fr:de" Dutch has no file, so French, the next entry, wins over German; "nl:de:fr" gives
// German. A desktop language may match by its English name or its own name, in any letter case,
// and "de_AT" must find "Deutsch" despite its region. The C locale is passed over, so it does not
// pick Czech, the first file, while English is there. With no files at all the result is empty,
// even when every wish is set.
INSTANTIATE_TEST_SUITE_P(
    ChooseStartLanguage, StartLanguage,
    testing::ValuesIn(std::vector<StartLanguageRow>{
        {"RememberedBeatsTheDesktop", kShipped, {{}, "French", kGerman}, "French"},
        {"RememberedInOtherLetterCaseIsSpeltAsTheFile", kShipped, {{}, "fRENCH", {}}, "French"},
        {"RememberedFileGoneFallsToTheDesktop", kShipped, {{}, "Spanish", kGerman}, "German"},
        {"CommandLineBeatsRemembered", kShipped, {"German", "French", kFrench}, "German"},
        {"DesktopByEnglishName", kShipped, {{}, {}, kGerman}, "German"},
        {"DesktopByOwnName", {"Deutsch", "English", "Français"}, {{}, {}, kFrench}, "Français"},
        {"DesktopOwnNameInOtherCase", {"deutsch", "English"}, {{}, {}, kGerman}, "deutsch"},
        {"DesktopLanguageNotShippedGivesEnglish", kShipped, {{}, {}, kDutch}, "English"},
        {"CLocaleGivesEnglish", {"Czech", "English"}, {{}, {}, QLocale::c()}, "English"},
        {"NoEnglishGivesTheFirst", {"French", "German"}, {{}, {}, kDutch}, "French"},
        {"DesktopListPastAMissingFile", kShipped, {{}, {}, Desktop("it:fr")}, "French"},
        {"DesktopListDropsTheRegion", kShipped, {{}, {}, Desktop("de_AT:fr")}, "German"},
        {"DesktopOwnNameNoRegion", {"Deutsch", "English"}, {{}, {}, Desktop("de_AT")}, "Deutsch"},
        {"DesktopListInItsOrder", kShipped, {{}, {}, Desktop("nl:fr:de")}, "French"},
        {"DesktopListInTheOtherOrder", kShipped, {{}, {}, Desktop("nl:de:fr")}, "German"},
        {"DesktopListSkipsTheCLocale", kShipped, {{}, {}, Desktop("C:de")}, "German"},
        {"DesktopListOnlyUnknownGivesEnglish", kShipped, {{}, {}, Desktop("it:nl")}, "English"},
        {"RememberedBeatsTheDesktopList", kShipped, {{}, "German", Desktop("fr")}, "German"},
        {"CommandLineBeatsTheDesktopList", kShipped, {"German", {}, Desktop("it:fr")}, "German"},
        {"NoLanguageGivesNone", {}, {"German", "German", kGerman}, ""},
    }),
    RowName());

struct LanguageLocaleRow {
    const char* name;
    QString language;
    QLocale::Language locale;
};

class LanguageLocale : public testing::TestWithParam<LanguageLocaleRow> {};

// Just the language is compared, so the region of the locale is left open.
TEST_P(LanguageLocale, IsTheLanguageTheFileIsNamedAfter) {
    EXPECT_EQ(LocaleOfLanguage(GetParam().language).language(), GetParam().locale);
}

// A name that belongs to no language, the empty one included, gives the C locale. The caller can
// therefore tell it from English, which has a row of its own.
INSTANTIATE_TEST_SUITE_P(LocaleOfLanguage, LanguageLocale,
                         testing::ValuesIn(std::vector<LanguageLocaleRow>{
                             {"EnglishName", "French", QLocale::French},
                             {"OwnName", "Français", QLocale::French},
                             {"OtherLetterCase", "dEUTSCH", QLocale::German},
                             {"English", "English", QLocale::English},
                             {"NoLanguagesName", "Klingonish", QLocale::C},
                             {"NoName", "", QLocale::C},
                         }),
                         RowName());

} // namespace
