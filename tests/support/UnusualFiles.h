#pragma once

// Files for the tests of what the program's readers and writers refuse or leave alone: things
// that are no regular file (made in a test's temporary folder, never in /dev), sparse files
// of any size, and the copies a user keeps beside a file.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

inline bool MakeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A character device with the numbers of /dev/null; false where this process may not make one.
inline bool MakeCharDevice(const QString& path) {
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

// A UNIX socket's file, bound at `path`; the file stays when the socket is closed.
inline bool MakeSocketFile(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    if (static_cast<size_t>(native.size()) >= sizeof address.sun_path)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// A file of `bytes` bytes that holds no data blocks, so that a file past any limit costs the
// test nothing to write.
inline bool MakeSparseFile(const QString& path, qint64 bytes) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool sized = ::ftruncate(fd, bytes) == 0;
    return ::close(fd) == 0 && sized;
}

// Runs `use`, which opens the FIFO at `fifo` that nothing else has open. Should it block,
// waiting for the other end or for data, the other end comes after `seconds` and goes again
// at once, so that `use` ends and the test fails instead of hanging. True when `use`
// returned before that.
template <class Use> bool ReturnsAlone(const QString& fifo, Use use, int seconds = 10) {
    std::atomic<bool> finished = false;
    std::atomic<bool> late = false;
    std::thread watchdog([&] {
        const QByteArray native = QFile::encodeName(fifo);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!finished) {
            if (std::chrono::steady_clock::now() >= deadline) {
                late = true;
                // Neither open blocks; each wakes one that waits for this end.
                for (const int mode : {O_WRONLY, O_RDONLY}) {
                    const int fd = ::open(native.constData(), mode | O_NONBLOCK);
                    if (fd >= 0)
                        ::close(fd);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    use();
    finished = true;
    watchdog.join();
    return !late;
}

// Names a user gives copies kept beside the file `target` names ("kdlc.ini.backup",
// "kdlc.ini.2025q1"), which no write of the program may touch.
inline QStringList UserCopyNames(const QString& target) {
    QStringList names;
    for (const char* suffix : {".backup", ".2025q1", ".abcdef", ".Ab12Cd", ".tmp"})
        names += target + QString::fromLatin1(suffix);
    return names;
}

// Places the copies of UserCopyNames beside the file at `path`, dated an hour ago: old enough
// for any rule that clears what an interrupted write left behind.
inline void PlaceUserCopies(const QString& path) {
    const QFileInfo target(path);
    for (const QString& name : UserCopyNames(target.fileName())) {
        QFile copy(target.absoluteDir().filePath(name));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly)) << name.toStdString();
        copy.write("a copy of the user's\n");
        ASSERT_TRUE(copy.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
    }
}
