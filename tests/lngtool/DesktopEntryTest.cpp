#include "ToolFixture.h"

#include "lngtool/DesktopEntryTexts.h"
#include "lngtool/TranslatedTexts.h"
#include "lngtool/checks/CoverageStats.h"
#include "lngtool/checks/LanguageFileChecker.h"
#include "lngtool/exchange/CatalogBuilder.h"
#include "lngtool/exchange/CatalogImport.h"
#include "lngtool/exchange/CatalogMerge.h"
#include "lngtool/template/LanguageFileUpdater.h"
#include "support/TableRows.h"

#include <algorithm>

namespace {

using namespace Qt::StringLiterals;
using TableRows::PrintTo;

// --- check ----------------------------------------------------------------------------------

struct DesktopCheckCase {
    const char* Name;
    const char* Section; // the lines after "[DesktopEntry]", which is line 1
    // Each problem's line and the start of its message.
    std::vector<std::pair<int, QString>> Problems;
};

const DesktopCheckCase kDesktopCheckCases[] = {
    {"CleanWithAndWithoutTheLastSemicolon",
     "Name='KDL'\nGenericName='Rechner'\nComment='Verbrauch'\nKeywords='a;b c'\n",
     {}},
    {"KeywordsEndingInASemicolon", "Keywords='a;b;'\n", {}},
    {"KeysIgnoreLetterCase", "name='KDL'\nKEYWORDS='a'\n", {}},
    {"UnknownKey", "Icon='kdlc'\n", {{2, u"\"Icon\" is no text of the desktop entry"_s}}},
    {"BlankBeforeEquals", "Name ='KDL'\n", {{2, u"\"Name \" is no text"_s}}},
    {"RepeatedKey", "Name='A'\nNAME='B'\n", {{3, u"\"NAME\" repeats line 2"_s}}},
    {"Malformed", "Comment='unclosed\n", {{2, u"a quote is never closed"_s}}},
    {"EmptyValue", "Comment=\n", {{2, u"the text is empty"_s}}},
    {"EmptyText", "Comment=''\n", {{2, u"the text is empty"_s}}},
    {"LineBreak", "Comment='one'#10'two'\n", {{2, u"the desktop shows this text on one line"_s}}},
    {"TwoSemicolonsInARow", "Keywords='a;;b'\n", {{2, u"an empty word"_s}}},
    {"SemicolonAtTheStart", "Keywords=';a'\n", {{2, u"an empty word"_s}}},
    {"OnlyASemicolon", "Keywords=';'\n", {{2, u"an empty word"_s}}},
    // Only Keywords is a list: elsewhere a semicolon is just a character.
    {"SemicolonsInOtherTexts", "Comment='a;;b'\n", {}},
};

class DesktopEntryCheck : public ToolTest, public testing::WithParamInterface<DesktopCheckCase> {};

TEST_P(DesktopEntryCheck, ReportsWhatTheDesktopEntryWouldGetWrong) {
    const QByteArray text = QByteArray("[DesktopEntry]\n") + GetParam().Section;
    const TProblems problems = CheckLanguageFile(File(text), Forms());
    const auto& expected = GetParam().Problems;
    QStringList messages;
    for (const TProblem& problem : problems)
        messages += problem.Message;
    ASSERT_EQ(problems.size(), expected.size()) << messages.join(u'\n').toStdString();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(problems[i].Line, expected[i].first);
        EXPECT_TRUE(problems[i].Message.startsWith(expected[i].second))
            << problems[i].Message.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Sections, DesktopEntryCheck, testing::ValuesIn(kDesktopCheckCases),
                         RowName());

// --- stats, update, export and import ---------------------------------------------------------

using DesktopEntryTextsTest = ToolTest;

TEST_F(DesktopEntryTextsTest, StatsCountWhatReachesTheEntryAndUpdateAddsTheRest) {
    const TLanguageFileText file = File("[DesktopEntry]\nName='KDL'\nComment='unclosed\n"
                                        "Icon='x'\n[ResourceStrings]\n");
    const std::vector<TSectionCoverage> coverage = MeasureCoverage(file, Forms());
    ASSERT_EQ(coverage[1].Section, DesktopEntrySection());
    EXPECT_EQ(coverage[1].Covered, 1);
    EXPECT_EQ(coverage[1].Missing, (QStringList{"GenericName", "Comment", "Keywords"}));
    // Update adds the texts without a line; the malformed one is there, for check to report.
    const TUpdateResult update = UpdateLanguageFile(file, Forms());
    EXPECT_TRUE(
        update.Text.startsWith(u"[DesktopEntry]\nName='KDL'\nComment='unclosed\nIcon='x'\n"
                               ";GenericName='Fuel Consumption Calculator'\n;Keywords='fuel;"_s))
        << update.Text.toStdString();
    EXPECT_EQ(update.Unreached, QStringList{u"line 4: Icon"_s});
}

TEST_F(DesktopEntryTextsTest, ExportAndImportCarryTheTextsUnderTheirKeys) {
    const TLanguageFileText file =
        File("[DesktopEntry]\nComment='Verbrauch berechnen'\n;Keywords='fuel;'\n");
    TTranslationCatalog catalog = BuildCatalog(Forms(), &file);
    const auto unit = std::find_if(catalog.Units.begin(), catalog.Units.end(),
                                   [](auto& u) { return u.Context == u"DesktopEntry|Keywords"_s; });
    ASSERT_NE(unit, catalog.Units.end());
    EXPECT_TRUE(unit->Translation.isEmpty());
    unit->Translation = u"Kraftstoff;Verbrauch;"_s;
    // A new file, and a merge that fills the line update left commented.
    const TImportResult imported = ImportCatalog(catalog, Forms(), u"German"_s);
    ASSERT_TRUE(imported.Errors.empty()) << imported.Errors[0].Message.toStdString();
    const TImportResult merged = MergeCatalog(catalog, Forms(), file);
    ASSERT_TRUE(merged.Errors.empty()) << merged.Errors[0].Message.toStdString();
    EXPECT_TRUE(merged.Text.startsWith(u"[DesktopEntry]\nComment='Verbrauch berechnen'\n"
                                       "Keywords='Kraftstoff;Verbrauch;'\n"_s))
        << merged.Text.toStdString();
    for (const QString& text : {imported.Text, merged.Text}) {
        const QHash<QString, TTranslatedText> texts =
            TranslatedDesktopEntryTexts(File(text.toUtf8()));
        EXPECT_EQ(texts.value(u"Comment"_s).Text, u"Verbrauch berechnen"_s);
        EXPECT_EQ(texts.value(u"Keywords"_s).Text, u"Kraftstoff;Verbrauch;"_s);
    }
    // A line break cannot go into a menu entry: the import refuses it.
    unit->Translation = u"Kraftstoff\nVerbrauch"_s;
    EXPECT_FALSE(ImportCatalog(catalog, Forms(), u"German"_s).Errors.empty());
}

} // namespace
