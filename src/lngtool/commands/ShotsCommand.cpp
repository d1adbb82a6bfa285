/*
 * Turns the arguments of the shots command into a folder of PNG pictures and an index.html that
 * refers to them. The arguments are parsed first, then the stage, the language file and the folder
 * are checked in that order, so a failed check ends the run before any picture is taken. TakeShots
 * then hands back one set of pictures, which is written out and afterwards counted for the
 * summary. Failures while writing are reported one by one and gathered into the exit code instead
 * of stopping the run.
 */
#include "lngtool/commands/ShotsCommand.h"

#include "lngtool/commands/CommandSupport.h"
#include "lngtool/shots/ShotIndex.h"
#include "lngtool/shots/ShotSet.h"
#include "lngtool/shots/ShotStage.h"
#include "toolkit/files/TextFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QTextStream>

namespace {

struct TShotsOptions {
    QString File;
    QString Folder;
    QString Error; // what is wrong with the arguments, if anything
};

// A lone "-" counts as a file name, not as an option, and of several -o the last one wins. The two
// early returns leave File and Folder empty, so the caller has to look at Error before it uses
// either.
TShotsOptions ParseShotsOptions(const QStringList& arguments) {
    TShotsOptions options;
    QStringList files;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"-o" || argument == u"--output") {
            if (i + 1 == arguments.size())
                return {{}, {}, QStringLiteral("%1 needs a folder").arg(argument)};
            options.Folder = arguments[++i];
        } else if (argument.startsWith(u'-') && argument != u"-") {
            return {{}, {}, QStringLiteral("unknown option \"%1\"").arg(argument)};
        } else {
            files += argument;
        }
    }
    if (files.size() != 1)
        options.Error = QStringLiteral("shots takes exactly one language file");
    else if (options.Folder.isEmpty())
        options.Error = QStringLiteral("shots needs -o FOLDER for the pictures");
    options.File = files.value(0);
    return options;
}

// Returns no bytes when the encoder fails. WriteInto relies on that: it takes empty bytes for a
// failed encoding and doesn't touch the file on disk.
QByteArray PngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    return writer.write(picture) ? bytes : QByteArray();
}

// Writes one file of the folder; false after saying why not.
bool WriteInto(const TToolContext& context, const QString& folder, const QString& name,
               const QByteArray& bytes) {
    const QString path = QDir(folder).filePath(name);
    const TWriteResult result = bytes.isEmpty()
                                    ? TWriteResult{QStringLiteral("it could not be encoded")}
                                    : WriteFileAtomically(path, bytes);
    if (!result)
        context.Err << "kdlc-lng: cannot write " << QDir::toNativeSeparators(path) << ": "
                    << result.Reason << '\n';
    return static_cast<bool>(result);
}

bool WriteShots(const TToolContext& context, const QString& folder, const TShotSet& set,
                const QString& fileName) {
    bool written = true;
    // WriteInto stands left of && so that it still runs after an earlier failure; with `written`
    // first, one bad picture would keep the later ones from being written.
    for (const TShot& shot : set.Shots)
        written = WriteInto(context, folder, shot.Name + QStringLiteral(".png"),
                            PngBytes(shot.Picture)) &&
                  written;
    return WriteInto(context, folder, QStringLiteral("index.html"),
                     WriteShotIndex(set, fileName).toUtf8()) &&
           written;
}

void Summarise(const TToolContext& context, const QString& folder, const TShotSet& set) {
    // Both counts go by picture, so a text listed in two shots counts twice.
    qsizetype texts = 0;
    qsizetype clipped = 0;
    for (const TShot& shot : set.Shots) {
        texts += static_cast<qsizetype>(shot.Texts.size());
        for (const TShotText& text : shot.Texts)
            clipped += text.Clipped ? 1 : 0;
    }
    context.Out << "wrote " << QDir::toNativeSeparators(QDir(folder).filePath("index.html")) << ": "
                << set.Shots.size() << " pictures, " << texts << " texts shown, " << clipped
                << " clipped\n";
    for (const QString& missed : set.Missed)
        context.Err << "kdlc-lng: not pictured: " << missed << '\n';
}

} // namespace

int RunShots(const QStringList& arguments, const TToolContext& context) {
    const TShotsOptions options = ParseShotsOptions(arguments);
    if (!options.Error.isEmpty()) {
        context.Err << "kdlc-lng: " << options.Error << '\n'
                    << "usage: kdlc-lng shots FILE.lng -o FOLDER\n";
        return kBadUsage;
    }
    const TShotStage* stage = CurrentShotStage();
    if (stage == nullptr) {
        context.Err << "kdlc-lng: this build has no windows to picture\n";
        return kProblems;
    }
    const std::optional<TLanguageFileText> file = ReadLanguageFile(context, options.File);
    if (!file)
        return kBadUsage;
    const QString folder = PathOf(context, options.Folder);
    // mkpath also succeeds when the folder is there already, so a second run into the same folder
    // gets past this.
    if (!QDir().mkpath(folder)) {
        context.Err << "kdlc-lng: cannot make the folder " << options.Folder << '\n';
        return kProblems;
    }
    const TShotSet set = TakeShots(*stage, &*file);
    const bool written = WriteShots(context, folder, set, options.File);
    Summarise(context, folder, set);
    // A window that couldn't be pictured makes the exit code 1 even though the other pictures and
    // the page were written.
    return written && set.Missed.isEmpty() ? kDone : kProblems;
}
