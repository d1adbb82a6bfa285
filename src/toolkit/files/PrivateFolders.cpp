/*
 * Makes a chain of folders by recursion: each call sees to its parent first, so with only /a
 * present, /a/b/c gets /a/b and then itself, and a failing parent ends the work.
 */
#include "toolkit/files/PrivateFolders.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <sys/stat.h>

TWriteResult CreatePrivateFolders(const QString& folder) {
    const QString absolute = QDir::cleanPath(QDir(folder).absolutePath());
    const qsizetype slash = absolute.lastIndexOf(u'/');
    if (QFileInfo(absolute).isDir() || slash <= 0)
        return {};
    if (const TWriteResult parent = CreatePrivateFolders(absolute.left(slash)); !parent)
        return parent;
    // umask may only take bits away, and 0700 keeps none for anyone else.
    if (::mkdir(QFile::encodeName(absolute).constData(), S_IRWXU) == 0 || errno == EEXIST) {
        // The folder may have appeared since the check above, which counts as success.
        if (QFileInfo(absolute).isDir())
            return {};
        return {QStringLiteral("%1 is a file, not a folder").arg(absolute)};
    }
    return {WriteErrorReason(errno)};
}
