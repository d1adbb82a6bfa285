#include "calculator/settings/StartLanguage.h"

#include <optional>

namespace {

// The C locale stands for "no language" (a desktop without regional settings); its English
// name would be "C".
bool IsLanguage(const QLocale& locale) {
    return locale.language() != QLocale::C && locale.language() != QLocale::AnyLanguage;
}

// The names a language file may have for `locale`'s language: in English, then in its own
// words for the region (which may name the region: "Österreichisches Deutsch") and without.
QStringList NamesOf(const QLocale& locale) {
    return {QLocale::languageToString(locale.language()), locale.nativeLanguageName(),
            QLocale(locale.language()).nativeLanguageName()};
}

std::optional<QString> Listed(const QStringList& available, const QString& name) {
    if (name.isEmpty())
        return std::nullopt;
    for (const QString& language : available) {
        if (language.compare(name, Qt::CaseInsensitive) == 0)
            return language;
    }
    return std::nullopt;
}

std::optional<QString> DesktopLanguage(const QStringList& available,
                                       const TDesktopLanguages& desktop) {
    for (const QLocale& locale : desktop.InOrder()) {
        if (!IsLanguage(locale))
            continue;
        for (const QString& name : NamesOf(locale)) {
            if (auto language = Listed(available, name))
                return language;
        }
    }
    return std::nullopt;
}

QList<QLocale> UiLanguages(const QLocale& locale) {
    QList<QLocale> inOrder;
    if (!IsLanguage(locale))
        return inOrder;
    for (const QString& name : locale.uiLanguages())
        inOrder += QLocale(name);
    return inOrder;
}

} // namespace

TDesktopLanguages::TDesktopLanguages(const QLocale& locale) : m_inOrder(UiLanguages(locale)) {}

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

QLocale LocaleOfLanguage(const QString& name) {
    if (name.isEmpty())
        return QLocale::c();
    const QList<QLocale> all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : all) {
        if (IsLanguage(locale) && Listed(NamesOf(locale), name))
            return QLocale(locale.language());
    }
    return QLocale::c();
}
