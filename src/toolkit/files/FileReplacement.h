#pragma once

#include "toolkit/files/TextFiles.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFileInfo>
#include <QString>

#include <sys/types.h>

// A replacement of the file at one path whose new content is written a piece at a time, so
// that a large file never has to be held whole: WriteFileAtomically (TextFiles.h) is this
// class written to once, and every promise made there holds here. The target is checked
// before anything is opened for writing; the content goes to a temporary file beside it;
// only Commit puts it in place, once synced. Until then, and whenever anything fails, the
// target stays exactly as it was, and a temporary file that is not put in place is removed.
class TFileReplacement {
public:
    // Checks the target and creates the temporary file; a failure shows in Reason.
    explicit TFileReplacement(const QString& path);
    ~TFileReplacement();
    TFileReplacement(const TFileReplacement&) = delete;
    TFileReplacement& operator=(const TFileReplacement&) = delete;

    // Appends `bytes` to the new content. False once anything has failed, and then nothing
    // more is written.
    bool Write(QByteArrayView bytes);
    // Syncs the new content and renames it over the target: the first failure, if any.
    TWriteResult Commit();
    // Why the replacement failed; empty while nothing has.
    const QString& Reason() const { return m_reason; }

private:
    void Fail(int error);
    int CreateTemporary(mode_t mode);
    int CloseTemporary();
    void Discard();

    QFileInfo m_target; // where the write lands: the end of a chain of symbolic links
    QString m_reason;
    QByteArray m_temporary; // the temporary file's native path, empty once renamed or removed
    int m_fd = -1;
};
