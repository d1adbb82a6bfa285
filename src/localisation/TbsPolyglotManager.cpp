// Part of module bsPolyglotUn: the core, manager, translator, hook and resource-string lookup.
#include "localisation/TbsPolyglotManager.h"

#include "localisation/TbsCorePolyglot.h"
#include "localisation/TbsPolyglotTranslator.h"
#include "localisation/bsPolyglotConst.h"
#include "runtime/Exceptions.h"

#include <algorithm>

namespace {

TbsCorePolyglot& CoreForRead() {
    TbsCorePolyglot* core = TbsCorePolyglot::GetCorePolyglot();
    if (core == nullptr)
        throw Exception(std::u16string(bsPolyglotConst::SCorePolyglotNotAssigned));
    return *core;
}

// Differs from CoreForRead only in the message, which tells a failed write from a failed read.
TbsCorePolyglot& CoreForWrite() {
    TbsCorePolyglot* core = TbsCorePolyglot::GetCorePolyglot();
    if (core == nullptr)
        throw Exception(std::u16string(bsPolyglotConst::SCoreMultiLangNotAssigned));
    return *core;
}

} // namespace

TbsPolyglotManager::TbsPolyglotManager(TComponent* owner) : TComponent(owner) {
    // This is the only place the manager registers, so one built before the core exists stays
    // unregistered.
    if (TbsCorePolyglot* core = TbsCorePolyglot::GetCorePolyglot())
        core->RegisterManager(this);
}

TbsPolyglotManager::~TbsPolyglotManager() {
    // SetManager(nullptr) calls back RemoveTranslator, which shrinks the list and so ends the
    // loop. It also clears the translator's pointer, so its destructor won't reach for a destroyed
    // manager.
    while (!m_translators.empty())
        m_translators.back()->SetManager(nullptr);
    if (TbsCorePolyglot* core = TbsCorePolyglot::GetCorePolyglot())
        core->UnregisterManager(this);
}

QString TbsPolyglotManager::LangsDir() const {
    return CoreForRead().GetLanguagesFolder();
}

void TbsPolyglotManager::SetLangsDir(const QString& folder) {
    bool cancel = false;
    if (LangsDirChanging) {
        // The old folder is read through CoreForRead, so with a handler set and no core the
        // exception comes from here, before the handler runs.
        LangsDirChanging(this, LangsDir(), folder, cancel);
        if (cancel)
            return;
    }
    CoreForWrite().SetLanguagesFolder(folder);
}

QString TbsPolyglotManager::CurrentLang() const {
    return CoreForRead().GetCurrentLanguage();
}

void TbsPolyglotManager::SetCurrentLang(const QString& language) {
    bool cancel = false;
    if (CurrentLangChanging) {
        CurrentLangChanging(this, CurrentLang(), language, cancel);
        if (cancel)
            return;
    }
    CoreForWrite().SelectLanguage(language);
}

bool TbsPolyglotManager::TranslateResourceStrings() const {
    return CoreForRead().GetHookActive();
}

void TbsPolyglotManager::SetTranslateResourceStrings(bool active) {
    if (TbsCorePolyglot* core = TbsCorePolyglot::GetCorePolyglot())
        core->SetHookActive(active);
}

void TbsPolyglotManager::AddTranslator(TbsPolyglotTranslator* translator) {
    if (std::find(m_translators.begin(), m_translators.end(), translator) == m_translators.end())
        m_translators.push_back(translator);
}

void TbsPolyglotManager::RemoveTranslator(TbsPolyglotTranslator* translator) {
    // Keeps the order of the remaining translators; one that is not listed changes nothing.
    std::erase(m_translators, translator);
}

TbsPolyglotTranslator* TbsPolyglotManager::Translators(int index) const {
    if (index < 0 || index >= TranslatorCount())
        return nullptr;
    return m_translators[static_cast<std::size_t>(index)];
}

void TbsPolyglotManager::TranslateAll() {
    if (BeforeAllTranslate)
        BeforeAllTranslate(this);
    // The count is taken once; a translator that leaves during the pass ends it early
    // rather than letting an index run past the list.
    const std::size_t count = m_translators.size();
    // A translator appended during the pass is not visited: starting with 3, the loop stops at
    // index 3 even if the list has grown to 4.
    for (std::size_t i = 0; i < count && i < m_translators.size(); ++i)
        m_translators[i]->Translate();
    // Not reached when a translator's Translate throws, which also leaves the later translators
    // untranslated.
    if (AfterAllTranslate)
        AfterAllTranslate(this);
}

void TbsPolyglotManager::TranslateForm(TForm* form) {
    if (TbsCorePolyglot* core = TbsCorePolyglot::GetCorePolyglot())
        core->TranslateForm(form);
}

void TbsPolyglotManager::TranslateDataModule(TDataModule* dataModule) {
    if (TbsCorePolyglot* core = TbsCorePolyglot::GetCorePolyglot())
        core->TranslateDataModule(dataModule);
}

void TbsPolyglotManager::TranslateFrame(TFrame* frame) {
    if (TbsCorePolyglot* core = TbsCorePolyglot::GetCorePolyglot())
        core->TranslateFrame(frame);
}
