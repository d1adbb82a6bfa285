#include "toolkit/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace {

// The translator installed last. The application owns it, so it goes with the application,
// and this pointer with it.
QPointer<QTranslator>& InstalledTranslator() {
    static QPointer<QTranslator> installed;
    return installed;
}

// Qt's texts are written in English: English needs no catalogue.
bool NeedsCatalogue(const QLocale& locale) {
    const QLocale::Language language = locale.language();
    return language != QLocale::English && language != QLocale::C &&
           language != QLocale::AnyLanguage;
}

// Qt's catalogue for `locale`, tried with its region first ("qtbase_pt_BR", then
// "qtbase_pt"); none when Qt has no catalogue for the language.
std::unique_ptr<QTranslator> LoadCatalogue(const QLocale& locale) {
    if (!NeedsCatalogue(locale))
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QtTranslationsFolder()))
        return nullptr;
    return translator;
}

} // namespace

QString QtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool UseQtTranslations(const QLocale& locale) {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr)
        return false;
    std::unique_ptr<QTranslator> replacement = LoadCatalogue(locale);
    if (QTranslator* previous = InstalledTranslator()) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    if (!replacement)
        return false;
    replacement->setParent(application);
    QCoreApplication::installTranslator(replacement.get());
    InstalledTranslator() = replacement.release();
    return true;
}
