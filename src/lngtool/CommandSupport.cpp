/*
 * Gives the commands one way to resolve file names, read input and write output. Names are
 * resolved against the context's working folder, while messages show them as the user typed them.
 * The read functions ask UnreadableReason first, then still handle a failure of the reading
 * itself. Failures go to Err and come back as nullopt or kProblems, so a caller need not print
 * them again.
 */
#include "lngtool/CommandSupport.h"

#include "runtime/Exceptions.h"
#include "toolkit/QtText.h"
#include "toolkit/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// An absolute name comes back unchanged; a relative one is taken from WorkingFolder, not from the
// process's current folder.
QString PathOf(const TToolContext& context, const QString& fileName) {
    return QDir(context.WorkingFolder).absoluteFilePath(fileName);
}

// Existence is tested first, because a missing file is not readable either and would be reported
// as lacking permission.
QString UnreadableReason(const TToolContext& context, const QString& fileName) {
    const QFileInfo info(PathOf(context, fileName));
    if (!info.exists())
        return QStringLiteral("it does not exist");
    if (info.isDir())
        return QStringLiteral("it is a folder, not a file");
    if (!info.isReadable())
        return QStringLiteral("this user may not read it (no permission)");
    return {};
}

std::optional<TLanguageFileText> ReadLanguageFile(const TToolContext& context,
                                                  const QString& fileName) {
    if (const QString reason = UnreadableReason(context, fileName); !reason.isEmpty()) {
        context.Err << "kdlc-lng: cannot open " << fileName << ": " << reason << '\n';
        return std::nullopt;
    }
    // The file may still fail to read after the test above, so the exception is turned into the
    // same kind of message and result.
    try {
        return TLanguageFileText::Read(PathOf(context, fileName));
    } catch (const Exception& error) {
        context.Err << "kdlc-lng: " << ToQString(error.Message()) << '\n';
        return std::nullopt;
    }
}

std::optional<QByteArray> ReadWholeFile(const TToolContext& context, const QString& fileName) {
    QString reason = UnreadableReason(context, fileName);
    QFile file(PathOf(context, fileName));
    // Opening is tried only when no reason was found, so the plainer reason is not replaced by the
    // system's.
    if (reason.isEmpty() && !file.open(QIODevice::ReadOnly))
        reason = file.errorString();
    if (!reason.isEmpty()) {
        context.Err << "kdlc-lng: cannot open " << fileName << ": " << reason << '\n';
        return std::nullopt;
    }
    return file.readAll();
}

int WriteOutputFile(const TToolContext& context, const QString& fileName, const QByteArray& bytes,
                    bool overwrite) {
    const QString path = PathOf(context, fileName);
    // Tested before anything is written, so a refusal leaves the existing file untouched.
    if (!overwrite && QFileInfo::exists(path)) {
        context.Err << "kdlc-lng: " << fileName
                    << " exists already; it is left as it is (--force replaces it)\n";
        return kProblems;
    }
    if (const TWriteResult result = WriteFileAtomically(path, bytes); !result) {
        context.Err << "kdlc-lng: cannot write " << fileName << ": " << result.Reason << '\n';
        return kProblems;
    }
    context.Out << "wrote " << fileName << '\n';
    return kDone;
}
