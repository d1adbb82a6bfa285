/*
 * Builds the two small forms in code and gives each test its own core and form set. Each form
 * constructor opens a loader on itself, creates and names its components, and ends with Finish.
 * SetUp makes the folder-based core before the forms, and TearDown releases them in the opposite
 * order.
 */
#include "ToolFixture.h"

#include "localisation/TbsPolyglotManager.h"
#include "localisation/TbsPolyglotTranslator.h"
#include "support/NewControl.h"
#include "toolkit/components/TComponentLoader.h"
#include "toolkit/components/TStrings.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TGroupBox.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TLbSpeedButton.h"
#include "toolkit/controls/TMemo.h"

Tfixturefrm::Tfixturefrm(TComponent* owner) : TForm(owner) {
    TComponentLoader loader(this);
    SetName(QStringLiteral("fixturefrm"));
    SetCaption(QStringLiteral("Fixture"));
    SetClientWidth(300);
    SetClientHeight(200);
    client = new TbsPolyglotTranslator(this);
    client->SetName(QStringLiteral("client"));
    box = NewControl<TGroupBox>(this, QStringLiteral("box"), this);
    box->SetBounds(0, 0, 300, 100);
    box->SetCaption(QStringLiteral("Details"));
    namelbl = NewControl<TLabel>(this, QStringLiteral("namelbl"), box);
    namelbl->SetLeft(8);
    namelbl->SetTop(16);
    namelbl->SetCaption(QStringLiteral("Name"));
    nameedit = NewControl<TEdit>(this, QStringLiteral("nameedit"), box);
    nameedit->SetBounds(8, 40, 121, 21);
    okbtn = NewControl<TLbSpeedButton>(this, QStringLiteral("okbtn"), this);
    okbtn->SetBounds(8, 110, 161, 41);
    okbtn->SetCaption(QStringLiteral("OK"));
    notes = NewControl<TMemo>(this, QStringLiteral("notes"), this);
    notes->SetBounds(180, 110, 110, 80);
    // Two lines, each ended by CR LF; the apostrophe is also the character that delimits texts in
    // a language file.
    notes->Lines()->SetText(QStringLiteral("First line\r\nThat's the second\r\n"));
    probe = new TToolProbe(this);
    probe->SetName(QStringLiteral("probe"));
    loader.Finish();
}

Tplainfrm::Tplainfrm(TComponent* owner) : TForm(owner) {
    TComponentLoader loader(this);
    SetName(QStringLiteral("plainfrm"));
    title = NewControl<TLabel>(this, QStringLiteral("title"), this);
    title->SetCaption(QStringLiteral("Plain"));
    loader.Finish();
}

void ToolTest::SetUp() {
    ASSERT_TRUE(m_folder.IsValid());
    m_core = std::make_unique<TbsCorePolyglot>(m_folder.Path());
    // FormFactories is virtual and is called here, not in a constructor, so a derived fixture's
    // override chooses the forms.
    m_forms = std::make_unique<TFormSet>(FormFactories());
}

std::vector<TFormFactory> ToolTest::FormFactories() const {
    return {
        [] { return std::make_unique<Tfixturefrm>(); },
        [] { return std::make_unique<Tplainfrm>(); },
    };
}

void ToolTest::TearDown() {
    // The forms go first, so the core outlives the translator in Tfixturefrm. Both resets also
    // work on null, as when SetUp stops at its assertion.
    m_forms.reset();
    m_core.reset();
}

TLanguageFileText ToolTest::File(const QByteArray& text) {
    return TLanguageFileText::FromBytes(QStringLiteral("test.lng"), text);
}
