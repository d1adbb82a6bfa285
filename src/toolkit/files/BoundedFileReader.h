#pragma once

#include "toolkit/files/TextFiles.h"

#include <QByteArray>
#include <QString>

// A regular file read a piece at a time, with the checks of ReadFileBounded (TextFiles.h),
// which reads through it: opened without blocking and examined through its descriptor, no
// FIFO, device, folder or socket, nothing larger than the limit, and no more than one byte
// past the limit ever read, so that a file that grows meanwhile is refused too.
class TBoundedFileReader {
public:
    // Opens and examines the file; a refusal shows in Reason.
    TBoundedFileReader(const QString& path, TReadLimit limit);
    ~TBoundedFileReader();
    TBoundedFileReader(const TBoundedFileReader&) = delete;
    TBoundedFileReader& operator=(const TBoundedFileReader&) = delete;

    // The size the file had when it was opened.
    qint64 Size() const { return m_size; }
    // The next `most` bytes, fewer only at the end of the file, in place of what `bytes`
    // held. False, with `bytes` empty, at the end of the file or once anything has failed
    // (Reason then says why).
    bool Read(QByteArray& bytes, qsizetype most);
    // Why the file cannot be read; empty while it can.
    const QString& Reason() const { return m_reason; }

    // The descriptor, for reading the file whole in one piece; -1 after a refusal.
    int Descriptor() const { return m_fd; }
    // The refusal of a file that holds more than the limit.
    QString TooLarge() const;

private:
    int m_fd = -1;
    TReadLimit m_limit;
    qint64 m_size = 0;
    qint64 m_read = 0;
    QString m_reason;
};
