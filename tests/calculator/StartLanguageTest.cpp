#include "calculator/settings/StartLanguage.h"

#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

namespace {

using TableRows::PrintTo;

struct StartLanguageRow {
    const char* name;
    QStringList available;
    TStartLanguageWishes wishes;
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
        {"NoLanguageGivesNone", {}, {"German", "German", kGerman}, ""},
    }),
    RowName());

} // namespace
