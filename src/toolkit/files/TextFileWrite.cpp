/*
 * Tells whether a file may be written, pushes bytes to a descriptor, and words an errno value for
 * the user. WriteFileAtomically leaves the replacement itself to TFileReplacement: one Write of
 * all the bytes, then Commit, whose result the caller gets.
 */
#include "toolkit/files/FileReplacement.h"
#include "toolkit/files/TextFiles.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

bool IsReadOnlyFile(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0)
        return true;
    // access() lets a privileged process write even when no write bit is set, so the mode is
    // tested first: 0444 counts as read-only for root too.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    return ::access(native.constData(), W_OK) != 0;
}

int WriteAll(int fd, QByteArrayView bytes) {
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            // Nothing was written when the signal came, so data and left still fit and the same
            // call is repeated.
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        left -= written;
    }
    return 0;
}

QString WriteErrorReason(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("the disk is full");
    case EFBIG:
        return QStringLiteral("the file would grow past the size this process may write");
    case EROFS:
        return QStringLiteral("the file system is read-only");
    case EACCES:
    case EPERM:
        return QStringLiteral("the folder may not be written");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

TWriteResult WriteFileAtomically(const QString& path, QByteArrayView bytes) {
    TFileReplacement replacement(path);
    replacement.Write(bytes);
    return replacement.Commit();
}
