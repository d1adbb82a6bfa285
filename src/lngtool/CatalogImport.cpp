/*
 * Walks the program's own texts, form by form and then the resource strings, and looks up each
 * one's unit by context, so the order of the output does not depend on the catalog. IndexUnits
 * must come first; AddSection and AddEntry then build the text through AddLine, which records the
 * catalog line behind each output line. The closing checks need what that pass leaves behind: the
 * set of known contexts and the finished text. Faults are collected in m_result and do not stop
 * the pass, so one run reports as many as it can.
 */
#include "lngtool/CatalogImport.h"

#include "lngtool/FormSet.h"
#include "lngtool/LanguageFileChecker.h"
#include "lngtool/LanguageFileText.h"
#include "lngtool/Placeholders.h"
#include "lngtool/TemplateEntries.h"
#include "lngtool/TranslatedTexts.h"
#include "lngtool/ValueEncoding.h"
#include "toolkit/TForm.h"
#include "toolkit/TypInfo.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>

namespace {

QString Quoted(const QString& text) {
    return u'"' + text + u'"';
}

// Good for one Run: the counters and the text accumulate, and Run moves the result out at its end.
// It keeps references to the catalog and the forms and pointers to the catalog's units, so both
// must outlive it and stay unchanged.
class TImporter {
public:
    TImporter(const TTranslationCatalog& catalog, const TFormSet& forms)
        : m_catalog(catalog), m_forms(forms) {}

    TImportResult Run(const QString& languageName);

private:
    void IndexUnits();
    void AddSection(const QString& section);
    void AddEntry(const QString& context, const QString& key, const QString& source,
                  const QString& encodedSource, bool isLines);
    bool Usable(const TTranslationUnit& unit, const QString& source);
    void AddLine(const QString& text, int unitLine);
    void CheckUnknownContexts();
    void CheckResult();

    const TTranslationCatalog& m_catalog;
    const TFormSet& m_forms;
    QHash<QString, const TTranslationUnit*> m_units; // by context
    QSet<QString> m_known;                           // contexts of the template
    // A unit line of 0 means that no unit stands behind the line, as for headers, blank lines and
    // entries the catalog lacks.
    std::map<int, int> m_unitLineOf;                 // language-file line -> unit line
    int m_lines = 0;
    TImportResult m_result;
};

TImportResult TImporter::Run(const QString& languageName) {
    IndexUnits();
    AddLine(QStringLiteral("; %1 language file for KDL-Calculator, made by kdlc-lng import.")
                .arg(languageName),
            0);
    AddLine(QStringLiteral("; A line starting with \";\" holds a text the translation leaves "
                           "out (untranslated or fuzzy): the program shows it in English."),
            0);
    for (int i = 0; i < m_forms.Count(); ++i) {
        TForm& form = m_forms.BuiltIn(i);
        // A skipped form adds nothing to m_known, so a unit that names one of its texts is later
        // reported as an unknown context.
        if (!TFormSet::IsTranslated(form))
            continue;
        const QString section = ClassNameOf(&form);
        AddSection(section);
        for (const TTemplateEntry& entry : FormEntries(&form))
            AddEntry(section + kContextSeparator + entry.Key, entry.Key, SourceText(entry),
                     EncodedValue(entry), entry.Kind == TEntryKind::Lines);
    }
    AddSection(ResourceStringsSection());
    for (const TResourceEntry& entry : ResourceEntries()) {
        // The context is built from the identifier's number, while the line in the language file
        // is written with entry.Key.
        const QString number = QString::number(entry.Identifier);
        AddEntry(ResourceStringsSection() + kContextSeparator + number, entry.Key, entry.Text,
                 EncodeQuotedLiteral(entry.Text), false);
    }
    CheckUnknownContexts();
    // The finished text is checked only when the catalog gave no error. Problems that CheckResult
    // adds therefore follow in the checker's order and are not sorted by line.
    if (m_result.Errors.empty())
        CheckResult();
    return std::move(m_result);
}

void TImporter::IndexUnits() {
    for (const TTranslationUnit& unit : m_catalog.Units) {
        // The first unit of a context stays in the index and supplies the text; a later one yields
        // just the error, at its own line.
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

void TImporter::AddSection(const QString& section) {
    if (m_lines > 2)
        AddLine(QString(), 0);
    AddLine(u'[' + section + u']', 0);
}

void TImporter::AddEntry(const QString& context, const QString& key, const QString& source,
                         const QString& encodedSource, bool isLines) {
    // Marked before the unit is judged, so a fuzzy or outdated unit still counts as a context the
    // program knows.
    m_known.insert(context);
    const TTranslationUnit* unit = m_units.value(context);
    if (unit == nullptr || !Usable(*unit, source)) {
        ++m_result.LeftOut;
        AddLine(u';' + key + u'=' + encodedSource, unit ? unit->Line : 0);
        return;
    }
    ++m_result.Translated;
    // A text of several lines is split and written as a comma list, one item per line; any other
    // text becomes a single quoted literal.
    const QString value = isLines ? EncodeCommaList(SplitLines(unit->Translation))
                                  : EncodeQuotedLiteral(unit->Translation);
    AddLine(key + u'=' + value, unit->Line);
}

// Decides whether a unit's translation may go into the file. The order matters: an empty or fuzzy
// unit is dropped silently, before its source or placeholders can cause a message.
bool TImporter::Usable(const TTranslationUnit& unit, const QString& source) {
    if (unit.Translation.isEmpty() || unit.Fuzzy)
        return false;
    if (unit.Source != source) {
        // The three texts go into one arg call, which replaces all markers in a single pass; a
        // "%2" inside a quoted text is then left as it is.
        m_result.Notices.push_back(
            {unit.Line, QStringLiteral("the English text of %1 is no longer %2 but %3, so its "
                                       "translation is left out (merge with the new template)")
                            .arg(Quoted(unit.Context), Quoted(unit.Source), Quoted(source))});
        return false;
    }
    const QStringList expected = PlaceholdersOf(source);
    const QStringList found = PlaceholdersOf(unit.Translation);
    // The lists are compared item by item, so a missing, an extra or a differently placed item in
    // what PlaceholdersOf returns counts as a difference.
    if (found != expected) {
        const auto list = [](const QStringList& placeholders) {
            return placeholders.isEmpty() ? QStringLiteral("none")
                                          : placeholders.join(QStringLiteral(", "));
        };
        m_result.Errors.push_back(
            {unit.TranslationLine > 0 ? unit.TranslationLine : unit.Line,
             QStringLiteral("the placeholders of the translation (%1) differ from "
                            "the English text's (%2), so the message would show "
                            "the wrong values")
                 .arg(list(found), list(expected))});
        return false;
    }
    return true;
}

// Each call must add exactly one line, since m_lines numbers the output from 1 and CheckResult
// looks problems up by that number.
void TImporter::AddLine(const QString& text, int unitLine) {
    m_result.Text += text + u'\n';
    m_unitLineOf[++m_lines] = unitLine;
}

void TImporter::CheckUnknownContexts() {
    for (const TTranslationUnit& unit : m_catalog.Units) {
        if (!m_known.contains(unit.Context))
            m_result.Errors.push_back(
                {unit.Line, QStringLiteral("the context %1 names no text of this program "
                                           "(a misspelt key, or a file of another version)")
                                .arg(Quoted(unit.Context))});
    }
    // Duplicates, placeholder faults and unknown contexts were found in separate passes; sorting
    // brings them into catalog order, and being stable it keeps the order found for errors on one
    // line.
    std::stable_sort(m_result.Errors.begin(), m_result.Errors.end(),
                     [](const TProblem& a, const TProblem& b) { return a.Line < b.Line; });
}

void TImporter::CheckResult() {
    const TLanguageFileText file =
        TLanguageFileText::FromBytes(QStringLiteral("import.lng"), m_result.Text.toUtf8());
    for (TProblem problem : CheckLanguageFile(file, m_forms)) {
        problem.Line = m_unitLineOf[problem.Line];
        auto& list = problem.Kind == TProblemKind::Clipped ? m_result.Notices : m_result.Errors;
        list.push_back(std::move(problem));
    }
}

} // namespace

TImportResult ImportCatalog(const TTranslationCatalog& catalog, const TFormSet& forms,
                            const QString& languageName) {
    return TImporter(catalog, forms).Run(languageName);
}
