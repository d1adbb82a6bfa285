/*
 * Builds the component trees that the translation tests run on, giving texts and numbers a known
 * starting value that an untouched property still shows afterwards. In NewControl the first
 * argument is the owner and the last is the parent, so a control can be owned by one component and
 * sit inside another.
 */
#include "TestForms.h"

#include "support/NewControl.h"

using namespace Qt::StringLiterals;

TTestProbe::TTestProbe(TComponent* owner)
    : TComponent(owner), m_items(new TCollection(TCollection::ItemClass<TTestItem>(), this)),
      m_list(new TStringList(this)), m_sub(new TTestSub(this)) {
    m_list->SetText(u"one\ntwo"_s);
    // Three items give a first, a middle and a last one to address, so a wrong index shows up as a
    // change in the wrong place.
    for (int i = 0; i < 3; ++i)
        m_items->Add();
}

void TTestProbe::SetCaption(const QString& caption) {
    ++CaptionWrites;
    m_caption = caption;
    CaptionLog.append(caption);
    // Runs last, so a callback that looks at the probe finds the new caption already counted,
    // stored and logged.
    if (AfterCaptionWrite)
        AfterCaptionWrite(caption);
}

Ttestfrm::Ttestfrm(TComponent* owner) : TForm(owner) {
    SetName(u"testfrm"_s);
    SetCaption(u"form"_s);
    begodo = NewControl<TEdit>(this, u"begodo"_s, this);
    begodo->SetText(u"edit"_s);
    begodo->SetWidth(50);
    begodolbl = NewControl<TLabel>(this, u"begodolbl"_s, this);
    begodolbl->SetCaption(u"label"_s);
    howinfo = NewControl<TMemo>(this, u"howinfo"_s, this);
    howinfo->Lines()->SetText(u"one\ntwo"_s);
    grp = NewControl<TGroupBox>(this, u"grp"_s, this);
    endodolbl = NewControl<TLabel>(this, u"endodolbl"_s, grp);
    endodolbl->SetCaption(u"end"_s);
    captionLabel = NewControl<TLabel>(this, u"Caption"_s, this);
    captionLabel->SetCaption(u"caption label"_s);
    ownedDup = NewControl<TLabel>(grp, u"dup"_s, this);
    ownedDup->SetCaption(u"owned"_s);
    childDup = NewControl<TLabel>(this, u"dup"_s, grp);
    childDup->SetCaption(u"child"_s);
    probe = new TTestProbe(this);
    probe->SetName(u"probe"_s);
}

TTestDataModule::TTestDataModule(TComponent* owner) : TDataModule(owner) {
    SetName(u"testdm"_s);
    probe = new TTestProbe(this);
    probe->SetName(u"probe"_s);
}

TTestFrame::TTestFrame(TComponent* owner) : TFrame(owner) {
    SetName(u"testframe"_s);
    title = NewControl<TLabel>(this, u"title"_s, this);
    title->SetCaption(u"title"_s);
}
