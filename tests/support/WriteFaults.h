#pragma once

// Real write failures for tests, without privileges where possible: a file-size limit makes
// writes past it fail with EFBIG, and a small tmpfs (where the test may mount one) fills up
// with ENOSPC. Both undo themselves when they go out of scope.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>

#include <sys/mount.h>
#include <sys/resource.h>

// While it lives, no file of this process may grow past `bytes`. The signal that such a write
// raises is ignored, so the write fails with EFBIG instead of ending the process.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~TFileSizeLimit() {
        if (m_active)
            setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

    bool Active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_active = false;
};

// A tmpfs of `bytes` mounted on a temporary folder, when this process may mount one.
class TSmallDisk {
public:
    explicit TSmallDisk(int kilobytes) {
        if (!m_dir.isValid())
            return;
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        m_mounted =
            mount("tmpfs", Path().toLocal8Bit().constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~TSmallDisk() {
        if (m_mounted)
            umount2(Path().toLocal8Bit().constData(), MNT_DETACH);
    }
    TSmallDisk(const TSmallDisk&) = delete;
    TSmallDisk& operator=(const TSmallDisk&) = delete;

    bool Mounted() const { return m_mounted; }
    QString Path() const { return m_dir.path(); }
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }

    // Fills the disk with one file until a write fails, so the next write that needs a
    // new block fails with ENOSPC.
    void Fill() const {
        std::FILE* filler = std::fopen(FilePath("filler").toLocal8Bit().constData(), "wb");
        if (!filler)
            return;
        const QByteArray block(4096, 'f');
        while (std::fwrite(block.constData(), 1, static_cast<size_t>(block.size()), filler) ==
                   static_cast<size_t>(block.size()) &&
               std::fflush(filler) == 0) {
        }
        std::fclose(filler);
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};
