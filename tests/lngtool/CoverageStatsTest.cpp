/*
 * Feeds short language files to MeasureCoverage and MeasureResourceCoverage and checks which texts
 * count as translated, section by section. The rows of kFormCases pass through the parameterised
 * FormCoverage test, which looks at the form's section; separate tests take the resource strings,
 * a generated template and the printed report. A text counts by what would be shown, not by
 * whether a line for it exists, so a malformed or empty value leaves its key in Missing.
 */
#include "ToolFixture.h"

#include "lngtool/DesktopEntryTexts.h"
#include "lngtool/TemplateEntries.h"
#include "lngtool/checks/CoverageStats.h"
#include "lngtool/template/TemplateWriter.h"
#include "support/TableRows.h"

namespace {

using TableRows::PrintTo;

// The order matters: the expected Missing list is this list less the covered keys, and it is
// compared as a list, so the keys stand in the order in which the coverage reports them.
const QStringList kFixtureKeys = {"Caption", "box.Caption", "namelbl.Caption", "okbtn.Caption",
                                  "notes.Lines.Strings"};

struct FormCoverageCase {
    const char* Name;
    const char* File;
    QStringList Covered; // the fixture form's keys the file covers
};

const FormCoverageCase kFormCases[] = {
    {"KeyByAnotherPath", "[Tfixturefrm]\nbox.namelbl.Caption='N'\n", {"namelbl.Caption"}},
    {"LetterCaseIgnored", "[TFIXTUREFRM]\nOKBTN.caption='K'\n", {"okbtn.Caption"}},
    {"RestAfterATextIsIgnored", "[Tfixturefrm]\nCaption.x='F'\n", {"Caption"}},
    {"RepeatedSectionIgnored",
     "[Tfixturefrm]\nCaption='F'\n[Tfixturefrm]\nbox.Caption='D'\n",
     {"Caption"}},
    {"CommentsAndLinesWithoutEqualsDoNotCount", "[Tfixturefrm]\n;Caption='F'\nbox.Caption\n", {}},
    {"LinesBeforeTheFirstHeaderDoNotCount", "Caption='F'\n[Tfixturefrm]\n", {}},
    {"OtherPropertyOfTheSameControlDoesNotCount", "[Tfixturefrm]\nokbtn.Width=10\n", {}},
    // "Strings" is the one segment whose letter case matters; without it the list is not set.
    {"LinesNeedStringsInItsOwnCase",
     "[Tfixturefrm]\nnotes.Lines='a'\nnotes.Lines.strings='a'\n",
     {}},
    {"LinesWithStrings", "[Tfixturefrm]\nnotes.lines.Strings='a'\n", {"notes.Lines.Strings"}},
    // Only what reaches the window counts: a text that decodes to nothing, a line after an
    // unknown choice (which stops the section) and an empty text are not translations.
    {"MalformedTextDoesNotCount", "[Tfixturefrm]\nokbtn.Caption='Unclosed\n", {}},
    {"NothingAfterAnUnknownChoiceCounts",
     "[Tfixturefrm]\nbox.Caption='D'\nnotes.Alignment=taBogus\nokbtn.Caption='K'\n",
     {"box.Caption"}},
    {"EmptyTextDoesNotCount", "[Tfixturefrm]\nokbtn.Caption=''\n", {}},
};

class FormCoverage : public ToolTest, public testing::WithParamInterface<FormCoverageCase> {};

TEST_P(FormCoverage, CountsWhatTheProgramWouldTranslate) {
    const std::vector<TSectionCoverage> coverage = MeasureCoverage(File(GetParam().File), Forms());
    // Only translated forms have a section; the desktop entry and the resource strings follow.
    ASSERT_EQ(coverage.size(), 3u);
    const TSectionCoverage& form = coverage[0];
    // The name comes back in the form's own spelling even where the file writes [TFIXTUREFRM], as
    // the LetterCaseIgnored row does.
    EXPECT_EQ(form.Section, QStringLiteral("Tfixturefrm"));
    EXPECT_EQ(coverage[1].Section, DesktopEntrySection());
    EXPECT_EQ(coverage[2].Section, ResourceStringsSection());
    QStringList missing = kFixtureKeys;
    // removeOne compares exactly, so a row has to spell a covered key as kFixtureKeys does,
    // whatever spelling its file uses. For KeyByAnotherPath the file says box.namelbl.Caption but
    // the row lists namelbl.Caption.
    for (const QString& key : GetParam().Covered)
        missing.removeOne(key);
    EXPECT_EQ(form.Total, kFixtureKeys.size());
    EXPECT_EQ(form.Covered, GetParam().Covered.size());
    EXPECT_EQ(form.Missing, missing);
}

INSTANTIATE_TEST_SUITE_P(Files, FormCoverage, testing::ValuesIn(kFormCases), RowName());

using CoverageTest = ToolTest;

// Three lines count: 65362, 65363 despite the blanks and the other name, and 65364 with no
// underscore at all. 99999 belongs to no entry, 65365 is commented out, and 65366 stands in a
// repeated section, which is not read.
TEST_F(CoverageTest, MatchesResourceStringsByTheNumberBeforeTheUnderscore) {
    const TSectionCoverage coverage = MeasureResourceCoverage(File("[ResourceStrings]\n"
                                                                   "65362_Yes='J'\n"
                                                                   " 65363 _AnyName='N'\n"
                                                                   "65364='A'\n"
                                                                   "99999_Gone='x'\n"
                                                                   ";65365_Retry='W'\n"
                                                                   "[ResourceStrings]\n"
                                                                   "65366_Ignore='I'\n"));
    // Total and the missing keys are taken from the program's own table, so a new resource string
    // does not break this test as long as 65362 to 65364 stay in it.
    const std::vector<TResourceEntry> entries = ResourceEntries();
    EXPECT_EQ(coverage.Total, static_cast<int>(entries.size()));
    EXPECT_EQ(coverage.Covered, 3);
    QStringList expectedMissing;
    for (const TResourceEntry& entry : entries) {
        if (entry.Identifier < 65362 || entry.Identifier > 65364)
            expectedMissing += entry.Key;
    }
    EXPECT_EQ(coverage.Missing, expectedMissing);
}

TEST_F(CoverageTest, MessageThatDecodesToNothingIsNotTranslated) {
    const std::vector<TSectionCoverage> coverage =
        MeasureCoverage(File("[ResourceStrings]\n65362_Yes='J\n65363_No='N'\n"), Forms());
    // The resource strings are the last section, hence back(). The unclosed quote spoils only
    // 65362; the line after it still counts.
    EXPECT_EQ(coverage.back().Covered, 1);
    EXPECT_TRUE(coverage.back().Missing.contains(QStringLiteral("65362_Yes")));
}

TEST_F(CoverageTest, TheTemplateCoversEverything) {
    // The translator returns each English text unchanged, which is enough because coverage asks
    // for a text that decodes, not for one that differs from the English.
    const QString text =
        BuildLanguageFile(Forms(), QStringLiteral("Test"), [](const QString& t) { return t; });
    for (const TSectionCoverage& section : MeasureCoverage(File(text.toUtf8()), Forms())) {
        SCOPED_TRACE(section.Section.toStdString());
        // Without this check a section with no texts would pass, since 0 of 0 is also complete.
        EXPECT_GT(section.Total, 0);
        EXPECT_EQ(section.Covered, section.Total);
        EXPECT_TRUE(section.Missing.isEmpty());
    }
}

// Percentages are cut, not rounded: 199 of 200 is 99.5 and prints as 99, so 100 appears only when
// nothing is missing. The total adds the counts, 14 + 199 + 3 = 216 of 15 + 200 + 3 = 218, and
// does not average the percentages.
TEST(CoverageReport, ListsEachSectionWithItsMissingKeysAndTheTotal) {
    const std::vector<TSectionCoverage> coverage = {
        {"Tmainfrm", 15, 14, {"calcbtn.Caption"}},
        {"Tother", 200, 199, {"x.Caption"}},
        {"ResourceStrings", 3, 3, {}},
    };
    EXPECT_EQ(CoverageReport(QStringLiteral("German.lng"), coverage),
              QStringLiteral("German.lng\n"
                             "Tmainfrm: 14 of 15 texts (93 %)\n"
                             "    calcbtn.Caption\n"
                             "Tother: 199 of 200 texts (99 %)\n"
                             "    x.Caption\n"
                             "ResourceStrings: 3 of 3 texts (100 %)\n"
                             "Total: 216 of 218 texts (99 %)\n"));
}

} // namespace
