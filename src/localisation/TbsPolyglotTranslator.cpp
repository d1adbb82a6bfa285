// Part of module bsPolyglotUn: the core, manager, translator, hook and resource-string lookup.
#include "localisation/TbsPolyglotTranslator.h"

#include "localisation/TbsCorePolyglot.h"
#include "toolkit/controls/TForm.h"

TbsPolyglotTranslator::TbsPolyglotTranslator(TComponent* owner) : TComponent(owner) {}

TbsPolyglotTranslator::~TbsPolyglotTranslator() {
    // A manager destroyed first has already set this pointer to null through SetManager.
    if (m_manager != nullptr)
        m_manager->RemoveTranslator(this);
}

void TbsPolyglotTranslator::SetManager(TbsPolyglotManager* manager) {
    if (manager == m_manager)
        return;
    // The old list is left before the pointer changes, since afterwards the old manager could no
    // longer be reached.
    if (m_manager != nullptr)
        m_manager->RemoveTranslator(this);
    m_manager = manager;
    if (m_manager != nullptr)
        m_manager->AddTranslator(this);
}

void TbsPolyglotTranslator::Loaded() {
    TComponent::Loaded();
    Translate();
}

void TbsPolyglotTranslator::Translate() {
    if (IsDesigning())
        return;
    // A language change that the owner's language file asks for waits until this translation,
    // AfterTranslate included, has ended.
    if (TbsCorePolyglot* core = TbsCorePolyglot::GetCorePolyglot())
        core->HoldChangesDuring([this] { TranslateOwner(); });
    else
        TranslateOwner();
}

void TbsPolyglotTranslator::TranslateOwner() {
    if (BeforeTranslate)
        BeforeTranslate(this);
    TComponent* owner = Owner();
    if (owner != nullptr && m_manager != nullptr) {
        // qobject_cast gives null for another kind of owner, so at most one branch runs.
        if (auto* form = qobject_cast<TForm*>(owner))
            m_manager->TranslateForm(form);
        else if (auto* dataModule = qobject_cast<TDataModule*>(owner))
            m_manager->TranslateDataModule(dataModule);
        else if (auto* frame = qobject_cast<TFrame*>(owner))
            m_manager->TranslateFrame(frame);
    }
    if (AfterTranslate)
        AfterTranslate(this);
}
