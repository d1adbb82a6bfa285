#include "app/preview/PreviewFolders.h"

#include "calculator/paths/ProgramFolders.h"
#include "localisation/TbsCorePolyglot.h"

#include <QFile>
#include <QFileInfo>

TProgramFolders PreviewFolders(const TProgramFolders& program, const QString& file,
                               const QString& scratch) {
    TProgramFolders preview = program;
    preview.Languages = QFileInfo(file).absolutePath() + u'/';
    preview.UserLanguages.clear();
    preview.Settings = scratch.endsWith(u'/') ? scratch : scratch + u'/';
    const QString copy = SettingsFilePath(preview.Settings);
    if (QFile::copy(SettingsFilePath(program.Settings), copy)) {
        // A read-only original would make the copy refuse the window's writes, and the
        // close would ask about a file the user never sees.
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return preview;
}

QString PreviewLanguage(const QString& file) {
    return TbsCorePolyglot::FileBaseName(file);
}
