#include "toolkit/TextFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <sys/stat.h>
#include <unistd.h>

QString DecodeText(QByteArrayView bytes, TTextEncoding& encoding) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        encoding = TTextEncoding::Utf8;
        return text;
    }
    encoding = TTextEncoding::Latin1;
    return QString::fromLatin1(bytes);
}

bool IsReadOnlyFile(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0)
        return true;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    return ::access(native.constData(), W_OK) != 0;
}

bool WriteFileAtomically(const QString& path, QByteArrayView bytes) {
    if (QFileInfo::exists(path) && IsReadOnlyFile(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // An uncommitted QSaveFile discards its temporary file; the target stays as it was.
    return file.write(bytes.data(), bytes.size()) == bytes.size() && file.commit();
}
