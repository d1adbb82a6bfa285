#include "calculator/settings/StartLanguage.h"

#include <optional>

namespace {

std::optional<QString> Listed(const QStringList& available, const QString& name) {
    if (name.isEmpty())
        return std::nullopt;
    for (const QString& language : available) {
        if (language.compare(name, Qt::CaseInsensitive) == 0)
            return language;
    }
    return std::nullopt;
}

// The C locale stands for "no language" (a desktop without regional settings); its English
// name would be "C".
std::optional<QString> DesktopLanguage(const QStringList& available, const QLocale& locale) {
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return std::nullopt;
    if (auto byEnglishName = Listed(available, QLocale::languageToString(locale.language())))
        return byEnglishName;
    return Listed(available, locale.nativeLanguageName());
}

} // namespace

QString ChooseStartLanguage(const QStringList& available, const TStartLanguageWishes& wishes) {
    if (auto language = Listed(available, wishes.CommandLine))
        return *language;
    if (auto language = Listed(available, wishes.Remembered))
        return *language;
    if (auto language = DesktopLanguage(available, wishes.System))
        return *language;
    if (auto language = Listed(available, QStringLiteral("English")))
        return *language;
    return available.value(0);
}
