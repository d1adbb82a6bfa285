#include "toolkit/files/FileKind.h"
#include "toolkit/files/TextFiles.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool IsReadOnlyFile(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0)
        return true;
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

namespace {

// Where a write of `path` lands: the file at the end of its chain of symbolic links (up to
// 127 of them), so that a link stays a link and the file it names gets the new content. A
// chain that never ends (a loop) leaves `path` itself, which is then replaced.
QString FinalPathOf(const QString& path) {
    QFileInfo file(path);
    int depth = 128;
    while (--depth > 0 && file.isSymLink())
        file.setFile(file.symLinkTarget());
    return depth > 0 ? file.filePath() : path;
}

// Why the target cannot be replaced at all, checked before anything is opened for writing;
// empty when nothing stands in the way. `target` is where the write lands (FinalPathOf).
QString ObstacleTo(const QFileInfo& target) {
    struct stat info {};
    const bool exists = ::stat(QFile::encodeName(target.filePath()).constData(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode))
        return QStringLiteral("a folder has its name");
    if (exists && !S_ISREG(info.st_mode))
        return NotAFileReason(info.st_mode);
    if (exists && IsReadOnlyFile(target.filePath()))
        return QStringLiteral("the file is read-only");
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("its folder does not exist");
    if (::access(QFile::encodeName(folder.filePath()).constData(), W_OK | X_OK) != 0)
        return QStringLiteral("the folder may not be written");
    return {};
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

// A temporary file is named ".<target>.kdlc-tmp.<process id>.<8 letters or digits>": hidden,
// marked as this program's, and unlike any name a user gives a copy of the file
// ("kdlc.ini.backup", "fuel.csv.2025q1"), so removing leftovers can never remove those.
constexpr QStringView kTemporaryMark = u".kdlc-tmp.";
constexpr qsizetype kRandomLetters = 8;

QString TemporaryPrefix(const QString& targetName) {
    return u'.' + targetName + kTemporaryMark.toString();
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool IsLetterOrDigit(QChar c) {
    return IsDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

QString TemporaryName(const QString& targetName) {
    static constexpr char16_t kAlphabet[] =
        u"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString name = TemporaryPrefix(targetName) + QString::number(::getpid()) + u'.';
    for (qsizetype i = 0; i < kRandomLetters; ++i)
        name += QChar(kAlphabet[QRandomGenerator::global()->bounded(62)]);
    return name;
}

// Whether `name` is exactly a name TemporaryName gives for `targetName`. Compared by hand: a
// name filter would start the regular-expression engine.
bool IsTemporaryName(QStringView name, const QString& targetName) {
    const QString prefix = TemporaryPrefix(targetName);
    if (!name.startsWith(prefix))
        return false;
    const QStringView rest = name.sliced(prefix.size());
    const qsizetype dot = rest.indexOf(u'.');
    if (dot < 1 || rest.size() - dot - 1 != kRandomLetters)
        return false;
    const QStringView pid = rest.first(dot);
    const QStringView letters = rest.sliced(dot + 1);
    return std::all_of(pid.begin(), pid.end(), IsDigit) &&
           std::all_of(letters.begin(), letters.end(), IsLetterOrDigit);
}

// A file of a new name beside the target, removed again when it goes out of scope unless it
// has been renamed over the target. Functions that fail return the errno, else 0.
class TTemporaryFile {
public:
    TTemporaryFile() = default;
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;
    ~TTemporaryFile() {
        Close();
        if (!m_path.isEmpty())
            ::unlink(m_path.constData());
    }

    // O_EXCL: the file is new, never one that was there (nor where a link there points).
    int Create(const QFileInfo& target, mode_t mode) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString path = target.absolutePath() + u'/' + TemporaryName(target.fileName());
            const QByteArray native = QFile::encodeName(path);
            m_fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (m_fd >= 0) {
                m_path = native;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }
    int Descriptor() const { return m_fd; }
    int Close() {
        if (m_fd < 0)
            return 0;
        const int closed = ::close(m_fd);
        m_fd = -1;
        // After EINTR the descriptor is closed all the same, and the data were synced.
        return (closed == 0 || errno == EINTR) ? 0 : errno;
    }
    int RenameOver(const QString& target) {
        if (::rename(m_path.constData(), QFile::encodeName(target).constData()) != 0)
            return errno;
        m_path.clear();
        return 0;
    }

private:
    QByteArray m_path;
    int m_fd = -1;
};

// Makes the rename itself last through a power cut. A failure is not reported: the new
// content is in place by now, and a failed write would tell the caller it is not.
void SyncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    const bool synced = ::fsync(fd) == 0;
    Q_UNUSED(synced);
    ::close(fd);
}

// A write killed between creating its temporary file and renaming it leaves that file
// behind; it goes once it is older than a minute. A write in progress changes its file with
// every write call, so a minute without a change is far beyond any pause of a live write.
// The process id in the name is not consulted: ids come back (in a container every run may
// get the same one), and one from another machine sharing the folder means nothing here.
// Should a write stall that long all the same, its rename fails and it says so; the target
// is never harmed. Only files of exactly the temporary name, and no link, are touched.
void RemoveLeftovers(const QFileInfo& target) {
    const std::time_t cutoff = std::time(nullptr) - 60;
    QDirIterator entries(target.absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        if (!IsTemporaryName(entries.fileName(), target.fileName()))
            continue;
        const QByteArray native = QFile::encodeName(entries.filePath());
        struct stat info {};
        if (::lstat(native.constData(), &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_mtime < cutoff)
            ::unlink(native.constData());
    }
}

} // namespace

TWriteResult WriteFileAtomically(const QString& path, QByteArrayView bytes) {
    const QFileInfo target(FinalPathOf(path));
    if (QString obstacle = ObstacleTo(target); !obstacle.isEmpty())
        return {obstacle};
    // The new content of an existing file stays private until the file's mode is copied.
    const bool replacing = target.exists();
    TTemporaryFile temporary;
    if (const int error = temporary.Create(target, replacing ? 0600 : 0666); error != 0)
        return {WriteErrorReason(error)};
    if (replacing)
        KeepOwnership(temporary.Descriptor(), target.filePath());
    if (const int error = WriteAll(temporary.Descriptor(), bytes); error != 0)
        return {WriteErrorReason(error)};
    if (::fsync(temporary.Descriptor()) != 0)
        return {WriteErrorReason(errno)};
    if (const int error = temporary.Close(); error != 0)
        return {WriteErrorReason(error)};
    if (const int error = temporary.RenameOver(target.absoluteFilePath()); error != 0)
        return {WriteErrorReason(error)};
    SyncFolder(target.absolutePath());
    RemoveLeftovers(target);
    return {};
}
