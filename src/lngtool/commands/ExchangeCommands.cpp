/*
 * Turns language files into PO or XLIFF files and back, with a TTranslationCatalog in the middle
 * both ways. ParseOptions reads the arguments for both commands and checks option values;
 * RunExport and RunImport then check how many files were given, and Export and Import rely on that
 * when they take the first one. Export builds the catalog from the forms and writes it in one
 * format, while Import reads one and either creates a language file or merges into an existing
 * one. Failures are reported where they are found and passed up as exit codes.
 */
#include "lngtool/commands/ExchangeCommands.h"

#include "lngtool/checks/LanguageFileChecker.h"
#include "lngtool/commands/CommandSupport.h"
#include "lngtool/exchange/CatalogBuilder.h"
#include "lngtool/exchange/CatalogImport.h"
#include "lngtool/exchange/CatalogMerge.h"
#include "lngtool/exchange/PoReader.h"
#include "lngtool/exchange/PoWriter.h"
#include "lngtool/exchange/XliffReader.h"
#include "lngtool/exchange/XliffWriter.h"
#include "lngtool/template/LanguageFileUpdater.h"

#include <QFileInfo>
#include <QHash>
#include <QTextStream>

namespace {

struct TExchangeOptions {
    // The arguments that are neither options nor their values.
    QStringList Files;
    QString Output;
    QString Into;
    QString Previous;
    // "po" or "xliff"; empty leaves the choice to each file's extension.
    QString Format;
    // Matters only for writing; the XLIFF reader is not told a version.
    QString XliffVersion = QStringLiteral("1.2");
    bool Template = false;
    bool Force = false;
    QString Error;
};

// The option after which `arguments[i]` stands takes it as its value.
bool TakeValue(const QStringList& arguments, qsizetype& i, QString& value, QString& error) {
    if (i + 1 >= arguments.size()) {
        error = QStringLiteral("%1 needs a value").arg(arguments[i]);
        return false;
    }
    value = arguments[++i];
    return true;
}

TExchangeOptions ParseOptions(const QStringList& arguments) {
    TExchangeOptions options;
    // Stops at the first error, so that is the one reported.
    for (qsizetype i = 0; i < arguments.size() && options.Error.isEmpty(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"-o")
            TakeValue(arguments, i, options.Output, options.Error);
        else if (argument == u"--into")
            TakeValue(arguments, i, options.Into, options.Error);
        else if (argument == u"--previous")
            TakeValue(arguments, i, options.Previous, options.Error);
        else if (argument == u"--format")
            TakeValue(arguments, i, options.Format, options.Error);
        else if (argument == u"--xliff-version")
            TakeValue(arguments, i, options.XliffVersion, options.Error);
        else if (argument == u"--template")
            options.Template = true;
        else if (argument == u"--force")
            options.Force = true;
        else if (argument.startsWith(u'-') && argument != u"-")
            options.Error = QStringLiteral("unknown option \"%1\"").arg(argument);
        else
            options.Files += argument;
    }
    if (options.Error.isEmpty() && !options.Format.isEmpty() && options.Format != u"po" &&
        options.Format != u"xliff")
        options.Error = QStringLiteral("the format is po or xliff");
    // Checked whatever the format is, so a wrong version is refused even when PO is written.
    if (options.Error.isEmpty() && options.XliffVersion != u"1.2" && options.XliffVersion != u"2.0")
        options.Error = QStringLiteral("the XLIFF version is 1.2 or 2.0");
    return options;
}

// The format of an exchange file: as the option says, else by the file's extension.
bool IsXliff(const TExchangeOptions& options, const QString& fileName) {
    // The option applies to every exchange file of the command: with --format po, the file after
    // --previous is read as PO even if it is named old.xlf. Without the option, letter case in the
    // extension is ignored, and an empty name, as for an export to Out, means PO.
    if (!options.Format.isEmpty())
        return options.Format == u"xliff";
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == u"xlf" || suffix == u"xliff";
}

int BadUsage(const TToolContext& context, const QString& error) {
    context.Err << "kdlc-lng: " << error << "\n(kdlc-lng help shows the usage)\n";
    return kBadUsage;
}

// Marks fuzzy every translated unit whose English text differs from the one in `previous`,
// the template of the version the translation was made for, unless the language file
// remembers the English of the unit's translation, which says it better.
void MarkChangedSources(TTranslationCatalog& catalog, const TTranslationCatalog& previous) {
    // Units are matched by context and not by text, since the text is what may have changed.
    QHash<QString, QString> sources;
    for (const TTranslationUnit& unit : previous.Units)
        sources.insert(unit.Context, unit.Source);
    for (TTranslationUnit& unit : catalog.Units) {
        const auto old = sources.constFind(unit.Context);
        // A unit without a translation has nothing to recheck, and one whose context is not in
        // `previous` has no older text to compare. If the English was "Open" and is now "Open
        // file", the translated unit becomes fuzzy and keeps "Open" as its previous source.
        if (!unit.Translation.isEmpty() && !unit.SourceRemembered && old != sources.cend() &&
            *old != unit.Source) {
            unit.Fuzzy = true;
            unit.PreviousSource = *old;
        }
    }
}

// The catalog read from an exchange file, or nullopt after reporting why not and setting
// `failure` to the exit code: kBadUsage when the file cannot be read, kProblems when it is
// not a well-formed exchange file.
std::optional<TTranslationCatalog>
ReadExchangeFile(const TToolContext& context, const QString& fileName, bool xliff, int& failure) {
    const std::optional<QByteArray> bytes = ReadWholeFile(context, fileName);
    // Set ahead of each step that can fail, so it holds kProblems even after a successful read.
    // Callers must look at the returned optional first and use `failure` only when that is empty.
    failure = kBadUsage;
    if (!bytes)
        return std::nullopt;
    const TCatalogReadResult read = xliff ? ReadXliff(*bytes) : ReadPo(*bytes);
    failure = kProblems;
    if (read.Error) {
        context.Err << FormatProblem(fileName, *read.Error) << '\n';
        return std::nullopt;
    }
    return read.Catalog;
}

int Export(const TExchangeOptions& options, const TToolContext& context) {
    std::optional<TLanguageFileText> file;
    // With --template no file is read and `file` stays empty. Otherwise Files holds exactly one
    // name, which RunExport has checked.
    if (!options.Template && !(file = ReadLanguageFile(context, options.Files.front())))
        return kBadUsage;
    // The null pointer stands for "no language file", as for a template.
    TTranslationCatalog catalog = BuildCatalog(context.Forms, file ? &*file : nullptr);
    if (!options.Previous.isEmpty()) {
        int failure = kDone;
        const std::optional<TTranslationCatalog> previous = ReadExchangeFile(
            context, options.Previous, IsXliff(options, options.Previous), failure);
        if (!previous)
            return failure;
        // Must run before the catalog is written, since the fuzzy marks are set in the units
        // themselves.
        MarkChangedSources(catalog, *previous);
    }
    const QString text = IsXliff(options, options.Output)
                             ? WriteXliff(catalog, options.XliffVersion, options.Template)
                             : WritePo(catalog, options.Template);
    if (options.Output.isEmpty()) {
        context.Out << text;
        return kDone;
    }
    return WriteOutputFile(context, options.Output, text.toUtf8(), options.Force);
}

// Reports what an import found; true when there is no fault, so the result may be written.
bool Report(const TToolContext& context, const QString& source, const QString& output,
            const TImportResult& result) {
    // Notices go to Out and do not stop the import; a single error does. All of both are printed
    // first, so a translator sees every fault at once.
    for (const TProblem& notice : result.Notices)
        context.Out << FormatProblem(source, notice) << '\n';
    for (const TProblem& error : result.Errors)
        context.Err << FormatProblem(source, error) << '\n';
    if (!result.Errors.empty())
        context.Err << "kdlc-lng: " << output << " not written\n";
    return result.Errors.empty();
}

int WriteImported(const TToolContext& context, const QString& output, const QByteArray& bytes,
                  bool overwrite, const TImportResult& result) {
    const int written = WriteOutputFile(context, output, bytes, overwrite);
    // The counts are only given once the file is really written; after a failure WriteOutputFile
    // has already said why.
    if (written == kDone)
        context.Out << output << ": " << result.Translated << " translated, " << result.LeftOut
                    << " left out (untranslated or fuzzy; shown in English)\n";
    return written;
}

int Import(const TExchangeOptions& options, const TToolContext& context) {
    const QString& source = options.Files.front();
    // --into comes first, then -o, then a name made from the source. The last drops the folder and
    // only the final extension: "po/German.v2.po" gives "German.v2.lng" in the working folder.
    const QString output = !options.Into.isEmpty() ? options.Into
                           : !options.Output.isEmpty()
                               ? options.Output
                               : QFileInfo(source).completeBaseName() + QStringLiteral(".lng");
    int failure = kDone;
    const std::optional<TTranslationCatalog> catalog =
        ReadExchangeFile(context, source, IsXliff(options, source), failure);
    if (!catalog) {
        context.Err << "kdlc-lng: nothing written\n";
        return failure;
    }
    // Without --into a new file is made, in UTF-8. The base name of the output goes to
    // ImportCatalog, "German" for "German.lng", and a file that exists is only replaced with
    // --force.
    if (options.Into.isEmpty()) {
        const TImportResult result =
            ImportCatalog(*catalog, context.Forms, QFileInfo(output).completeBaseName());
        return Report(context, source, output, result)
                   ? WriteImported(context, output, result.Text.toUtf8(), options.Force, result)
                   : kProblems;
    }
    const std::optional<TLanguageFileText> file = ReadLanguageFile(context, output);
    if (!file)
        return kBadUsage;
    // The merged text goes back in the encoding the file was read with, so a merge does not change
    // it. Overwriting is always on here: the file was named in order to be replaced, and RunImport
    // refuses --force beside --into.
    const TImportResult result = MergeCatalog(*catalog, context.Forms, *file);
    return Report(context, source, output, result)
               ? WriteImported(context, output, EncodeForFile(result.Text, file->Encoding()), true,
                               result)
               : kProblems;
}

} // namespace

int RunExport(const QStringList& arguments, const TToolContext& context) {
    const TExchangeOptions options = ParseOptions(arguments);
    if (!options.Error.isEmpty())
        return BadUsage(context, options.Error);
    // A template is made from the forms alone and takes no file; any other export needs exactly
    // one, which Export then reads with front().
    if (options.Template ? !options.Files.isEmpty() : options.Files.size() != 1)
        return BadUsage(context, QStringLiteral("export takes one language file, or --template"));
    return Export(options, context);
}

int RunImport(const QStringList& arguments, const TToolContext& context) {
    const TExchangeOptions options = ParseOptions(arguments);
    if (!options.Error.isEmpty())
        return BadUsage(context, options.Error);
    // --into already names the output and implies replacing it, so -o would give a second target
    // and --force would add nothing.
    if (!options.Into.isEmpty() && (!options.Output.isEmpty() || options.Force))
        return BadUsage(context, QStringLiteral("--into merges into that file; -o and --force "
                                                "do not go with it"));
    // --template and --previous only have a meaning for export, so they are refused here. Exactly
    // one file must remain, as Import takes the first without looking.
    if (options.Files.size() != 1 || options.Template || !options.Previous.isEmpty())
        return BadUsage(context, QStringLiteral("import takes one PO or XLIFF file"));
    return Import(options, context);
}
