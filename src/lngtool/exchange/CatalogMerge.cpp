/*
 * Carries the translations of a catalog into a language file that already exists, touching only
 * the lines they concern. MergeCatalog gathers the texts and stops before any edit when there is a
 * fault; otherwise a TMerger takes each translated text to the lines that already write it, then
 * to a commented line waiting for it, and last to the texts to be added to their section. The
 * edits are recorded against the file as it was read and turned into text once, at the end. That
 * text is then checked, and only problems the file did not have before are reported.
 */
#include "lngtool/exchange/CatalogMerge.h"

#include "lngtool/DesktopEntryTexts.h"
#include "lngtool/LanguageFileEdit.h"
#include "lngtool/LanguageFileText.h"
#include "lngtool/RememberedEnglish.h"
#include "lngtool/checks/LanguageFileChecker.h"
#include "lngtool/template/LanguageFileUpdater.h"
#include "localisation/bsPropertyPath.h"
#include "toolkit/controls/TForm.h"

#include <QHash>

namespace {

// True when the entry `line` writes the text `text` stands for.
bool Reaches(const TImportedText& text, const TFileLine& line) {
    // Sections are not compared here; ReplaceInSection has already narrowed the lines to the
    // text's own section.
    if (line.Kind != TLineKind::Entry)
        return false;
    if (NamesMatch(text.Section, DesktopEntrySection())) {
        const TDesktopEntryText* entry = DesktopEntryTextOfKey(line.Key);
        return entry != nullptr && entry->Key == text.Key;
    }
    // Without a form the text is a resource: the file's key is looked up first and the found
    // entry's key compared, so the key on the line need not be spelled as in the template.
    if (text.Form == nullptr) {
        const TResourceEntry* entry = ResourceEntryOfKey(line.Key);
        return entry != nullptr && entry->Key == text.Key;
    }
    // A form text is matched by what its path leads to and not by spelling, so several lines of
    // the file may reach the same text.
    const std::optional<TPathTarget> target = ResolvePath(line.Key, text.Form);
    return target && text.Entry.Reaches(*target);
}

// True for ";<key>=..." with the key of `text`, folded as the store folds keys.
bool IsCommentedEntry(const TFileLine& line, const TImportedText& text) {
    // For ";Caption=x" the "=" is at 8 and the 7 characters from 1 on are the key. A position of 1
    // would mean an empty key and -1 no "=", and both are ruled out before the slice is taken.
    const qsizetype equals = line.Text.indexOf(u'=');
    return line.Kind == TLineKind::Comment && equals > 1 &&
           FoldedKey(QStringView(line.Text).sliced(1, equals - 1)) == FoldedKey(text.Key);
}

class TMerger {
public:
    // The form set and the file are held by reference and must outlive the merger. Edits and unit
    // lines pile up in the members, so one merger serves one Run.
    TMerger(const TFormSet& forms, const TLanguageFileText& file) : m_forms(forms), m_file(file) {}

    void Run(const TImportedTexts& texts, TImportResult& result);

private:
    bool ReplaceInSection(const TImportedText& text);
    void RememberEnglish(const TFileLine& line, const TImportedText& text);
    void Replace(int lineNumber, const QString& line, int unitLine);
    void CheckNewProblems(TImportResult& result) const;

    const TFormSet& m_forms;
    const TLanguageFileText& m_file;
    // Built from m_file, so it must stay declared after it.
    TLanguageFileEdit m_edit{m_file};
    QHash<QString, int> m_unitLineOf; // a line the merge wrote -> its unit's line
};

void TMerger::Run(const TImportedTexts& texts, TImportResult& result) {
    // The hash has no order of its own; this list keeps the sections in the order in which their
    // first new text came.
    QStringList sections;
    QHash<QString, QStringList> added;
    for (const TImportedText& text : texts.Texts) {
        if (text.Value.isEmpty() || ReplaceInSection(text))
            continue;
        const QString line = text.Key + u'=' + text.Value;
        m_unitLineOf.insert(line, text.UnitLine);
        if (!added.contains(text.Section))
            sections += text.Section;
        // The English line goes directly above its entry, where RememberedEnglishAbove looks for
        // it on the next merge.
        added[text.Section] << EnglishLine(text.EnglishValue) << line;
    }
    for (const QString& section : sections)
        m_edit.AddToSection(section, added.value(section));
    result.Text = m_edit.Text();
    CheckNewProblems(result);
}

bool TMerger::ReplaceInSection(const TImportedText& text) {
    const int section = m_file.FindSection(text.Section);
    bool replaced = false;
    const TFileLine* commented = nullptr;
    for (const TFileLine& line : m_file.Lines()) {
        // A section the file lacks has a negative index, so nothing matches and the text is added
        // instead.
        if (section < 0 || line.Section != section)
            continue;
        if (Reaches(text, line)) {
            RememberEnglish(line, text);
            Replace(line.Number, line.Key + u'=' + text.Value, text.UnitLine);
            replaced = true;
        } else if (commented == nullptr && IsCommentedEntry(line, text)) {
            commented = &line;
        }
    }
    // A commented line is used only when no live entry reaches the text, and then just the first
    // one; otherwise the text would be written twice.
    if (!replaced && commented != nullptr) {
        m_edit.InsertBefore(commented->Number, {EnglishLine(text.EnglishValue)});
        Replace(commented->Number, text.Key + u'=' + text.Value, text.UnitLine);
        replaced = true;
    }
    return replaced;
}

// The translation on `line` is now made from the program's English: the English it remembers
// becomes that, and a mark for review goes. A line that remembers none is given it when its
// translation changes, so that merging a file's own export into it changes nothing.
void TMerger::RememberEnglish(const TFileLine& line, const TImportedText& text) {
    const TRememberedEnglish remembered = RememberedEnglishAbove(m_file, line.Number);
    const QString english = EnglishLine(text.EnglishValue);
    // The mark and the remembered English are separate lines: the mark is removed, while the
    // English line is rewritten where it stands or, when missing, put above the entry.
    if (remembered.EarlierLine > 0)
        m_edit.Remove(remembered.EarlierLine);
    if (remembered.EnglishLine > 0)
        m_edit.Replace(remembered.EnglishLine, english);
    else if (remembered.EarlierLine > 0 || line.Value != text.Value)
        m_edit.InsertBefore(line.Number, {english});
}

void TMerger::Replace(int lineNumber, const QString& line, int unitLine) {
    m_edit.Replace(lineNumber, line);
    m_unitLineOf.insert(line, unitLine);
}

// Problems are paired by message, since line numbers shift with the merge. If a message came twice
// before and comes three times now, the first two are passed over and the third is reported.
void TMerger::CheckNewProblems(TImportResult& result) const {
    QHash<QString, int> before;
    for (const TProblem& problem : CheckLanguageFile(m_file, m_forms))
        ++before[problem.Message];
    // Encoded and read back, so the check sees the text as the file's own encoding would hold it.
    const TLanguageFileText merged = TLanguageFileText::FromBytes(
        m_file.FileName(), EncodeForFile(result.Text, m_file.Encoding()));
    TProblems fresh;
    for (TProblem& problem : CheckLanguageFile(merged, m_forms)) {
        if (before.value(problem.Message) > 0) {
            --before[problem.Message];
            continue;
        }
        const std::size_t index = static_cast<std::size_t>(std::max(problem.Line - 1, 0));
        problem.Line =
            index < merged.Lines().size() ? m_unitLineOf.value(merged.Lines()[index].Text) : 0;
        fresh.push_back(std::move(problem));
    }
    SortCheckedProblems(std::move(fresh), result);
}

} // namespace

TImportResult MergeCatalog(const TTranslationCatalog& catalog, const TFormSet& forms,
                           const TLanguageFileText& file) {
    TImportedTexts texts = CollectImportedTexts(catalog, forms);
    // Only the faults and notices are moved out; Texts stays filled for the merger below.
    TImportResult result{
        {}, std::move(texts.Errors), std::move(texts.Notices), texts.Translated, texts.LeftOut};
    if (const std::optional<int> nul = file.NulLine())
        result.Errors.push_back(
            {0, QStringLiteral("%1 ends at a NUL character on line %2; a merge would lose it "
                               "and what follows, so the file is left as it is")
                    .arg(file.FileName(), QString::number(*nul))});
    if (result.Errors.empty())
        TMerger(forms, file).Run(texts, result);
    return result;
}
