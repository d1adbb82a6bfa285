/*
 * Checks how a template is made from the forms and string tables and what it does when applied.
 * FormEntries lists the keys, BuildLanguageFile passes each text through a transform and writes
 * the file, and TbsINIFile reads it back for comparison. With Identity as transform the result
 * must restore the built-in texts; with a visible transform it shows that every text and list line
 * went through.
 */
#include "ToolFixture.h"

#include "lngtool/TemplateEntries.h"
#include "lngtool/template/TemplateWriter.h"
#include "localisation/bsCtrlUtils.h"
#include "localisation/bsStrUtils.h"
#include "localisation/store/bsINIFile.h"
#include "toolkit/components/TStrings.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TGroupBox.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TLbSpeedButton.h"
#include "toolkit/controls/TMemo.h"

namespace {

using TemplateTest = ToolTest;

QString Identity(const QString& text) {
    return text;
}

TEST_F(TemplateTest, ListsEveryVisibleTextOnceWithAKeyThatReachesIt) {
    // The name is given in lower case on purpose: the lookup has to find Tfixturefrm regardless of
    // case. A null result survives the cast and is caught by the assertion.
    auto* form = static_cast<Tfixturefrm*>(Forms().FindBuiltIn(QStringLiteral("tfixturefrm")));
    ASSERT_NE(form, nullptr);
    QStringList keys;
    for (const TTemplateEntry& entry : FormEntries(form))
        keys += entry.Key;
    // Empty texts (the edit), names, fonts and the non-visual components are no texts.
    EXPECT_EQ(keys, (QStringList{"Caption", "box.Caption", "namelbl.Caption", "okbtn.Caption",
                                 "notes.Lines.Strings"}));
}

TEST_F(TemplateTest, AppliedToFreshFormsChangesNothing) {
    const QString text = BuildLanguageFile(Forms(), QStringLiteral("Test"), Identity);
    const TbsINIFile store(QStringLiteral("t.lng"), text.toUtf8());
    auto form = Forms().CreateFresh(QStringLiteral("Tfixturefrm"));
    auto* fixture = static_cast<Tfixturefrm*>(form.get());
    // Both texts are spoiled first. Otherwise the comparisons below would also hold if
    // TranslateComponent did nothing.
    fixture->namelbl->SetCaption(QStringLiteral("changed"));
    fixture->notes->Lines()->SetText(QStringLiteral("changed"));
    TranslateComponent(form.get(), &store);
    EXPECT_EQ(fixture->namelbl->Caption(), QStringLiteral("Name"));
    EXPECT_EQ(fixture->notes->Lines()->Text(), QStringLiteral("First line\nThat's the second\n"));
    // The untranslated form gets no section; every string-table text is there.
    EXPECT_FALSE(store.ReadSections().contains(QStringLiteral("Tplainfrm")));
    for (const TResourceEntry& entry : ResourceEntries()) {
        SCOPED_TRACE(entry.Key.toStdString());
        // Values are stored as quoted literals and have to be decoded before they can be compared
        // with the plain text.
        EXPECT_EQ(DecodeQuotedLiteral(store.ReadString(ResourceStringsSection(), entry.Key, {})),
                  entry.Text);
    }
}

TEST_F(TemplateTest, TransformReachesEveryTextAndEveryLine) {
    const QString text = BuildLanguageFile(Forms(), QStringLiteral("Test"),
                                           [](const QString& t) { return u'<' + t + u'>'; });
    const TbsINIFile store(QStringLiteral("t.lng"), text.toUtf8());
    const QString section = QStringLiteral("Tfixturefrm");
    EXPECT_EQ(DecodeQuotedLiteral(store.ReadString(section, QStringLiteral("okbtn.Caption"), {})),
              QStringLiteral("<OK>"));
    // The brackets stand around each line, not around the list as a whole, so the transform ran
    // once per line. The apostrophe in the second line also has to survive the quoting.
    EXPECT_EQ(SplitCommaList(store.ReadString(section, QStringLiteral("notes.Lines.Strings"), {})),
              (QStringList{"<First line>", "<That's the second>"}));
    EXPECT_EQ(DecodeQuotedLiteral(
                  store.ReadString(ResourceStringsSection(), QStringLiteral("65362_Yes"), {})),
              QStringLiteral("<&Yes>"));
}

} // namespace
