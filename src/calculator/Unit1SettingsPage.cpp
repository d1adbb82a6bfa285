// The main form's "Settings" page: building it, showing the settings, and its handlers. Kept
// apart from the calculator's own pages, whose layout and behaviour it never touches.

#include "calculator/Unit1.h"
#include "calculator/arithmetic/NumberFormat.h"
#include "calculator/settings/LanguageSwitch.h"
#include "calculator/settings/SettingsFile.h"
#include "calculator/settings/StartLanguage.h"
#include "localisation/TbsPolyglotManager.h"
#include "toolkit/QtTranslations.h"
#include "toolkit/controls/TComboBox.h"
#include "toolkit/controls/TGroupBox.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TPageControl.h"
#include "toolkit/controls/TSpinEdit.h"

// Only makes and lays out the controls. The language list, the selected language and the decimals
// are filled in by ShowSettings, which tabsChange runs each time this page becomes the active one.
void Tmainfrm::CreateSettingsPage() {
    settab = CreatePage(QStringLiteral("settab"), QStringLiteral("Settings"));
    setgrp = CreatePageFrame(QStringLiteral("setgrp"), settab);

    langlbl = CreateLabel(setgrp, QStringLiteral("langlbl"), QStringLiteral("Language"), 8, 16);
    langbox = CreateList(setgrp, QStringLiteral("langbox"), 32, 0);

    decimalslbl = CreateLabel(setgrp, QStringLiteral("decimalslbl"),
                              QStringLiteral("Decimals of the results"), 8, 64);
    decimalsbox = new TSpinEdit(this);
    decimalsbox->SetName(QStringLiteral("decimalsbox"));
    decimalsbox->SetParent(setgrp);
    decimalsbox->SetBounds(32, 80, 65, 21);
    decimalsbox->SetTabOrder(1);
    decimalsbox->SetRange(kMinDecimals, kMaxDecimals);

    for (TLabel* label : {langlbl, decimalslbl})
        StyleInput(label);
    langlbl->SetFocusControl(langbox);
    decimalslbl->SetFocusControl(decimalsbox);
}

// Reads the languages, the language in use and the decimals anew, so calling it also takes the
// controls back to what is in force after a choice that failed.
void Tmainfrm::ShowSettings() {
    const QStringList languages = AvailableLanguages();
    langbox->SetItems(languages);
    const QString current = lngmanager->CurrentLang();
    // Letter case is ignored in the match. When no listed name matches the language in use, this
    // loop selects nothing.
    for (int i = 0; i < languages.size(); ++i) {
        if (languages[i].compare(current, Qt::CaseInsensitive) == 0)
            langbox->SetItemIndex(i);
    }
    decimalsbox->SetValue(ReadDecimalsInUse(m_settings.get()));
}

// The remembered language goes into a copy of the wishes, so m_startWishes stays as it was. A
// failure already in the parameter on entry is kept.
void Tmainfrm::SelectStartLanguage(std::optional<TLanguageFileFailure>& failure) {
    TStartLanguageWishes wishes = m_startWishes;
    wishes.Remembered = ReadRememberedLanguage(m_settings.get());
    const QString language = ChooseStartLanguage(AvailableLanguages(), wishes);
    // The folder change has selected a language already; the same one needs no second pass,
    // only Qt's own texts in it, which the folder change does not set.
    if (language.isEmpty() ||
        language.compare(lngmanager->CurrentLang(), Qt::CaseInsensitive) == 0) {
        UseQtTranslations(LocaleOfLanguage(lngmanager->CurrentLang()));
        return;
    }
    // The switch is made in any case; its failure is stored only when none was there before, so
    // the earliest one is what the caller gets.
    if (auto switchFailure = SwitchLanguage(*lngmanager, language); switchFailure && !failure)
        failure = std::move(switchFailure);
}

void Tmainfrm::tabsChange(QObject*) {
    if (tabs->ActivePage() == settab)
        ShowSettings();
    else if (tabs->ActivePage() == logtab)
        ShowLog();
}

// ShowSettings runs before the failure is looked at, so the box names the language really in use
// by the time the error is reported. A failed switch returns early and leaves the remembered
// language alone.
void Tmainfrm::langboxChange(QObject* Sender) {
    const QString chosen = langbox->SelectedItem();
    const std::optional<TLanguageFileFailure> failure = SwitchLanguage(*lngmanager, chosen);
    ShowSettings();
    if (failure) {
        ReportLanguageFileFailure(Sender, *failure);
        return;
    }
    WriteRememberedLanguage(m_settings.get(), lngmanager->CurrentLang());
}

// When the write throws, the box goes back to the decimals in use, and the bare throw passes the
// same exception on to whoever handles errors of the form.
void Tmainfrm::decimalsboxChange(QObject*) {
    try {
        WriteDecimals(m_settings.get(), decimalsbox->Value());
    } catch (...) {
        decimalsbox->SetValue(ReadDecimalsInUse(m_settings.get()));
        throw;
    }
}
