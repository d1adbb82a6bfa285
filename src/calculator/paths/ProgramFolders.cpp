/*
 * Picks the folder layout from where the executable lies and builds the paths for it as strings.
 * ProgramFolders makes the choice and passes on to SystemFolders or PortableFolders, which join
 * names through WithSeparator so that a given folder works with or without its trailing "/".
 * Nothing is created on disk here.
 */
#include "calculator/paths/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kProgramFolder = QStringLiteral("kdlc/");

// An empty folder turns into "/", the root, not the current folder.
QString WithSeparator(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// The desktop's folder of that kind for this user, with our own folder in it.
QString UserFolder(QStandardPaths::StandardLocation location) {
    return WithSeparator(QStandardPaths::writableLocation(location)) + kProgramFolder;
}

} // namespace

QString ExecutableFolder() {
    return QCoreApplication::applicationDirPath() + u'/';
}

QString SettingsFilePath(const QString& folder) {
    return WithSeparator(folder) + QStringLiteral("kdlc.ini");
}

QString FuelLogFilePath(const QString& folder) {
    return WithSeparator(folder) + QStringLiteral("kdlc.sqlite");
}

QString LanguagesFolder(const QString& folder) {
    return WithSeparator(folder) + QStringLiteral("language/");
}

TProgramFolders PortableFolders(const QString& folder) {
    const QString here = WithSeparator(folder);
    // The values fill TProgramFolders by position, so their order must follow its fields.
    return {here, here, LanguagesFolder(here), QString(), here, false};
}

TProgramFolders SystemFolders(const QString& prefix) {
    const QString top = WithSeparator(prefix);
    const QString data = UserFolder(QStandardPaths::GenericDataLocation);
    return {UserFolder(QStandardPaths::GenericConfigLocation), data,
            top + QStringLiteral("share/kdlc/language/"),      data + QStringLiteral("language/"),
            top + QStringLiteral(KDL_SYSTEM_MODULE_FOLDER),    true};
}

TProgramFolders ProgramFolders(const QString& executableFolder) {
    // QDir drops a trailing "/", so dirName() gives "bin" for "/usr/bin/" too.
    const QDir bin(executableFolder);
    // Resolves ".." in the text alone, without following symbolic links: "/usr/bin/.." becomes
    // "/usr".
    const QString prefix = QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("..")));
    // The name alone is not enough, since a portable folder may also be called "bin".
    const bool installed = bin.dirName() == QStringLiteral("bin") &&
                           QFileInfo(prefix + QStringLiteral("/share/kdlc")).isDir();
    return installed ? SystemFolders(prefix) : PortableFolders(executableFolder);
}
