/*
 * Dispatches the first argument to a command and turns the outcome into an exit code. Commands
 * that work on a language file read it through ReadLanguageFile, hand it to the checker, the
 * coverage measure or the updater, and print what comes back. Reports go to context.Out and
 * complaints to context.Err, so a template written to standard output is not mixed with messages.
 * The commands keep no state between calls: what they need comes in through the arguments and the
 * context.
 */
#include "lngtool/commands/ToolCommands.h"

#include "lngtool/LanguageFileText.h"
#include "lngtool/checks/CoverageStats.h"
#include "lngtool/checks/LanguageFileChecker.h"
#include "lngtool/commands/CommandSupport.h"
#include "lngtool/commands/DesktopEntryCommand.h"
#include "lngtool/commands/ExchangeCommands.h"
#include "lngtool/commands/ShotsCommand.h"
#include "lngtool/template/LanguageFileUpdater.h"
#include "lngtool/template/PseudoTranslation.h"
#include "lngtool/template/TemplateWriter.h"
#include "runtime/Exceptions.h"
#include "toolkit/files/QtText.h"
#include "toolkit/files/TextFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Printed to Out by help and to Err by Usage. The commands are matched by hand in RunLanguageTool,
// so a new one needs both a branch there and its lines here.
const char* const kUsage =
    "usage: kdlc-lng template [LANGUAGE]   write a complete language file (built-in texts)\n"
    "       kdlc-lng pseudo [LANGUAGE]     the same, pseudo-translated, to test the layout\n"
    "       kdlc-lng check FILE...         report what the program would get wrong\n"
    "       kdlc-lng stats FILE...         show which texts a file covers and misses\n"
    "       kdlc-lng update FILE [--force] [--remember-english]\n"
    "                                      add missing texts as commented lines (to a file\n"
    "                                      without a section the program translates only\n"
    "                                      with --force), mark translations whose English\n"
    "                                      changed; --remember-english: a translation that\n"
    "                                      remembers no English remembers the current one\n"
    "       kdlc-lng export FILE.lng [-o FILE.po] [--previous OLD.pot] [--force]\n"
    "                                      the file's texts for a PO editor\n"
    "       kdlc-lng export --template [-o FILE.pot] [--force]\n"
    "                                      every text to translate, as a PO template\n"
    "       kdlc-lng import FILE.po [-o FILE.lng] [--force]\n"
    "                                      a language file from a translated PO file\n"
    "       kdlc-lng import FILE.po --into FILE.lng\n"
    "                                      its translations merged into a language file\n"
    "       kdlc-lng desktop-entry BASE.desktop LANGUAGE-FOLDER [-o FILE.desktop] [--force]\n"
    "                                      the desktop entry with the texts of every\n"
    "                                      language file of the folder\n"
    "       kdlc-lng shots FILE.lng -o FOLDER\n"
    "                                      pictures of every window in the file's language,\n"
    "                                      and FOLDER/index.html with the texts each shows\n"
    "export and import speak XLIFF with --format xliff or a .xlf file name\n"
    "(--xliff-version 1.2 or 2.0; 1.2 unless told).\n"
    "With LANGUAGE, template and pseudo create LANGUAGE.lng in the current folder;\n"
    "without it they write to standard output.\n"
    "check exits with 0 when every file is clean, 1 when problems were found, 2 on bad usage.\n";

// Returns the exit code so that callers can write `return Usage(...)`. An empty error prints the
// usage text alone, which is what a call without any command gets.
int Usage(const TToolContext& context, const QString& error) {
    if (!error.isEmpty())
        context.Err << "kdlc-lng: " << error << '\n';
    context.Err << kUsage;
    return kBadUsage;
}

// A language name becomes a file name, so it may not name another folder or file.
bool IsPlainLanguageName(const QString& name) {
    // Refusing a leading "-" also catches a mistyped option: `template --force` ends in a usage
    // error instead of creating "--force.lng".
    return !name.isEmpty() && name != u"." && name != u".." && !name.startsWith(u'-') &&
           !name.contains(u'/') && !name.contains(QChar(u'\0'));
}

// Creates LANGUAGE.lng in the working folder and never replaces a file found there, since that may
// hold a translator's work. There is no option to override this; the user has to move the old file
// away first.
int WriteNewFile(const TToolContext& context, const QString& language, const QString& text) {
    const QString fileName = language + QStringLiteral(".lng");
    const QString path = PathOf(context, fileName);
    if (QFileInfo::exists(path)) {
        context.Err << "kdlc-lng: " << fileName << " exists already; it is left as it is\n";
        return kProblems;
    }
    if (const TWriteResult result = WriteFileAtomically(path, text.toUtf8()); !result) {
        context.Err << "kdlc-lng: cannot write " << fileName << ": " << result.Reason << '\n';
        return kProblems;
    }
    context.Out << "wrote " << fileName << '\n';
    return kDone;
}

// Shared by template and pseudo, which differ just in the heading and in the transform applied to
// the texts. The "%1" in the heading becomes the language: with "French" the template's heading
// starts "French language file for".
int WriteLanguageFile(const QStringList& args, const TToolContext& context, const QString& heading,
                      const TTextTransform& transform) {
    if (args.size() > 1)
        return Usage(context, QStringLiteral("too many arguments"));
    const QString language = args.value(0);
    // An argument that is given but empty is refused here. Without this test it would look the
    // same as no argument below, and the text would go to standard output.
    if (!args.isEmpty() && !IsPlainLanguageName(language))
        return Usage(context, QStringLiteral("\"%1\" is no language name").arg(language));
    // Without a language the heading still needs something in place of "%1", so it gets a
    // placeholder for the translator to fill in.
    const QString name = language.isEmpty() ? QStringLiteral("<language>") : language;
    const QString text = BuildLanguageFile(context.Forms, heading.arg(name), transform);
    if (language.isEmpty()) {
        context.Out << text;
        return kDone;
    }
    return WriteNewFile(context, language, text);
}

// Goes through all files even after a bad one, and the exit code reports the worst outcome. For a
// file with problems, then an unreadable one, then another with problems, `result` goes 1, 2 and
// stays 2.
int Check(const QStringList& files, const TToolContext& context) {
    if (files.isEmpty())
        return Usage(context, QStringLiteral("check needs at least one file"));
    int result = kDone;
    for (const QString& name : files) {
        const std::optional<TLanguageFileText> file = ReadLanguageFile(context, name);
        if (!file) {
            result = kBadUsage;
            continue;
        }
        const TProblems problems = CheckLanguageFile(*file, context.Forms);
        for (const TProblem& problem : problems)
            context.Out << FormatProblem(name, problem) << '\n';
        // Problems raise the result only from kDone, so that they don't lower the kBadUsage left
        // by an unreadable file.
        if (problems.empty())
            context.Out << name << ": no problems\n";
        else if (result == kDone)
            result = kProblems;
    }
    return result;
}

// Missing translations don't change the exit code; only an unreadable file does, and the files
// after it are still measured.
int Stats(const QStringList& files, const TToolContext& context) {
    if (files.isEmpty())
        return Usage(context, QStringLiteral("stats needs at least one file"));
    int result = kDone;
    for (const QString& name : files) {
        if (const std::optional<TLanguageFileText> file = ReadLanguageFile(context, name))
            context.Out << CoverageReport(name, MeasureCoverage(*file, context.Forms));
        else
            result = kBadUsage;
    }
    return result;
}

struct TUpdateOptions {
    QString File;
    bool Force = false;           // update a file that holds no section the program translates
    bool RememberEnglish = false; // every translation remembers the English (RememberedEnglish.h)
    QString Error;                // what is wrong with the arguments, if anything
};

// Options may stand before or after the file name, and a lone "-" counts as a name. An unknown
// option ends the parsing at once, so its message wins over a wrong number of files.
TUpdateOptions ParseUpdateOptions(const QStringList& arguments) {
    TUpdateOptions options;
    QStringList files;
    for (const QString& argument : arguments) {
        if (argument == u"--force")
            options.Force = true;
        else if (argument == u"--remember-english")
            options.RememberEnglish = true;
        else if (argument.startsWith(u'-') && argument != u"-")
            return {{}, false, false, QStringLiteral("unknown option \"%1\"").arg(argument)};
        else
            files += argument;
    }
    // With no file at all, value(0) below yields an empty string instead of failing; the Error set
    // here keeps the caller from using it.
    if (files.size() != 1)
        options.Error = QStringLiteral("update takes exactly one file");
    options.File = files.value(0);
    return options;
}

// Says why a file that holds no section the program translates is left alone.
void RefuseForeignFile(const QString& name, const TToolContext& context) {
    // The list is a copy of its own, so the brackets can be put around each name in place:
    // "TMainForm" is shown as "[TMainForm]", the way a section looks in a language file.
    QStringList sections = TranslatedSections(context.Forms);
    for (QString& section : sections)
        section = u'[' + section + u']';
    context.Err << "kdlc-lng: " << name << " holds no section the program translates ("
                << sections.join(QStringLiteral(", "))
                << "); it seems to be no language file and is left as it is (--force updates it "
                   "all the same)\n";
}

// Call this only when `update` holds a change: it replaces the file in any case. The counts are
// reported after the write has succeeded, so a failed write never claims that entries were added.
int WriteUpdate(const QString& name, const TLanguageFileText& file, const TUpdateResult& update,
                const TToolContext& context) {
    // The text is encoded as the file was when it was read, so an update doesn't switch a
    // translator's file to another encoding.
    const TWriteResult result =
        WriteFileAtomically(PathOf(context, name), EncodeForFile(update.Text, file.Encoding()));
    if (!result) {
        context.Err << "kdlc-lng: cannot write " << name << ": " << result.Reason
                    << "; it is left as it was\n";
        return kProblems;
    }
    if (update.Added > 0)
        context.Out << name << ": added " << update.Added
                    << (update.Added == 1 ? " commented entry\n" : " commented entries\n");
    if (update.Marked > 0)
        context.Out << name << ": marked " << update.Marked
                    << (update.Marked == 1 ? " translation" : " translations")
                    << " whose English changed (\"; en was:\" above it)\n";
    if (update.Remembered > 0)
        context.Out << name << ": noted the English of " << update.Remembered
                    << (update.Remembered == 1 ? " translation\n" : " translations\n");
    return kDone;
}

// The order matters here: the foreign file test comes before the update, and the write comes last,
// so each earlier return leaves the file on disk as it was. The exit code is 2 for bad arguments
// or an unreadable file and 1 for a refused, failed or unwritable update.
int Update(const QStringList& arguments, const TToolContext& context) {
    const TUpdateOptions options = ParseUpdateOptions(arguments);
    if (!options.Error.isEmpty())
        return Usage(context, options.Error);
    const QString& name = options.File;
    const std::optional<TLanguageFileText> file = ReadLanguageFile(context, name);
    if (!file)
        return kBadUsage;
    if (!options.Force && !HoldsTranslatedSection(*file, context.Forms)) {
        RefuseForeignFile(name, context);
        return kProblems;
    }
    TUpdateResult update;
    // The updater works on the text in memory, so when it throws an Exception nothing has been
    // written yet and giving up here is enough.
    try {
        update = UpdateLanguageFile(*file, context.Forms, options.RememberEnglish);
    } catch (const Exception& error) {
        context.Err << "kdlc-lng: " << ToQString(error.Message()) << '\n';
        return kProblems;
    }
    // Dead keys are listed before the test for changes, so the translator hears of them even when
    // there is nothing to write. They don't affect the exit code.
    for (const QString& unreached : update.Unreached)
        context.Out << name << ": " << unreached << " reaches nothing (kept)\n";
    // Without a change the write is skipped, which also keeps the file's modification time.
    // BuildCatalog takes the revision date of an export from that time.
    if (update.Added == 0 && update.Marked == 0 && update.Remembered == 0) {
        context.Out << name << ": nothing to add\n";
        return kDone;
    }
    return WriteUpdate(name, *file, update, context);
}

// The transform of the template command: the built-in texts go into the file unchanged, where
// pseudo passes PseudoTranslate instead.
QString Identity(const QString& text) {
    return text;
}

} // namespace

int RunLanguageTool(const QStringList& arguments, const TToolContext& context) {
    // value(0) gives an empty string for an empty list and mid(1) an empty list, so a call without
    // arguments matches no command and reaches the last return.
    const QString command = arguments.value(0);
    const QStringList rest = arguments.mid(1);
    if (command == u"template")
        return WriteLanguageFile(rest, context,
                                 QStringLiteral("%1 language file for KDL-Calculator.\n"
                                                "Translate the values; keep the keys."),
                                 Identity);
    if (command == u"pseudo")
        return WriteLanguageFile(rest, context,
                                 QStringLiteral("%1: a pseudo-translation of KDL-Calculator "
                                                "to test the layout."),
                                 PseudoTranslate);
    if (command == u"check")
        return Check(rest, context);
    if (command == u"stats")
        return Stats(rest, context);
    if (command == u"update")
        return Update(rest, context);
    if (command == u"export")
        return RunExport(rest, context);
    if (command == u"import")
        return RunImport(rest, context);
    if (command == u"desktop-entry")
        return RunDesktopEntry(rest, context);
    if (command == u"shots")
        return RunShots(rest, context);
    // Asking for help is no error: the text goes to Out with exit code 0, whereas the same text
    // after a mistake goes to Err with exit code 2.
    if (command == u"help" || command == u"--help" || command == u"-h") {
        context.Out << kUsage;
        return kDone;
    }
    // An empty command passes on an empty error, so the user sees the usage text without a
    // complaint about an unknown command "".
    return Usage(context, command.isEmpty()
                              ? QString()
                              : QStringLiteral("unknown command \"%1\"").arg(command));
}
