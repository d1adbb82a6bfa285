/*
 * Turns the argument list into one outcome: either start options, or a text to print with an exit
 * code. Parsing comes first, then the requests that only print, then stray arguments, then the
 * values of the options, and the first step that finds a reason to stop returns at once. Start
 * options are therefore handed out only when every check has passed. Nothing is printed and the
 * process is not ended here; that is left to the caller.
 */
#include "app/CommandLine.h"

#include "toolkit/TApplication.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kProgram = QStringLiteral("kdlc");

// Takes a whole sentence with its closing period. The program name is filled into the second
// literal only, before the parts are joined, so a percent sign in a typed argument stays as it is.
TCommandLineOutcome UsageError(const QString& message) {
    return {.Start = std::nullopt,
            .Message = kProgram + QStringLiteral(": ") + message + u'\n' +
                       QStringLiteral("Try '%1 --help' for more information.\n").arg(kProgram),
            .IsError = true,
            .ExitCode = 2};
}

// The text is passed on unchanged, so the caller supplies the final line break.
TCommandLineOutcome Printed(const QString& text) {
    return {.Start = std::nullopt, .Message = text, .IsError = false, .ExitCode = 0};
}

// Gives back the spelling of the list, not the typed one: with "German" listed, "GERMAN" yields
// "German". The first match wins; an empty list yields nothing.
std::optional<QString> Listed(const QStringList& languages, const QString& name) {
    for (const QString& language : languages) {
        if (language.compare(name, Qt::CaseInsensitive) == 0)
            return language;
    }
    return std::nullopt;
}

// The file to preview, absolute, or why it cannot be previewed.
struct TPreviewFile {
    QString Path;
    QString Error;
};

// Exactly one of the two fields is filled, and the caller tells failure by a non-empty Error. Only
// the last dot splits the name: "a.b.lng" passes with the base name "a.b", while ".lng" alone has
// an empty base name and is refused.
TPreviewFile PreviewFile(const QString& name) {
    const QFileInfo file(name);
    // The language is named after the file, which the languages folder lists by its ".lng".
    if (file.suffix().compare(u"lng", Qt::CaseInsensitive) != 0 ||
        file.completeBaseName().isEmpty())
        return {{},
                QStringLiteral("cannot preview '%1': a language file is named <language>.lng.")
                    .arg(name)};
    // False for a folder as well as for a missing path, hence the second question. Both values go
    // into one arg call, so a "%2" within the file name is not replaced.
    if (!file.isFile())
        return {{},
                QStringLiteral("cannot preview '%1': %2.")
                    .arg(name, file.exists() ? QStringLiteral("it is no file")
                                             : QStringLiteral("there is no such file"))};
    // A relative name is resolved against the current folder at this moment, so a later change of
    // folder does not affect the preview.
    return {QDir::cleanPath(file.absoluteFilePath()), {}};
}

} // namespace

TCommandLineOutcome ReadCommandLine(const QStringList& arguments,
                                    const std::function<QStringList()>& languages) {
    QCommandLineParser parser;
    // Qt's own options are written with one dash ("-style Fusion"); so are ours then.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Works out a vehicle's fuel consumption from one tankful."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral("Start in <name> (a file <name>.lng of the language folder), this time "
                       "only; the language chosen on the Settings page stays."),
        QStringLiteral("name"));
    // Declared so that parsing accepts it and the help lists it; its value is not taken from the
    // parser.
    const QCommandLineOption style(
        QStringLiteral("style"),
        QStringLiteral("Draw the window in the Qt style <name> instead of Fusion."),
        QStringLiteral("name"));
    const QCommandLineOption preview(
        QStringLiteral("preview"),
        QStringLiteral("Show the program in the language of <file> (<language>.lng, in any "
                       "folder) and follow every change saved to it, with what kdlc-lng check "
                       "finds in it beside the window. Settings changed meanwhile are not kept."),
        QStringLiteral("file"));
    parser.addOption(language);
    parser.addOption(preview);
    parser.addOption(style);

    // parse, unlike process, neither prints nor exits, but reports an unknown option or a missing
    // value by returning false. Such an error wins even when --help is also given.
    if (!parser.parse(arguments))
        return UsageError(parser.errorText());
    // "--help-all" is offered with the help; its Qt options are the same the program ignores.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))
        return Printed(parser.helpText());
    if (parser.isSet(version))
        return Printed(kProgram + u' ' + QCoreApplication::applicationVersion() + u'\n');
    if (!parser.positionalArguments().isEmpty())
        return UsageError(
            QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().first()));

    TStartOptions start{
        .Style = TApplication::StyleFromArguments(arguments.mid(1)), .Language = {}, .Preview = {}};
    if (parser.isSet(preview)) {
        // Tested before the file is looked at, so the clash is reported even if the file is
        // missing.
        if (parser.isSet(language))
            return UsageError(QStringLiteral("--preview shows the language of its file; it does "
                                             "not go with --language."));
        const TPreviewFile file = PreviewFile(parser.value(preview));
        if (!file.Error.isEmpty())
            return UsageError(file.Error);
        start.Preview = file.Path;
    }
    if (parser.isSet(language)) {
        // Asked once, so the check and the error message rest on the same list.
        const QStringList available = languages();
        const std::optional<QString> listed = Listed(available, parser.value(language));
        if (!listed)
            return UsageError(QStringLiteral("no language '%1'; the language folder holds: %2.")
                                  .arg(parser.value(language),
                                       available.isEmpty() ? QStringLiteral("no language file")
                                                           : available.join(u", ")));
        start.Language = *listed;
    }
    return {.Start = start, .Message = {}, .IsError = false, .ExitCode = 0};
}
