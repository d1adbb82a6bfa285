#include "ToolFixture.h"

#include "calculator/Unit1.h"
#include "lngtool/checks/LanguageFileChecker.h"
#include "support/TableRows.h"

#include <algorithm>

namespace {

using TableRows::PrintTo;

// Layout lines for the program's main window, each set against the English layout.
struct LayoutCase {
    const char* Name;
    QByteArray Lines; // of [Tmainfrm], from line 2
    // Fragments of the problems check reports, all at line 2; none for a layout that works.
    std::vector<const char*> Fragments;
    qsizetype Details = 0; // at least as many details folded under the first
};

const LayoutCase kLayouts[] = {
    {"MovedWithinItsGroupBox", "closebtn.Left=190\n", {}},
    {"OffToTheRight",
     "closebtn.Left=1000\n",
     {"\"closebtn\", 161 x 41 px at left 1000 top 224, "
      "lies wholly outside the group box \"grp\""}},
    {"OffTheTop", "closebtn.Top=-500\n", {"lies wholly outside"}},
    {"HalfOut", "closebtn.Left=300\n", {"lies partly outside"}},
    {"NoWidth", "begodo.Width=0\n", {"\"begodo\" is 0 px wide (121 px in English)"}},
    {"HiddenWhereTheEnglishShowsIt", "closebtn.Visible=False\n", {"\"closebtn\" is hidden"}},
    {"OnAnotherEdit", "begodo.Left=232\n", {"lies on the edit box \"distance\""}},
    // The pages hold their group boxes where they were, but no longer have the room.
    {"PageControlTooLow",
     "tabs.Height=50\n",
     {"\"tabs\", now 369 x 50 px (369 x 297 px in English), no longer has room for 4"}},
    // Cut to its range like a character set, and then off the window.
    {"PositionBeyondItsRange",
     "closebtn.Left=20000000\n",
     {"20000000 is outside Left's range -16777215 to 16777215, so it becomes 16777215",
      "lies wholly outside"}},
    {"NegativeWidth", "begodo.Width=-5\n", {"outside Width's range 0 to", "is 0 px wide"}},
    // One line that clips a score of texts is reported once, its harm folded under it.
    {"AbsurdFontSize",
     "begodolbl.Font.Size=1610612736\n",
     {"1610612736 is outside Size's range -24575 to 24575, so it becomes 24575"},
     20},
};

class LayoutCheck : public ToolTest, public testing::WithParamInterface<LayoutCase> {
protected:
    std::vector<TFormFactory> FormFactories() const override {
        return {[] { return std::make_unique<Tmainfrm>(nullptr); }};
    }
};

TEST_P(LayoutCheck, ReportsWhatMakesTheWindowUselessAgainstTheEnglishLayout) {
    const LayoutCase& row = GetParam();
    const TProblems problems = CheckLanguageFile(File("[Tmainfrm]\n" + row.Lines), Forms());
    std::string all;
    for (const TProblem& problem : problems)
        all += FormatProblem(QStringLiteral("Test.lng"), problem).toStdString() + "\n";
    ASSERT_EQ(problems.size(), row.Fragments.size()) << all;
    for (std::size_t i = 0; i < problems.size(); ++i) {
        EXPECT_EQ(problems[i].Line, 2) << all;
        EXPECT_TRUE(problems[i].Message.contains(QString::fromUtf8(row.Fragments[i]))) << all;
    }
    if (row.Details > 0) {
        EXPECT_GE(problems[0].Details.size(), row.Details) << all;
        EXPECT_TRUE(std::any_of(problems[0].Details.cbegin(), problems[0].Details.cend(),
                                [](const QString& detail) {
                                    return detail.contains(QStringLiteral("higher than the whole "
                                                                          "window"));
                                }))
            << all;
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, LayoutCheck, testing::ValuesIn(kLayouts), RowName());

// A text that fits when set and clips after a later line is that line's doing: with two of
// them, the line is reported once, with both under it.
TEST_F(ToolTest, TextsALaterLineClipsFoldUnderIt) {
    const TProblems problems = CheckLanguageFile(
        File("[Tfixturefrm]\nokbtn.Caption='Los'\nbox.Caption='Angaben'\nFont.Size=40\n"), Forms());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Line, 4);
    EXPECT_TRUE(problems[0].Message.contains(QStringLiteral("texts would be clipped after this "
                                                            "line")))
        << problems[0].Message.toStdString();
    EXPECT_GE(problems[0].Details.size(), 2);
    EXPECT_EQ(FormatProblem(QStringLiteral("T.lng"), problems[0]).count(u'\n'),
              problems[0].Details.size());
}

} // namespace
