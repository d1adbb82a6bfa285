/*
 * Builds one desktop entry out of a base entry and the language files of a folder. Write reads the
 * base, lets ReadFolder gather the texts, and hands both to WriteDesktopEntry. Reading goes on
 * after a faulty language file, with the worst outcome kept in TFolderTexts, so one run can report
 * faults in several files; only then does Write decide whether anything is put out.
 */
#include "lngtool/commands/DesktopEntryCommand.h"

#include "lngtool/DesktopEntryTexts.h"
#include "lngtool/LanguageFileText.h"
#include "lngtool/TranslatedTexts.h"
#include "lngtool/checks/DesktopEntryCheck.h"
#include "lngtool/checks/LanguageFileChecker.h"
#include "lngtool/commands/CommandSupport.h"
#include "lngtool/exchange/DesktopEntryWriter.h"
#include "lngtool/exchange/LanguageCodes.h"
#include "localisation/TbsCorePolyglot.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace {

struct TDesktopEntryOptions {
    QString Base;
    QString Folder;
    QString Output;
    bool Force = false;
    // Empty when the arguments can be used; the other fields count only then.
    QString Error;
};

TDesktopEntryOptions ParseOptions(const QStringList& arguments) {
    TDesktopEntryOptions options;
    QStringList files;
    // A lone "-" counts as a file name, not as an option. The argument after -o is taken whatever
    // it looks like, so "-o --force" names an output file "--force".
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Tested before the branch that steps to the value, which would otherwise read past the
        // end of the list.
        if (argument == u"-o" && i + 1 >= arguments.size())
            return {{}, {}, {}, false, QStringLiteral("-o needs a value")};
        if (argument == u"-o")
            options.Output = arguments[++i];
        else if (argument == u"--force")
            options.Force = true;
        else if (argument.startsWith(u'-') && argument != u"-")
            return {{}, {}, {}, false, QStringLiteral("unknown option \"%1\"").arg(argument)};
        else
            files += argument;
    }
    if (files.size() != 2)
        options.Error = QStringLiteral("desktop-entry takes a base entry and a language folder");
    // value() gives an empty string for an index the list does not have, so too few names do no
    // harm here; Error is set by then.
    options.Base = files.value(0);
    options.Folder = files.value(1);
    return options;
}

// The names of the language files in `folder`, as the program lists them: every entry whose
// name ends in ".lng" (letter case ignored), by language name.
QStringList LanguageFileNames(const QString& folder) {
    QStringList names;
    // Takes in folders, hidden entries and system entries too, so a folder named "German.lng" is
    // not passed over silently: it is listed, and reading it then reports why it cannot be used.
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QString name = entries.nextFileInfo().fileName();
        if (name.endsWith(QStringLiteral(".lng"), Qt::CaseInsensitive))
            names += name;
    }
    // Names that differ only in letter case are ordered by a second, exact comparison, so
    // "German.lng" comes before "german.lng" on each run, whatever order the folder lists them in.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

QHash<QString, QString> DesktopTexts(const TLanguageFileText& file) {
    QHash<QString, QString> texts;
    // asKeyValueRange() called on a temporary takes the container over into the range, so the
    // texts live until the loop ends.
    for (const auto& [key, text] : TranslatedDesktopEntryTexts(file).asKeyValueRange())
        texts.insert(key, text.Text);
    return texts;
}

// What the files of the folder give the desktop entry.
struct TFolderTexts {
    // By key, from the English file; empty when the folder has none.
    QHash<QString, QString> Untranslated;
    std::vector<TDesktopEntryLanguage> Languages; // by locale code
    // The exit codes rise with severity (0, 1, 2), so std::max keeps the worst one found so far.
    int Result = kDone;
};

// Reads one language file into `texts`; reports why it cannot be used.
void ReadLanguage(const TToolContext& context, const QString& fileName, TFolderTexts& texts) {
    const std::optional<TLanguageFileText> file = ReadLanguageFile(context, fileName);
    if (!file) {
        // The highest code, so it may overwrite whatever stands there. ReadLanguageFile has
        // already said why on Err.
        texts.Result = kBadUsage;
        return;
    }
    // A file without the section is no fault. One with faults is reported and its texts are still
    // collected below, which does not matter to the output because Result now keeps Write from
    // writing.
    if (const int section = file->FindSection(DesktopEntrySection()); section >= 0) {
        for (const TProblem& problem : CheckDesktopEntrySection(*file, section)) {
            context.Err << FormatProblem(fileName, problem) << '\n';
            texts.Result = std::max(texts.Result, kProblems);
        }
    }
    const QString language = TbsCorePolyglot::FileBaseName(fileName);
    if (language.compare(QStringLiteral("English"), Qt::CaseInsensitive) == 0) {
        texts.Untranslated = DesktopTexts(*file);
        return;
    }
    // An unknown language is only a warning: Result stays as it is, and the entry is written
    // without that language.
    const QString code = LanguageCodeOf(language).Code;
    if (code.isEmpty())
        context.Err << "kdlc-lng: warning: " << fileName << ": no locale code is known for "
                    << language << ", so its texts are left out of the desktop entry\n";
    else
        texts.Languages.push_back({code, DesktopTexts(*file)});
}

TFolderTexts ReadFolder(const TToolContext& context, const QString& folder) {
    TFolderTexts texts;
    const QString path = PathOf(context, folder);
    if (!QFileInfo(path).isDir()) {
        context.Err << "kdlc-lng: cannot open " << folder << ": it is no folder\n";
        texts.Result = kBadUsage;
        return texts;
    }
    // Files are listed by the resolved path but passed on under the folder name the user gave,
    // such as "lang/German.lng": messages then show that name, and ReadLanguageFile resolves it
    // against the working folder itself.
    for (const QString& name : LanguageFileNames(path))
        ReadLanguage(context, QDir(folder).filePath(name), texts);
    // Files come in by name, the writer gets them by code: nl, fr and de are handed on as de, fr,
    // nl.
    std::sort(texts.Languages.begin(), texts.Languages.end(),
              [](const auto& a, const auto& b) { return a.LocaleCode < b.LocaleCode; });
    return texts;
}

int Write(const TDesktopEntryOptions& options, const TToolContext& context) {
    const std::optional<QByteArray> base = ReadWholeFile(context, options.Base);
    if (!base)
        return kBadUsage;
    const TFolderTexts texts = ReadFolder(context, options.Folder);
    // Built even when a language file had faults, so that a fault in the base entry is reported in
    // the same run.
    const TDesktopEntryResult entry = WriteDesktopEntry(*base, texts.Untranslated, texts.Languages);
    if (entry.Error)
        context.Err << FormatProblem(options.Base, *entry.Error) << '\n';
    if (texts.Result != kDone || entry.Error) {
        context.Err << "kdlc-lng: no desktop entry written\n";
        // A fault in the base entry alone gives 1; a language file or folder that could not be
        // read gives 2, with or without such a fault.
        return std::max(texts.Result, kProblems);
    }
    if (options.Output.isEmpty()) {
        // Problems and warnings go to Err, so Out receives nothing but the entry and can be
        // redirected into a file.
        context.Out << entry.Text;
        return kDone;
    }
    return WriteOutputFile(context, options.Output, entry.Text.toUtf8(), options.Force);
}

} // namespace

int RunDesktopEntry(const QStringList& arguments, const TToolContext& context) {
    const TDesktopEntryOptions options = ParseOptions(arguments);
    if (!options.Error.isEmpty()) {
        context.Err << "kdlc-lng: " << options.Error << "\n(kdlc-lng help shows the usage)\n";
        return kBadUsage;
    }
    return Write(options, context);
}
