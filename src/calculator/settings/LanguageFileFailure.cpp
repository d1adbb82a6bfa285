/*
 * Ties a caught exception to the language file open at that moment, so that both can be shown
 * later through the application's error box, after the catch block has ended.
 */
#include "calculator/settings/LanguageFileFailure.h"

#include "localisation/TbsCorePolyglot.h"
#include "toolkit/TApplication.h"

#include <QDir>
#include <QFileInfo>

QString CurrentLanguageFile() {
    const TbsCorePolyglot* core = TbsCorePolyglot::GetCorePolyglot();
    if (core == nullptr)
        return {};
    const QString file = core->CurrentLanguageFile();
    // Made absolute now: the current folder may change before the box is shown.
    return file.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(file).absoluteFilePath());
}

TLanguageFileFailure CaptureLanguageFileFailure() {
    // Outside a catch block std::current_exception() is null, and ReportLanguageFileFailure then
    // shows nothing.
    return {std::current_exception(), CurrentLanguageFile()};
}

QString LanguageFileNote(const QString& fileName) {
    if (fileName.isEmpty())
        return {};
    return QStringLiteral("Language file: ") + fileName;
}

void ReportLanguageFileFailure(QObject* sender, const TLanguageFileFailure& failure) {
    // Also does nothing while no application object exists.
    if (Application != nullptr && failure.Error)
        Application->HandleException(sender, failure.Error, LanguageFileNote(failure.FileName));
}
