#pragma once

#include <QString>

#include <sys/stat.h>

// What stands at a path when it is no regular file, as the reader and the writer of text
// files name it to the user ("it is a FIFO, not a file"); empty for a regular file.
inline QString NotAFileReason(mode_t mode) {
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("it is a device, not a file");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a FIFO, not a file");
    if (S_ISSOCK(mode))
        return QStringLiteral("it is a socket, not a file");
    return QStringLiteral("it is no regular file");
}
