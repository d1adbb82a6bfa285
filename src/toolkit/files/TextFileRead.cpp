#include "toolkit/files/BoundedFileReader.h"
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

TBoundedFileReader::TBoundedFileReader(const QString& path, TReadLimit limit) : m_limit(limit) {
    const QByteArray native = QFile::encodeName(path);
    // Non-blocking, so that opening a FIFO without a writer returns at once; the descriptor is
    // then examined, never the path again, so what is checked is what is read.
    m_fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_fd < 0) {
        m_reason = OpenFailureReason(native, errno);
        return;
    }
    struct stat info {};
    if (::fstat(m_fd, &info) != 0)
        m_reason = QString::fromLocal8Bit(std::strerror(errno));
    else if (QString reason = NotAFileReason(info.st_mode); !reason.isEmpty())
        m_reason = reason;
    else if (info.st_size > limit.Bytes)
        m_reason = TooLarge();
    if (!m_reason.isEmpty()) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_size = info.st_size;
    // A regular file is read as any other, so that no read can end early for want of data.
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
}

TBoundedFileReader::~TBoundedFileReader() {
    if (m_fd >= 0)
        ::close(m_fd);
}

QString TBoundedFileReader::TooLarge() const {
    return TooLargeReason(m_limit);
}

bool TBoundedFileReader::Read(QByteArray& bytes, qsizetype most) {
    bytes.resize(0);
    if (!m_reason.isEmpty())
        return false;
    // One byte past the limit at most, which shows that the file has grown beyond it.
    const qint64 allowed = m_limit.Bytes + 1 - m_read;
    bytes.resize(qsizetype(std::min<qint64>(most, allowed)));
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t read =
            ::read(m_fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0) {
            m_reason = QString::fromLocal8Bit(std::strerror(errno));
            break;
        }
        if (read == 0)
            break;
        got += read;
    }
    m_read += got;
    if (m_read > m_limit.Bytes)
        m_reason = TooLarge();
    bytes.resize(m_reason.isEmpty() ? got : 0);
    return !bytes.isEmpty();
}

TReadResult ReadFileBounded(const QString& path, TReadLimit limit) {
    const TBoundedFileReader file(path, limit);
    if (!file.Reason().isEmpty())
        return {{}, file.Reason()};
    TReadResult result;
    if (const int error = ReadAtMost(file.Descriptor(), file.Size(), limit.Bytes + 1, result.Bytes))
        return {{}, QString::fromLocal8Bit(std::strerror(error))};
    if (result.Bytes.size() > limit.Bytes)
        return {{}, file.TooLarge()};
    return result;
}
