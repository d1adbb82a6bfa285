#include "toolkit/files/FileReplacement.h"

#include "toolkit/files/FileKind.h"

#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

TFileReplacement::TFileReplacement(const QString& path) : m_target(FinalPathOf(path)) {
    if (QString obstacle = ObstacleTo(m_target); !obstacle.isEmpty()) {
        m_reason = obstacle;
        return;
    }
    // The new content of an existing file stays private until the file's mode is copied.
    const bool replacing = m_target.exists();
    if (const int error = CreateTemporary(replacing ? 0600 : 0666); error != 0) {
        Fail(error);
        return;
    }
    if (replacing)
        KeepOwnership(m_fd, m_target.filePath());
}

TFileReplacement::~TFileReplacement() {
    Discard();
}

bool TFileReplacement::Write(QByteArrayView bytes) {
    if (!m_reason.isEmpty())
        return false;
    if (const int error = WriteAll(m_fd, bytes); error != 0)
        Fail(error);
    return m_reason.isEmpty();
}

// Every step is checked, because a full disk may only show at the flush.
TWriteResult TFileReplacement::Commit() {
    if (!m_reason.isEmpty())
        return {m_reason};
    if (::fsync(m_fd) != 0) {
        Fail(errno);
        return {m_reason};
    }
    if (const int error = CloseTemporary(); error != 0) {
        Fail(error);
        return {m_reason};
    }
    const QByteArray target = QFile::encodeName(m_target.absoluteFilePath());
    if (::rename(m_temporary.constData(), target.constData()) != 0) {
        Fail(errno);
        return {m_reason};
    }
    m_temporary.clear();
    SyncFolder(m_target.absolutePath());
    RemoveLeftovers(m_target);
    return {};
}

void TFileReplacement::Fail(int error) {
    m_reason = WriteErrorReason(error);
    Discard();
}

// O_EXCL: the file is new, never one that was there (nor where a link there points).
int TFileReplacement::CreateTemporary(mode_t mode) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = m_target.absolutePath() + u'/' + TemporaryName(m_target.fileName());
        const QByteArray native = QFile::encodeName(path);
        m_fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (m_fd >= 0) {
            m_temporary = native;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

int TFileReplacement::CloseTemporary() {
    if (m_fd < 0)
        return 0;
    const int closed = ::close(m_fd);
    m_fd = -1;
    // After EINTR the descriptor is closed all the same, and the data were synced.
    return (closed == 0 || errno == EINTR) ? 0 : errno;
}

void TFileReplacement::Discard() {
    const int closed = CloseTemporary();
    Q_UNUSED(closed);
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
}
