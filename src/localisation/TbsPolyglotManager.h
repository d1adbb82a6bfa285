// Part of module bsPolyglotUn: the core, manager, translator, hook and resource-string lookup.
#pragma once

#include "toolkit/components/Events.h"
#include "toolkit/components/TComponent.h"

#include <QString>

#include <functional>
#include <vector>

class TbsPolyglotTranslator;
class TDataModule;
class TForm;
class TFrame;

using TCurrentLangChangingEvent =
    std::function<void(QObject* Sender, QString OldLanguage, QString NewLanguage, bool& Cancel)>;
using TLangsDirChangingEvent =
    std::function<void(QObject* Sender, QString OldFolder, QString NewFolder, bool& Cancel)>;

// The face of the localisation core on a form. LangsDir, CurrentLang and
// TranslateResourceStrings are views of the one core: every manager shows the same values,
// and a write through any of them changes them for all.
//
// Reads fail with Exception "Core polyglot is not assigned." when no core exists. Writes of
// LangsDir and CurrentLang first ask the Changing event (old value as the core reports it,
// new value exactly as written, Cancel starting false; Cancel stops the write), then fail
// with Exception "Core multi lang is not assigned" when no core exists, else pass the value
// to the core, whose errors propagate. A write made while a form is being translated (a key
// of a language file) fires its Changing event at once, and the core carries the change out
// after the translation. A TranslateResourceStrings write without a core is ignored.
//
// The manager registers with the core when created and unregisters when destroyed (both
// skipped when no core exists); on destruction it also detaches its translators.
class TbsPolyglotManager : public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString LangsDir READ LangsDir WRITE SetLangsDir)
    Q_PROPERTY(QString CurrentLang READ CurrentLang WRITE SetCurrentLang)
    Q_PROPERTY(bool TranslateResourceStrings READ TranslateResourceStrings WRITE
                   SetTranslateResourceStrings)

public:
    explicit TbsPolyglotManager(TComponent* owner);
    ~TbsPolyglotManager() override;

    QString LangsDir() const;
    void SetLangsDir(const QString& folder);
    // Written by a program's language choice, or by a key of a language file.
    QString CurrentLang() const;
    void SetCurrentLang(const QString& language);
    bool TranslateResourceStrings() const;
    void SetTranslateResourceStrings(bool active);

    // The translators that name this manager, in the order they were attached; no
    // duplicates, not owned. Translators join and leave through their Manager property.
    void AddTranslator(TbsPolyglotTranslator* translator);
    void RemoveTranslator(TbsPolyglotTranslator* translator);
    // For code that walks the translators this manager retranslates.
    int TranslatorCount() const { return static_cast<int>(m_translators.size()); }
    TbsPolyglotTranslator* Translators(int index) const; // nullptr out of range

    // Retranslates every attached translator between BeforeAllTranslate and
    // AfterAllTranslate. The core calls it after the current language changed. No translator
    // may be attached or detached while it runs.
    void TranslateAll();

    // The core's operation of the same name; nothing when no core exists. For translating a
    // form, data module or frame that carries no translator of its own.
    void TranslateForm(TForm* form);
    void TranslateDataModule(TDataModule* dataModule);
    void TranslateFrame(TFrame* frame);

    TCurrentLangChangingEvent CurrentLangChanging;
    TLangsDirChangingEvent LangsDirChanging;
    TNotifyEvent BeforeAllTranslate;
    TNotifyEvent AfterAllTranslate;

private:
    std::vector<TbsPolyglotTranslator*> m_translators;
};
