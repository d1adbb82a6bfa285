// Part of module bsPolyglotUn: the core, manager, translator, hook and resource-string lookup.
#pragma once

#include "localisation/TbsPolyglotManager.h"
#include "toolkit/components/Events.h"
#include "toolkit/components/TComponent.h"

// Placed on a form, data module or frame that is to be translated. Once its owner has been
// loaded it has the owner translated, and again whenever its manager retranslates (the
// current language changed). The Manager reference is resolved after loading, like any
// reference between components (TComponentLoader::AddFixup).
class TbsPolyglotTranslator : public TComponent {
    Q_OBJECT
    Q_PROPERTY(TbsPolyglotManager* Manager READ Manager WRITE SetManager)

public:
    // No manager yet.
    explicit TbsPolyglotTranslator(TComponent* owner);
    // Leaves its manager's list.
    ~TbsPolyglotTranslator() override;

    TbsPolyglotManager* Manager() const { return m_manager; }
    // Leaves the old manager's list and joins the end of the new one's; nothing when
    // `manager` is the one already set.
    void SetManager(TbsPolyglotManager* manager);

    // The base's handling, then Translate().
    void Loaded() override;

    // In design mode nothing at all. Otherwise BeforeTranslate, then (with an owner and a
    // manager) the manager's TranslateForm, TranslateDataModule or TranslateFrame by the
    // owner's kind (any other owner is not translated), then AfterTranslate. Both events
    // fire even when nothing could be translated. Errors of the translation propagate and
    // AfterTranslate is then not called. A language or folder change that the translation
    // asks for (a key that writes the manager) is carried out after AfterTranslate.
    void Translate();

    TNotifyEvent BeforeTranslate;
    TNotifyEvent AfterTranslate;

private:
    void TranslateOwner();

    TbsPolyglotManager* m_manager = nullptr;
};
