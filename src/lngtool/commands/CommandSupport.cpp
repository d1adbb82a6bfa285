/*
 * Gives the commands their file access: names are resolved against the working folder of the
 * context, reads are bounded, and a failure becomes a line on Err with an empty result or an exit
 * code. Both public readers go through ReadBoundedFile and differ in their limit; ReadLanguageFile
 * also parses the bytes.
 */
#include "lngtool/commands/CommandSupport.h"

#include "runtime/Exceptions.h"
#include "toolkit/files/FileLimits.h"
#include "toolkit/files/QtText.h"
#include "toolkit/files/TextFiles.h"

#include <QDir>
#include <QFileInfo>

QString PathOf(const TToolContext& context, const QString& fileName) {
    // An absolute name is kept as it is: with the working folder /work, "German.lng" gives
    // /work/German.lng, while /tmp/German.lng stays unchanged.
    return QDir(context.WorkingFolder).absoluteFilePath(fileName);
}

namespace {

// The whole file, or nullopt after saying on Err why it cannot be read.
std::optional<QByteArray> ReadBoundedFile(const TToolContext& context, const QString& fileName,
                                          TReadLimit limit) {
    TReadResult read = ReadFileBounded(PathOf(context, fileName), limit);
    if (!read) {
        context.Err << "kdlc-lng: cannot open " << fileName << ": " << read.Reason << '\n';
        return std::nullopt;
    }
    // A member is not moved implicitly on return, so without std::move the bytes would be copied
    // into the optional.
    return std::move(read.Bytes);
}

} // namespace

std::optional<TLanguageFileText> ReadLanguageFile(const TToolContext& context,
                                                  const QString& fileName) {
    const std::optional<QByteArray> bytes = ReadBoundedFile(context, fileName, kLanguageFileLimit);
    if (!bytes)
        return std::nullopt;
    try {
        // Bytes that were read can still fail to parse; catching the exception here lets callers
        // treat both failures alike, as nullopt.
        return TLanguageFileText::FromBytes(PathOf(context, fileName), *bytes);
    } catch (const Exception& error) {
        context.Err << "kdlc-lng: " << ToQString(error.Message()) << '\n';
        return std::nullopt;
    }
}

std::optional<QByteArray> ReadWholeFile(const TToolContext& context, const QString& fileName) {
    return ReadBoundedFile(context, fileName, kExchangeFileLimit);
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
