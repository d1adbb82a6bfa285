/*
 * Follows the English that a language file remembers in "; en:" lines from one version of the
 * program to the next. UpdateLanguageFile writes these lines against Forms(); the same text is
 * then checked, measured, exported and merged against NextVersion(), where one caption differs.
 * The difference must show up as an outdated entry, a fuzzy PO unit or an "; en was:" mark, and go
 * away once the translation is accepted. A table at the end covers where such lines may stand in a
 * section.
 */
#include "ToolFixture.h"

#include "lngtool/checks/CoverageStats.h"
#include "lngtool/checks/LanguageFileChecker.h"
#include "lngtool/exchange/CatalogBuilder.h"
#include "lngtool/exchange/CatalogImport.h"
#include "lngtool/exchange/CatalogMerge.h"
#include "lngtool/exchange/PoReader.h"
#include "lngtool/exchange/PoWriter.h"
#include "lngtool/exchange/XliffWriter.h"
#include "lngtool/template/LanguageFileUpdater.h"
#include "support/TableRows.h"
#include "toolkit/controls/TLbSpeedButton.h"

using namespace Qt::StringLiterals;

namespace {

using TableRows::PrintTo;

// The fixture form of a later version, whose button says "Go" where it said "OK".
class RememberedEnglishTest : public ToolTest {
protected:
    void SetUp() override {
        ToolTest::SetUp();
        // The set holds a single factory, and the caption is changed inside it, so a form it makes
        // says "Go" from the start. The other texts stay as in Forms(), which leaves okbtn.Caption
        // as the one difference between the versions.
        m_next = std::make_unique<TFormSet>(std::vector<TFormFactory>{[] {
            auto form = std::make_unique<Tfixturefrm>();
            form->okbtn->SetCaption(u"Go"_s);
            return form;
        }});
    }
    void TearDown() override {
        // Released before the base fixture is torn down, the reverse of the order in SetUp.
        m_next.reset();
        ToolTest::TearDown();
    }

    const TFormSet& NextVersion() const { return *m_next; }

private:
    std::unique_ptr<TFormSet> m_next;
};

// Two of the fixture form's five texts, with no remembered English yet. Only okbtn.Caption changes
// in the next version; box.Caption is the control that must stay unmarked.
const QByteArray kTranslated = "[Tfixturefrm]\nokbtn.Caption='Los'\nbox.Caption='Angaben'\n";

// A translation made for one version, checked, counted and exported with the next one: no
// template of the old version is needed to see what changed.
TEST_F(RememberedEnglishTest, ATextWhoseEnglishChangedIsFuzzyMarkedAndListedWithoutTheOldTemplate) {
    const TUpdateResult remembered = UpdateLanguageFile(File(kTranslated), Forms(), true);
    EXPECT_EQ(remembered.Remembered, 2);
    const QByteArray made = remembered.Text.toUtf8();
    EXPECT_TRUE(made.startsWith("[Tfixturefrm]\n; en: 'OK'\nokbtn.Caption='Los'\n"
                                "; en: 'Details'\nbox.Caption='Angaben'\n"))
        << made.toStdString();
    EXPECT_TRUE(CheckLanguageFile(File(made), Forms()).empty());
    // A second pass finds the English already noted above both entries and has nothing left to
    // remember.
    EXPECT_EQ(UpdateLanguageFile(File(made), Forms(), true).Remembered, 0);

    const TLanguageFileText file = File(made);
    const std::vector<TSectionCoverage> coverage = MeasureCoverage(file, NextVersion());
    // An outdated entry still counts as translated: the report below says 2 of 5, which is 40 %,
    // and names the changed one separately.
    EXPECT_EQ(coverage[0].Outdated, QStringList{u"okbtn.Caption"_s});
    EXPECT_TRUE(CoverageReport(u"German.lng"_s, coverage)
                    .contains(u"Tfixturefrm: 2 of 5 texts (40 %), 1 whose English changed\n"_s));

    const TProblems problems = CheckLanguageFile(file, NextVersion());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Line, 3);
    EXPECT_EQ(problems[0].Kind, TProblemKind::Outdated);
    EXPECT_EQ(problems[0].Details, (QStringList{u"was: 'OK'"_s, u"now: 'Go'"_s}));

    const TTranslationCatalog catalog = BuildCatalog(NextVersion(), &file);
    const QString po = WritePo(catalog, false);
    EXPECT_TRUE(po.contains(u"#, fuzzy\n#| msgid \"OK\"\nmsgctxt \"Tfixturefrm|okbtn.Caption\"\n"
                            "msgid \"Go\"\nmsgstr \"Los\"\n"_s))
        << po.toStdString();
    EXPECT_TRUE(po.contains(u"msgctxt \"Tfixturefrm|box.Caption\"\nmsgid \"Details\"\n"_s));
    // Exactly one fuzzy flag in the whole export shows that box.Caption, whose English is the same
    // in both versions, was not flagged along with the button.
    EXPECT_EQ(po.count(u"#, fuzzy"_s), 1);
    // The two XLIFF versions word the same doubt differently, so each needs its own expected
    // state.
    EXPECT_TRUE(
        WriteXliff(catalog, u"1.2"_s, false).contains(u"state=\"needs-review-translation\""_s));
    EXPECT_TRUE(WriteXliff(catalog, u"2.0"_s, false).contains(u"<segment state=\"initial\">"_s));
}

// update marks the translation and keeps it; the translator reviews it and deletes the mark,
// or a PO editor accepts it and import records the new English.
TEST_F(RememberedEnglishTest, UpdateMarksAndTheReviewOrAnImportAcceptsIt) {
    const QByteArray made = UpdateLanguageFile(File(kTranslated), Forms(), true).Text.toUtf8();
    const TUpdateResult update = UpdateLanguageFile(File(made), NextVersion());
    EXPECT_EQ(update.Marked, 1);
    EXPECT_EQ(update.Added, 0);
    const QByteArray marked = update.Text.toUtf8();
    // The old English moves into the mark and the new English takes its place in the "; en:" line;
    // the translation itself is untouched. Running update again must not stack a second mark,
    // which the next expectation checks.
    EXPECT_EQ(marked, QByteArray(made).replace("; en: 'OK'\n", "; en was: 'OK'\n; en: 'Go'\n"));
    EXPECT_EQ(UpdateLanguageFile(File(marked), NextVersion()).Text.toUtf8(), marked);
    const TProblems problems = CheckLanguageFile(File(marked), NextVersion());
    ASSERT_EQ(problems.size(), 1u);
    // One line further down than without the mark, because "; en was:" now stands above the
    // remembered line.
    EXPECT_EQ(problems[0].Line, 4);
    EXPECT_TRUE(problems[0].Message.contains(u"delete the \"; en was:\" line"_s));
    // Deleting the mark is all a reviewer has to do, since the "; en:" line already holds the new
    // English.
    EXPECT_TRUE(
        CheckLanguageFile(File(QByteArray(marked).replace("; en was: 'OK'\n", "")), NextVersion())
            .empty());

    const TLanguageFileText file = File(marked);
    TTranslationCatalog catalog =
        ReadPo(WritePo(BuildCatalog(NextVersion(), &file), false).toUtf8()).Catalog;
    // The catalog has gone through PO text and back, so the flag cleared here is the one a PO
    // editor would see. The changed unit must lose it for its translation to be taken over.
    for (TTranslationUnit& unit : catalog.Units)
        unit.Fuzzy = false; // accepted in the editor
    const TImportResult imported = ImportCatalog(catalog, NextVersion(), u"German"_s);
    EXPECT_TRUE(imported.Text.contains(u"\n; en: 'Go'\nokbtn.Caption='Los'\n"_s));
    const TImportResult merged = MergeCatalog(catalog, NextVersion(), file);
    // The message after << is evaluated only when the assertion fails, so Errors[0] is not read
    // from an empty list.
    ASSERT_TRUE(merged.Errors.empty()) << merged.Errors[0].Message.toStdString();
    EXPECT_TRUE(merged.Text.startsWith(u"[Tfixturefrm]\n; en: 'Go'\nokbtn.Caption='Los'\n"
                                       "; en: 'Details'\nbox.Caption='Angaben'\n"_s))
        << merged.Text.toStdString();
    for (const QString& text : {imported.Text, merged.Text})
        EXPECT_TRUE(CheckLanguageFile(File(text.toUtf8()), NextVersion()).empty())
            << text.toStdString();
}

// What check makes of remembered lines where they stand.
struct PlaceCase {
    const char* Name;
    QByteArray Section; // the lines of [Tfixturefrm]
    int Line;           // where check reports; 0 when it reports nothing
    const char* Fragment;
};

const PlaceCase kPlaces[] = {
    {"DirectlyAbove", "; en: 'OK'\nokbtn.Caption='Los'\n", 0, ""},
    {"MarkAboveOrBelow", "; en: 'OK'\n; en was: 'Okay'\nokbtn.Caption='Los'\n", 4, "changed"},
    {"ListsAsCommaLists", "; en: 'First line','That''s the second'\nnotes.Lines.Strings='a','b'\n",
     0, ""},
    {"ALineOfAListChanged", "; en: 'First line'\nnotes.Lines.Strings='a','b'\n", 3, "changed"},
    {"BlankLineBetween", "; en: 'OK'\n\nokbtn.Caption='Los'\n", 2, "above no entry"},
    {"TwoOfOneKind", "; en: 'Okay'\n; en: 'OK'\nokbtn.Caption='Los'\n", 2, "above no entry"},
    {"Malformed", "; en: 'OK\nokbtn.Caption='Los'\n", 2, "malformed"},
    {"OtherCommentsAreNoneOfIt", ";en: 'Okay'\n; en 'Okay'\nokbtn.Caption='Los'\n", 0, ""},
};

// ToolTest already is a testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class RememberedLines : public ToolTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(RememberedLines, CheckReadsThemWhereTheyStand) {
    const TProblems problems =
        CheckLanguageFile(File("[Tfixturefrm]\n" + GetParam().Section), Forms());
    if (GetParam().Line == 0) {
        EXPECT_TRUE(problems.empty()) << problems[0].Message.toStdString();
        return;
    }
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Line, GetParam().Line);
    EXPECT_TRUE(problems[0].Message.contains(QString::fromUtf8(GetParam().Fragment)))
        << problems[0].Message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Places, RememberedLines, testing::ValuesIn(kPlaces), RowName());

} // namespace
