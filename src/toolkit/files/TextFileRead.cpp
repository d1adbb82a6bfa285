#include "toolkit/files/FileKind.h"
#include "toolkit/files/TextFiles.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString OpenFailureReason(const QByteArray& native, int error) {
    switch (error) {
    case ENOENT:
        return QStringLiteral("it does not exist");
    case EACCES:
    case EPERM:
        return QStringLiteral("this user may not read it (no permission)");
    case ENXIO: { // what a socket answers to being opened
        struct stat info {};
        if (::stat(native.constData(), &info) == 0 && !S_ISREG(info.st_mode))
            return NotAFileReason(info.st_mode);
        break;
    }
    default:
        break;
    }
    return QString::fromLocal8Bit(std::strerror(error));
}

QString SizeText(qint64 bytes) {
    constexpr qint64 kilobyte = 1024;
    constexpr qint64 megabyte = kilobyte * kilobyte;
    if (bytes % megabyte == 0)
        return QStringLiteral("%1 MB").arg(bytes / megabyte);
    if (bytes % kilobyte == 0)
        return QStringLiteral("%1 kB").arg(bytes / kilobyte);
    return QStringLiteral("%1 bytes").arg(bytes);
}

QString TooLargeReason(TReadLimit limit) {
    return QStringLiteral("it is larger than %1, more than any %2 file holds")
        .arg(SizeText(limit.Bytes), QString::fromLatin1(limit.Kind));
}

// A descriptor, closed when it goes out of scope.
class TDescriptor {
public:
    explicit TDescriptor(int fd) : m_fd(fd) {}
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    ~TDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int Fd() const { return m_fd; }

private:
    int m_fd;
};

// Reads to the end of the file, but no more than `most` bytes, into `bytes`; `expected` is
// the size the file had when it was opened, so a file that keeps it is read in one piece.
// The errno of a failing read, or 0.
int ReadAtMost(int fd, qint64 expected, qint64 most, QByteArray& bytes) {
    // One byte more than expected: reading it shows that the file has grown.
    bytes.resize(std::min(expected + 1, most));
    qint64 got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got >= most)
                break;
            bytes.resize(std::min(most, std::max<qint64>(2 * got, 4096)));
        }
        const ssize_t read =
            ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return errno;
        if (read == 0)
            break;
        got += read;
    }
    bytes.resize(got);
    return 0;
}

} // namespace

TReadResult ReadFileBounded(const QString& path, TReadLimit limit) {
    const QByteArray native = QFile::encodeName(path);
    // Non-blocking, so that opening a FIFO without a writer returns at once; the descriptor is
    // then examined, never the path again, so what is checked is what is read.
    const TDescriptor file(
        ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Fd() < 0)
        return {{}, OpenFailureReason(native, errno)};
    struct stat info {};
    if (::fstat(file.Fd(), &info) != 0)
        return {{}, QString::fromLocal8Bit(std::strerror(errno))};
    if (QString reason = NotAFileReason(info.st_mode); !reason.isEmpty())
        return {{}, reason};
    if (info.st_size > limit.Bytes)
        return {{}, TooLargeReason(limit)};
    // A regular file is read as any other, so that no read can end early for want of data.
    ::fcntl(file.Fd(), F_SETFL, ::fcntl(file.Fd(), F_GETFL) & ~O_NONBLOCK);
    TReadResult result;
    if (const int error = ReadAtMost(file.Fd(), info.st_size, limit.Bytes + 1, result.Bytes))
        return {{}, QString::fromLocal8Bit(std::strerror(error))};
    if (result.Bytes.size() > limit.Bytes)
        return {{}, TooLargeReason(limit)};
    return result;
}
