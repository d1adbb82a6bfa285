/*
 * Turns a translated catalog back into a language file. A collector walks the program's texts, not
 * the catalog's units, and decides for each whether its unit gives a usable translation; errors
 * found on the way stop the import before any text is built. Otherwise the new file is written in
 * memory, with a record of the catalog line behind each of its lines, and put through the checker
 * of the check command. That record turns the checker's line numbers into lines of the file the
 * translator edited.
 */
#include "lngtool/exchange/CatalogImport.h"

#include "lngtool/DesktopEntryTexts.h"
#include "lngtool/FormSet.h"
#include "lngtool/LanguageFileText.h"
#include "lngtool/RememberedEnglish.h"
#include "lngtool/TranslatedTexts.h"
#include "lngtool/ValueEncoding.h"
#include "lngtool/checks/LanguageFileChecker.h"
#include "lngtool/checks/TranslationRules.h"
#include "toolkit/components/TypInfo.h"
#include "toolkit/controls/TForm.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

QString Quoted(const QString& text) {
    return u'"' + text + u'"';
}

// Decides for each text of the template what the catalog gives it.
class TTextCollector {
public:
    // Keeps references to both arguments, so they must outlive the collector.
    TTextCollector(const TTranslationCatalog& catalog, const TFormSet& forms)
        : m_catalog(catalog), m_forms(forms) {}

    // Meant to be called once, as it moves m_result out at the end.
    TImportedTexts Run();

private:
    void IndexUnits();
    void Add(TImportedText text, const QString& context, const QString& source, bool isLines);
    bool Usable(const TTranslationUnit& unit, const QString& source);
    void CheckUnknownContexts();

    const TTranslationCatalog& m_catalog;
    const TFormSet& m_forms;
    // The pointers lead into m_catalog.Units, which must not change while the collector works.
    QHash<QString, const TTranslationUnit*> m_units; // by context
    QSet<QString> m_known;                           // contexts of the template
    TImportedTexts m_result;
};

// Units are indexed before the first Add, which looks them up, and unknown contexts are sought
// after the last Add, when m_known is complete. The texts of a section are added one after
// another; NewLanguageFile counts on that to open each section once.
TImportedTexts TTextCollector::Run() {
    IndexUnits();
    for (int i = 0; i < m_forms.Count(); ++i) {
        TForm& form = m_forms.BuiltIn(i);
        if (!TFormSet::IsTranslated(form))
            continue;
        const QString section = ClassNameOf(&form);
        for (const TTemplateEntry& entry : FormEntries(&form))
            Add({section, entry.Key, {}, EncodedValue(entry), 0, &form, entry},
                section + kContextSeparator + entry.Key, SourceText(entry),
                entry.Kind == TEntryKind::Lines);
    }
    const QString desktop = DesktopEntrySection();
    for (const TDesktopEntryText& text : DesktopEntryTexts())
        Add({desktop, text.Key, {}, EncodeQuotedLiteral(text.Text), 0, nullptr, {}},
            desktop + kContextSeparator + text.Key, text.Text, false);
    const QString resources = ResourceStringsSection();
    for (const TResourceEntry& entry : ResourceEntries())
        Add({resources, entry.Key, {}, EncodeQuotedLiteral(entry.Text), 0, nullptr, {}},
            resources + kContextSeparator + QString::number(entry.Identifier), entry.Text, false);
    CheckUnknownContexts();
    return std::move(m_result);
}

void TTextCollector::IndexUnits() {
    for (const TTranslationUnit& unit : m_catalog.Units) {
        if (const TTranslationUnit* first = m_units.value(unit.Context)) {
            m_result.Errors.push_back({unit.Line, QStringLiteral("the context %1 repeats line "
                                                                 "%2; give each text once")
                                                      .arg(Quoted(unit.Context))
                                                      .arg(first->Line)});
            continue;
        }
        m_units.insert(unit.Context, &unit);
    }
}

// Adds an entry to the result in either case, so Translated and LeftOut together give the number
// of texts. A text left out keeps an empty Value, by which NewLanguageFile knows it.
void TTextCollector::Add(TImportedText text, const QString& context, const QString& source,
                         bool isLines) {
    m_known.insert(context);
    const TTranslationUnit* unit = m_units.value(context);
    text.UnitLine = unit ? unit->Line : 0;
    if (unit != nullptr && Usable(*unit, source)) {
        ++m_result.Translated;
        text.Value = isLines ? EncodeCommaList(SplitLines(unit->Translation))
                             : EncodeQuotedLiteral(unit->Translation);
    } else {
        ++m_result.LeftOut;
    }
    m_result.Texts.push_back(std::move(text));
}

bool TTextCollector::Usable(const TTranslationUnit& unit, const QString& source) {
    // Untranslated and fuzzy units are normal in unfinished work, so they are left out without a
    // message, and before the tests below can complain about them.
    if (unit.Translation.isEmpty() || unit.Fuzzy)
        return false;
    // Changed English gives a notice, not an error: this one translation is dropped and the import
    // goes on. A broken rule further down is an error and stops it.
    if (unit.Source != source) {
        m_result.Notices.push_back(
            {unit.Line, QStringLiteral("the English text of %1 is no longer %2 but %3, so its "
                                       "translation is left out (merge with the new template)")
                            .arg(Quoted(unit.Context), Quoted(unit.Source), Quoted(source))});
        return false;
    }
    const std::optional<QString> problem = TranslationProblem(source, unit.Translation);
    if (!problem)
        return true;
    m_result.Errors.push_back(
        {unit.TranslationLine > 0 ? unit.TranslationLine : unit.Line, *problem});
    return false;
}

void TTextCollector::CheckUnknownContexts() {
    for (const TTranslationUnit& unit : m_catalog.Units) {
        if (!m_known.contains(unit.Context))
            m_result.Errors.push_back(
                {unit.Line, QStringLiteral("the context %1 names no text of this program "
                                           "(a misspelt key, or a file of another version)")
                                .arg(Quoted(unit.Context))});
    }
    // The errors come from separate passes, so they are sorted by line here. The stable sort keeps
    // the order found for errors on one line: a repeated context is reported before an unknown
    // one.
    std::stable_sort(m_result.Errors.begin(), m_result.Errors.end(),
                     [](const TProblem& a, const TProblem& b) { return a.Line < b.Line; });
}

// The new language file of `texts`, and for each of its lines the exchange file's line.
struct TNewFile {
    QString Text;
    std::vector<int> UnitLines; // by line number - 1
};

TNewFile NewLanguageFile(const TImportedTexts& texts, const QString& languageName) {
    TNewFile file;
    const auto add = [&](const QString& line, int unitLine) {
        file.Text += line + u'\n';
        file.UnitLines.push_back(unitLine);
    };
    add(QStringLiteral("; %1 language file for KDL-Calculator, made by kdlc-lng import.")
            .arg(languageName),
        0);
    add(QStringLiteral("; A line starting with \";\" holds a text the translation leaves out "
                       "(untranslated or fuzzy): the program shows it in English."),
        0);
    add(QStringLiteral("; \"; en:\" above a translation remembers the English it was made from."),
        0);
    QString section;
    for (const TImportedText& text : texts.Texts) {
        if (text.Section != section) {
            if (!section.isEmpty())
                add(QString(), 0);
            section = text.Section;
            add(u'[' + section + u']', 0);
        }
        if (text.Value.isEmpty()) {
            add(u';' + text.Key + u'=' + text.EnglishValue, text.UnitLine);
        } else {
            add(EnglishLine(text.EnglishValue), text.UnitLine);
            add(text.Key + u'=' + text.Value, text.UnitLine);
        }
    }
    return file;
}

} // namespace

// The collected form texts point to the forms of `forms`, so the result must not be used after
// `forms` is gone.
TImportedTexts CollectImportedTexts(const TTranslationCatalog& catalog, const TFormSet& forms) {
    return TTextCollector(catalog, forms).Run();
}

// Parts the problems by kind, faults to Errors and the rest to Notices, each appended in the order
// it came.
void SortCheckedProblems(TProblems problems, TImportResult& result) {
    for (TProblem& problem : problems) {
        auto& list = problem.Kind == TProblemKind::Fault ? result.Errors : result.Notices;
        list.push_back(std::move(problem));
    }
}

TImportResult ImportCatalog(const TTranslationCatalog& catalog, const TFormSet& forms,
                            const QString& languageName) {
    TImportedTexts texts = CollectImportedTexts(catalog, forms);
    // Only the two message lists are moved out; texts.Texts stays intact for NewLanguageFile
    // below.
    TImportResult result{
        {}, std::move(texts.Errors), std::move(texts.Notices), texts.Translated, texts.LeftOut};
    if (!result.Errors.empty())
        return result;
    const TNewFile file = NewLanguageFile(texts, languageName);
    // Text is set before the check, so it is filled even when the check finds faults; callers must
    // look at Errors before they use it.
    result.Text = file.Text;
    TProblems problems = CheckLanguageFile(
        TLanguageFileText::FromBytes(QStringLiteral("import.lng"), file.Text.toUtf8()), forms);
    for (TProblem& problem : problems)
        problem.Line =
            problem.Line > 0 ? file.UnitLines[static_cast<std::size_t>(problem.Line - 1)] : 0;
    SortCheckedProblems(std::move(problems), result);
    return result;
}
