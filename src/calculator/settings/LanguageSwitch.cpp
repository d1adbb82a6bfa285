#include "calculator/settings/LanguageSwitch.h"

#include "calculator/settings/StartLanguage.h"
#include "localisation/TbsCorePolyglot.h"
#include "localisation/TbsPolyglotManager.h"
#include "runtime/Exceptions.h"
#include "runtime/ResStrings.h"
#include "toolkit/QtTranslations.h"
#include "toolkit/files/QtText.h"

#include <QFileInfo>

namespace {

// The core takes a listed language whose file has gone since as a language without texts;
// chosen by the user, it is an error the user must hear about.
void RequireLanguageFile(const QString& language) {
    const QString file = CurrentLanguageFile();
    if (!language.isEmpty() && !QFileInfo(file).isFile())
        throw EFOpenError(ResStr::SFOpenError, {AsU16(file)});
}

std::optional<TLanguageFileFailure> SelectOrGoBack(TbsPolyglotManager& manager,
                                                   const QString& language) {
    const QString previous = manager.CurrentLang();
    try {
        manager.SetCurrentLang(language);
        RequireLanguageFile(language);
        return std::nullopt;
    } catch (...) {
        TLanguageFileFailure failure = CaptureLanguageFileFailure();
        try {
            // The failed name is current with no file open; going back reopens the old file.
            if (previous.compare(manager.CurrentLang(), Qt::CaseSensitive) != 0)
                manager.SetCurrentLang(previous);
        } catch (...) {
            // The first failure is the one the user asked about; the old file failing too
            // leaves the texts as they are, which the report already explains.
        }
        return failure;
    }
}

} // namespace

QStringList AvailableLanguages() {
    QStringList languages;
    if (const TbsCorePolyglot* core = TbsCorePolyglot::GetCorePolyglot()) {
        for (int i = 0; i < core->LanguageCount(); ++i)
            languages += core->LanguageAt(i);
    }
    return languages;
}

std::optional<TLanguageFileFailure> SwitchLanguage(TbsPolyglotManager& manager,
                                                   const QString& language) {
    std::optional<TLanguageFileFailure> failure = SelectOrGoBack(manager, language);
    // Qt's own texts follow whichever language is current now, the old one after a failure.
    UseQtTranslations(LocaleOfLanguage(manager.CurrentLang()));
    return failure;
}
