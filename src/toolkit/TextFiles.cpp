#include "toolkit/TextFiles.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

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

QByteArray EncodeText(QStringView text, TTextEncoding& encoding) {
    if (encoding == TTextEncoding::Latin1) {
        const bool fitsLatin1 =
            std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
        if (fitsLatin1)
            return text.toLatin1();
        encoding = TTextEncoding::Utf8;
    }
    return text.toUtf8();
}

namespace {

bool IsLineBreak(char16_t unit) {
    return unit == u'\r' || unit == u'\n';
}

// Whether any of the four code units packed in `word` is below 0x0E: CR and LF are, and
// next to no character of a text line is, so only a word that passes this looks at its units.
bool MayHoldLineBreak(std::uint64_t word) {
    constexpr std::uint64_t lanes = 0x0001'0001'0001'0001;
    return ((word - lanes * 0x0E) & ~word & (lanes * 0x8000)) != 0;
}

// Where the first CR or LF at or after `from` stands in `units`, or `size` when none does;
// four units a time while none of them can be one.
qsizetype FindLineBreak(const char16_t* units, qsizetype from, qsizetype size) {
    qsizetype at = from;
    for (; at + 4 <= size; at += 4) {
        std::uint64_t word = 0;
        std::memcpy(&word, units + at, sizeof word);
        if (!MayHoldLineBreak(word))
            continue;
        for (qsizetype unit = at; unit < at + 4; ++unit) {
            if (IsLineBreak(units[unit]))
                return unit;
        }
    }
    while (at < size && !IsLineBreak(units[at]))
        ++at;
    return at;
}

} // namespace

void TTextLines::TIterator::Read(qsizetype offset) {
    const qsizetype end = FindLineBreak(m_text.utf16(), offset, m_text.size());
    qsizetype next = end;
    if (next < m_text.size() && m_text[next] == u'\r')
        ++next;
    if (next < m_text.size() && m_text[next] == u'\n')
        ++next;
    m_line = {m_text.sliced(offset, end - offset), m_text.sliced(end, next - end), offset};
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

namespace {

QString ReasonOf(int error) {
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

// Why the target cannot be replaced at all, checked before anything is written; empty when
// nothing stands in the way.
QString ObstacleTo(const QFileInfo& target) {
    if (target.isDir())
        return QStringLiteral("a folder has its name");
    if (target.exists() && IsReadOnlyFile(target.filePath()))
        return QStringLiteral("the file is read-only");
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("its folder does not exist");
    if (::access(QFile::encodeName(folder.filePath()).constData(), W_OK | X_OK) != 0)
        return QStringLiteral("the folder may not be written");
    return {};
}

// Writes every byte, resuming after short writes; the errno of the failing call, or 0.
int WriteAll(int fd, QByteArrayView bytes) {
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        left -= written;
    }
    return 0;
}

// Gives the new file the old one's mode, owner and group. The owner can only be kept by a
// privileged writer and the group only by a member of it; what cannot be kept is left as
// the writer's, as for any file the writer creates.
void KeepOwnership(int fd, const QString& path) {
    struct stat old {};
    if (::stat(QFile::encodeName(path).constData(), &old) != 0)
        return;
    const bool modeKept = ::fchmod(fd, old.st_mode & 07777) == 0;
    const bool ownerKept = ::fchown(fd, old.st_uid, old.st_gid) == 0;
    const bool groupKept = ownerKept || ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
    Q_UNUSED(modeKept);
    Q_UNUSED(groupKept);
}

bool IsLeftoverName(const QString& name, const QString& targetName) {
    if (name.size() != targetName.size() + 7 || !name.startsWith(targetName) ||
        name[targetName.size()] != u'.')
        return false;
    for (qsizetype i = targetName.size() + 1; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool alnum =
            (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (!alnum)
            return false;
    }
    return true;
}

// A write killed between naming its temporary file ("<name>.XXXXXX") and renaming it leaves
// that file behind. Only files older than a minute go, so a write that another copy of the
// program is finishing right now keeps its file. Names are compared by hand: a name filter
// would start the regular-expression engine.
void RemoveLeftovers(const QFileInfo& target) {
    const QDateTime cutoff = QDateTime::currentDateTimeUtc().addSecs(-60);
    QDirIterator entries(target.absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        if (IsLeftoverName(entry.fileName(), target.fileName()) && !entry.isSymLink() &&
            entry.lastModified().toUTC() < cutoff)
            QFile::remove(entry.filePath());
    }
}

} // namespace

TWriteResult WriteFileAtomically(const QString& path, QByteArrayView bytes) {
    const QFileInfo target(path);
    if (QString obstacle = ObstacleTo(target); !obstacle.isEmpty())
        return {obstacle};
    // Unbuffered, so every byte goes through WriteAll and no failure hides in a buffer that
    // only a later flush would report. An uncommitted QSaveFile discards its temporary file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {ReasonOf(errno)};
    const int fd = file.handle();
    if (target.exists())
        KeepOwnership(fd, path);
    if (const int error = WriteAll(fd, bytes); error != 0)
        return {ReasonOf(error)};
    if (::fsync(fd) != 0)
        return {ReasonOf(errno)};
    if (!file.commit())
        return {file.errorString().isEmpty() ? ReasonOf(errno) : file.errorString()};
    RemoveLeftovers(target);
    return {};
}
