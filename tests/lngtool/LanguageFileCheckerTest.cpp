#include "ToolFixture.h"

#include "lngtool/checks/LanguageFileChecker.h"

#include "localisation/store/bsINIFile.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// One fixture file per kind of fault; each expected problem is a line and a fragment of its
// message. A file must report exactly these lines, so a spurious report fails too.
struct TExpected {
    int Line;
    const char* Fragment;
};

struct TFixtureRow {
    const char* File;
    std::vector<TExpected> Problems;
};

const TFixtureRow kFixtures[] = {
    {"clean.lng", {}},
    {"bom.lng",
     {{1, "byte-order mark"}, {1, "before the first section"}, {2, "before the first section"}}},
    {"layout.lng",
     {{1, "before the first section"},
      {4, "without \"=\""},
      {5, "never translated"},
      {7, "names no form"},
      {9, "does not end with \"]\""},
      {10, "repeats the one at line 2"}}},
    {"keys.lng",
     {{2, "\"nosuch.Caption\" reaches no property of Tfixturefrm"},
      {3, "blank before \"=\""},
      {4, "through \"notes.Lines.Strings\""},
      {5, "written \"Strings\" exactly"},
      {7, "repeats line 6"},
      {8, "\".Extra\" after it is ignored"},
      {9, "Letter cannot be set"}}},
    {"values.lng",
     {{2, "follows a closing quote"},
      {3, "never closed"},
      {4, "write 'x'"},
      {5, "the value is empty"},
      {6, "\"abc\" is not a whole number, so Left becomes 0"},
      {7, "300 is outside Charset's range 0 to 255, so it becomes 255"},
      {8, "\"lots\" is not a number, so Ratio becomes 0"},
      {9, "swallows the rest"},
      {10, "\"taMiddle\" is not one of taLeftJustify, taRightJustify, taCenter"}}},
    {"resources.lng",
     {{2, "matches no identifier"},
      {4, "identifier 65362 was translated at line 3"},
      {5, "placeholders (none) differ from the English text's (%s)"},
      {6, "placeholders (%s, %d) differ from the English text's (%d, %s)"},
      {7, "follows a closing quote"}}},
    {"clipped.lng", {{2, "would be clipped"}, {3, "would be clipped"}}},
};

using LanguageFileCheckerTest = ToolTest;

TEST_F(LanguageFileCheckerTest, ReportsExactlyTheFaultsOfEachFixture) {
    const QDir fixtures(QStringLiteral(KDL_LNGTOOL_FIXTURES));
    for (const TFixtureRow& row : kFixtures) {
        SCOPED_TRACE(row.File);
        const TProblems problems = CheckLanguageFile(
            TLanguageFileText::Read(fixtures.filePath(QString::fromLatin1(row.File))), Forms());
        std::vector<int> lines;
        for (const TProblem& problem : problems) {
            lines.push_back(problem.Line);
            SCOPED_TRACE(problem.Message.toStdString());
        }
        std::vector<int> expectedLines;
        for (const TExpected& expected : row.Problems)
            expectedLines.push_back(expected.Line);
        ASSERT_EQ(lines, expectedLines) << [&] {
            std::string all;
            for (const TProblem& problem : problems)
                all += std::to_string(problem.Line) + ": " + problem.Message.toStdString() + "\n";
            return all;
        }();
        for (std::size_t i = 0; i < problems.size(); ++i)
            EXPECT_TRUE(problems[i].Message.contains(QString::fromUtf8(row.Problems[i].Fragment)))
                << problems[i].Message.toStdString();
    }
}

TEST_F(LanguageFileCheckerTest, ClippingFollowsTheLineThatSetsTheText) {
    // A text that fits stays quiet; the same control with a long text is reported at its line.
    const TProblems fits =
        CheckLanguageFile(File("[Tfixturefrm]\nokbtn.Caption='Fine'\n"), Forms());
    EXPECT_TRUE(fits.empty());
    const TProblems clipped = CheckLanguageFile(
        File("[Tfixturefrm]\nCaption='x'\nnotes.Lines.Strings='" + QByteArray(400, 'W') + "'\n"),
        Forms());
    ASSERT_EQ(clipped.size(), 1u);
    EXPECT_EQ(clipped[0].Line, 3);
}

TEST_F(LanguageFileCheckerTest, ClippingOfABuiltInTextPointsAtTheLineThatCausedIt) {
    // No line sets the button's caption; the larger font of line 3 makes it too large.
    const TProblems clipped = CheckLanguageFile(
        File("[Tfixturefrm]\nCaption='x'\nokbtn.Font.Size=40\nbox.Caption='y'\n"), Forms());
    ASSERT_EQ(clipped.size(), 1u);
    EXPECT_EQ(clipped[0].Line, 3) << clipped[0].Message.toStdString();
    EXPECT_EQ(clipped[0].Kind, TProblemKind::Clipped);
}

TEST_F(LanguageFileCheckerTest, ChecksNoLineAfterAnUnknownIdentifierForClipping) {
    // The program stops translating the form at the bad identifier, so the long caption after
    // it is never shown and only the identifier is reported.
    const TProblems problems =
        CheckLanguageFile(File("[Tfixturefrm]\nnotes.Alignment=middle\nokbtn.Caption='" +
                               QByteArray(60, 'W') + "'\n"),
                          Forms());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Line, 2);
}

// A second spelling of a key is reported as a repeat exactly when the program's store takes
// it for the first: the store, fed the same file, is the judge.
TEST_F(LanguageFileCheckerTest, RepeatedKeysAreTheOnesTheStoreTakesForTheSame) {
    struct Row {
        const char* Name;
        QString First;
        QString Second;
        bool Same;
    };
    const Row rows[] = {
        {"SameSpelling", u"okbtn.Caption"_s, u"okbtn.Caption"_s, true},
        {"OtherLetterCase", u"okbtn.Caption"_s, u"OKBTN.caption"_s, true},
        {"KelvinSignFoldsToK", u"okbtn.Caption"_s, u"o\u212Abtn.Caption"_s, true},
        {"LongSFoldsToS", u"notes.Lines.Strings"_s, u"notes.Lines.\u017Ftrings"_s, true},
        {"DottedCapitalIHasNoSimpleFolding", u"namelbl.Caption"_s, u"namelbl.Capt\u0130on"_s,
         false},
        {"TrailingBlankIsPartOfTheKey", u"okbtn.Caption"_s, u"okbtn.Caption "_s, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        const TLanguageFileText file =
            File((u"[Tfixturefrm]\n"_s + row.First + u"='one'\n"_s + row.Second + u"='two'\n"_s)
                     .toUtf8());
        const bool storeSeesFirst =
            file.Store().ReadString(u"Tfixturefrm"_s, row.Second, {}) == u"'one'"_s;
        ASSERT_EQ(storeSeesFirst, row.Same);
        bool repeatReported = false;
        for (const TProblem& problem : CheckLanguageFile(file, Forms()))
            repeatReported =
                repeatReported || (problem.Line == 3 && problem.Message.contains(u"repeats"_s));
        EXPECT_EQ(repeatReported, row.Same);
    }
}

TEST(FormatProblem, NamesFileAndLine) {
    EXPECT_EQ(FormatProblem(QStringLiteral("de.lng"), {3, QStringLiteral("bad")}),
              QStringLiteral("de.lng:3: bad"));
    EXPECT_EQ(FormatProblem(QStringLiteral("de.lng"), {0, QStringLiteral("bad")}),
              QStringLiteral("de.lng: bad"));
}

} // namespace
