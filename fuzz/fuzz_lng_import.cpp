// "kdlc-lng import" on any exchange file, run as the command line runs it over the program's
// own forms, on the offscreen platform. The input is the exchange file (XLIFF when it starts
// with "<", else PO), and after a NUL, when it has one, the bytes of a language file to merge
// it into with --into. Checks:
//  - a refused import exits with 1, says why, and writes nothing: no new file, and the file
//    to merge into keeps its bytes; an exchange file the reader refuses is always refused;
//  - after an import, "export" of the new file gives for every text of the template the
//    translation of its unit as the program shows it (up to a NUL; a list of lines split at
//    its line breaks), when the unit is translated, not fuzzy and made from the program's
//    English text; else none;
//  - after a merge, every line of the file that is not an entry or a commented entry in a
//    section a merged translation belongs to is still there, in order, with its line end (a
//    last line without one may gain one); and when "check" found no problem in the file
//    before, "export" gives the same as after an import for the units merged, and for every
//    other text what the export of the file gave before. (A file's own problems may keep a
//    text from the window, such as a line that ends the form's translation; they stay the
//    translator's business.)
#include "lngtool/DesktopEntryTexts.h"
#include "lngtool/FormSet.h"
#include "lngtool/LanguageFileText.h"
#include "lngtool/RememberedEnglish.h"
#include "lngtool/TemplateEntries.h"
#include "lngtool/TranslatedTexts.h"
#include "lngtool/commands/ToolCommands.h"
#include "lngtool/exchange/PoReader.h"
#include "lngtool/exchange/XliffReader.h"
#include "toolkit/components/TypInfo.h"
#include "toolkit/controls/TForm.h"

#include "FuzzCatalog.h"
#include "FuzzTool.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

const QString kLanguageFile = QStringLiteral("French.lng");

const TFormSet* g_forms = nullptr;
QString g_folder;

// A text of the template, by its context.
struct TTemplateText {
    QString Section;
    QString Source;
    bool IsLines = false;
};
QHash<QString, TTemplateText> g_template;

void CollectTemplate() {
    for (int i = 0; i < g_forms->Count(); ++i) {
        TForm& form = g_forms->BuiltIn(i);
        if (!TFormSet::IsTranslated(form))
            continue;
        const QString section = ClassNameOf(&form);
        for (const TTemplateEntry& entry : FormEntries(&form))
            g_template.insert(section + u'|' + entry.Key,
                              {section, SourceText(entry), entry.Kind == TEntryKind::Lines});
    }
    const QString resources = ResourceStringsSection();
    for (const TResourceEntry& entry : ResourceEntries())
        g_template.insert(resources + u'|' + QString::number(entry.Identifier),
                          {resources, entry.Text, false});
    const QString desktop = DesktopEntrySection();
    for (const TDesktopEntryText& text : DesktopEntryTexts())
        g_template.insert(desktop + u'|' + text.Key, {desktop, text.Text, false});
}

struct ToolRun {
    int Code = 0;
    QString Out;
    QString Err;
};

ToolRun RunTool(const QStringList& arguments) {
    ToolRun run;
    QTextStream out(&run.Out);
    QTextStream err(&run.Err);
    run.Code = RunLanguageTool(arguments, {*g_forms, g_folder, out, err});
    out.flush();
    err.flush();
    return run;
}

QString PathOf(const QString& name) {
    return QDir(g_folder).filePath(name);
}

void WriteFile(const QString& name, QByteArrayView bytes) {
    QFile file(PathOf(name));
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes.data(), bytes.size()) == bytes.size());
}

QByteArray ReadFile(const QString& name) {
    QFile file(PathOf(name));
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The translations "export" gives for the language file, by context.
QHash<QString, QString> ExportedTexts() {
    const ToolRun run = RunTool({QStringLiteral("export"), kLanguageFile});
    FUZZ_CHECK(run.Code == 0);
    const TCatalogReadResult read = ReadPo(run.Out.toUtf8());
    FUZZ_CHECK(!read.Error);
    QHash<QString, QString> texts;
    for (const TTranslationUnit& unit : read.Catalog.Units) {
        FUZZ_CHECK(g_template.contains(unit.Context));
        texts.insert(unit.Context, unit.Translation);
    }
    FUZZ_CHECK(texts.size() == g_template.size());
    return texts;
}

QString BeforeNul(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.first(nul);
}

// What the window shows of a translation written into a language file.
QString Shown(const QString& translation, bool isLines) {
    if (!isLines)
        return BeforeNul(translation);
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = translation.split(lineBreak);
    for (QString& line : lines)
        line = BeforeNul(line);
    return lines.join(u'\n');
}

// The translations an import takes from the catalog, by context, as the window shows them.
QHash<QString, QString> TakenTexts(const TTranslationCatalog& catalog) {
    QHash<QString, QString> taken;
    for (const TTranslationUnit& unit : catalog.Units) {
        const auto text = g_template.constFind(unit.Context);
        if (text != g_template.cend() && !unit.Translation.isEmpty() && !unit.Fuzzy &&
            unit.Source == text->Source && !taken.contains(unit.Context))
            taken.insert(unit.Context, Shown(unit.Translation, text->IsLines));
    }
    return taken;
}

void CheckExport(const QHash<QString, QString>& taken, const QHash<QString, QString>& before) {
    const QHash<QString, QString> after = ExportedTexts();
    for (auto text = after.cbegin(); text != after.cend(); ++text) {
        const QString expected = taken.value(text.key(), before.value(text.key()));
        if (*text != expected)
            std::fprintf(stderr, "%s: exported \"%s\", expected \"%s\"\n", qPrintable(text.key()),
                         Escaped(*text).constData(), Escaped(expected).constData());
        FUZZ_CHECK(*text == expected);
    }
}

std::optional<TTranslationCatalog> ReadCatalog(QByteArrayView bytes, bool xliff) {
    const TCatalogReadResult read = xliff ? ReadXliff(bytes) : ReadPo(bytes);
    return read.Error ? std::nullopt : std::optional<TTranslationCatalog>(read.Catalog);
}

// A line the merge may replace: an entry, a commented entry or a remembered English text of a
// section that a merged translation belongs to.
bool MayBeReplaced(const TFileLine& line, const QSet<int>& sections) {
    const bool entryLike = line.Kind == TLineKind::Entry ||
                           (line.Kind == TLineKind::Comment && line.Text.contains(u'=')) ||
                           RememberedLineKind(line.Text) != TRememberedLine::None;
    return entryLike && sections.contains(line.Section);
}

void CheckLinesKept(const QByteArray& before, const QByteArray& after,
                    const QHash<QString, QString>& taken) {
    const TLanguageFileText old = TLanguageFileText::FromBytes(kLanguageFile, before);
    const TLanguageFileText merged = TLanguageFileText::FromBytes(kLanguageFile, after);
    QSet<int> sections;
    for (auto text = taken.cbegin(); text != taken.cend(); ++text)
        sections.insert(old.FindSection(g_template.value(text.key()).Section));
    sections.remove(-1);
    std::size_t next = 0; // the next merged line to look at
    for (const TFileLine& line : old.Lines()) {
        if (MayBeReplaced(line, sections))
            continue;
        const auto& lines = merged.Lines();
        while (next < lines.size() &&
               !(lines[next].Text == line.Text &&
                 (lines[next].LineBreak == line.LineBreak || line.LineBreak.isEmpty())))
            ++next;
        if (next == lines.size())
            std::fprintf(stderr, "line %d \"%s\" is gone\n", line.Number,
                         Escaped(line.Text).constData());
        FUZZ_CHECK(next < lines.size());
        ++next;
    }
}

void CheckImport(QByteArrayView exchange, bool xliff) {
    const QString source = xliff ? QStringLiteral("in.xlf") : QStringLiteral("in.po");
    WriteFile(source, exchange);
    const ToolRun run =
        RunTool({QStringLiteral("import"), source, QStringLiteral("-o"), kLanguageFile});
    const std::optional<TTranslationCatalog> catalog = ReadCatalog(exchange, xliff);
    if (run.Code != 0 || !catalog) {
        FUZZ_CHECK(run.Code == 1);
        FUZZ_CHECK(!run.Err.isEmpty());
        FUZZ_CHECK(!QFile::exists(PathOf(kLanguageFile)));
        return;
    }
    CheckExport(TakenTexts(*catalog), {});
}

void CheckMerge(QByteArrayView exchange, bool xliff, QByteArrayView file) {
    const QString source = xliff ? QStringLiteral("in.xlf") : QStringLiteral("in.po");
    WriteFile(source, exchange);
    WriteFile(kLanguageFile, file);
    const bool clean = RunTool({QStringLiteral("check"), kLanguageFile}).Code == 0;
    const QHash<QString, QString> before = clean ? ExportedTexts() : QHash<QString, QString>();
    const ToolRun run =
        RunTool({QStringLiteral("import"), source, QStringLiteral("--into"), kLanguageFile});
    const QByteArray merged = ReadFile(kLanguageFile);
    const std::optional<TTranslationCatalog> catalog = ReadCatalog(exchange, xliff);
    if (run.Code != 0 || !catalog) {
        FUZZ_CHECK(run.Code == 1);
        FUZZ_CHECK(!run.Err.isEmpty());
        FUZZ_CHECK(merged == file);
        return;
    }
    const QHash<QString, QString> taken = TakenTexts(*catalog);
    CheckLinesKept(file.toByteArray(), merged, taken);
    if (clean)
        CheckExport(taken, before);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    const TFuzzedTool tool = StartFuzzedTool(argv);
    g_forms = tool.Forms;
    g_folder = tool.Folder;
    CollectTemplate();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    QFile::remove(PathOf(kLanguageFile));
    const qsizetype nul = bytes.indexOf('\0');
    const QByteArrayView exchange = nul < 0 ? bytes : bytes.first(nul);
    const bool xliff = exchange.startsWith('<');
    if (nul < 0)
        CheckImport(exchange, xliff);
    else
        CheckMerge(exchange, xliff, bytes.sliced(nul + 1));
    return 0;
}
