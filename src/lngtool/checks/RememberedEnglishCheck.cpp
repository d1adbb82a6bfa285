/*
 * Compares the English text each translation was made from, as remembered above its entry, with
 * the program's present English. CheckRememberedEnglish takes the translated forms, then the
 * desktop entry, then the resource strings, and passes each template text to CheckText; a last
 * pass over the raw lines finds remembered texts that belong to no entry. All problems collect in
 * one TRememberedCheck until Take moves them out.
 */
#include "lngtool/checks/RememberedEnglishCheck.h"

#include "lngtool/DesktopEntryTexts.h"
#include "lngtool/FormSet.h"
#include "lngtool/LanguageFileText.h"
#include "lngtool/RememberedEnglish.h"
#include "lngtool/TemplateEntries.h"
#include "lngtool/TranslatedTexts.h"
#include "lngtool/ValueEncoding.h"
#include "toolkit/controls/TForm.h"

#include <algorithm>

namespace {

// Keeps a reference to the file, which must outlive it, and gathers the problems of all the calls
// made on it.
class TRememberedCheck {
public:
    explicit TRememberedCheck(const TLanguageFileText& file) : m_file(file) {}

    // The translation `texts` gives the text `key` of the template, whose English is `english`.
    void CheckText(const QHash<QString, TTranslatedText>& texts, const QString& key,
                   const QString& english, bool isLines = false);
    void CheckStrayLines();
    TProblems Take() { return std::move(m_problems); }

private:
    const TLanguageFileText& m_file;
    TProblems m_problems;
};

// A text as a language file writes it, on one line: 'Beginning'#13#10'odometer reading'.
QString Written(const QString& text) {
    return EncodeQuotedLiteral(text);
}

// Both English texts, for the translator: whole, or for a list the lines that differ.
QStringList BothTexts(const QString& old, const QString& current, bool isLines) {
    if (!isLines)
        return {QStringLiteral("was: ") + Written(old), QStringLiteral("now: ") + Written(current)};
    // Lines are compared by position, so a line inserted at the top makes the lines after it
    // differ as well, unless neighbours are equal.
    const QStringList oldLines = SplitLines(old);
    const QStringList newLines = SplitLines(current);
    QStringList both;
    for (qsizetype i = 0; i < std::max(oldLines.size(), newLines.size()); ++i) {
        const auto shown = [&](const QStringList& lines) {
            return i < lines.size() ? Written(lines[i]) : QStringLiteral("(no such line)");
        };
        if (i < oldLines.size() && i < newLines.size() && oldLines[i] == newLines[i])
            continue;
        both << QStringLiteral("line %1 was: %2").arg(i + 1).arg(shown(oldLines))
             << QStringLiteral("line %1 now: %2").arg(i + 1).arg(shown(newLines));
    }
    return both;
}

void TRememberedCheck::CheckText(const QHash<QString, TTranslatedText>& texts, const QString& key,
                                 const QString& english, bool isLines) {
    const auto text = texts.constFind(key);
    // A template text that the file does not translate has nothing that could be outdated.
    if (text == texts.cend())
        return;
    const TRememberedEnglish remembered = RememberedEnglishAbove(m_file, text->Line);
    // A remembered line stands above the entry, yet no text could be taken from it. This is
    // reported in place of a comparison, which would lack its old side.
    if (remembered.Any() && !text->MadeFrom) {
        // The problem points at the remembered line, not at the translation; the earlier text's
        // line goes first when there is one.
        const int line =
            remembered.EarlierLine > 0 ? remembered.EarlierLine : remembered.EnglishLine;
        m_problems.push_back({line, QStringLiteral("the remembered English text is malformed, so "
                                                   "it remembers nothing (write it as the "
                                                   "entry's value is written)")});
        return;
    }
    if (!IsOutdated(*text, english))
        return;
    // The advice depends on whether the entry is already marked with its earlier English: if so,
    // the mark has to go once the translation is reviewed, and if not, the update command can add
    // it.
    const QString advice =
        remembered.EarlierLine > 0
            ? QStringLiteral("review it, then delete the \"; en was:\" line above it")
            : QStringLiteral("review it (kdlc-lng update marks it and notes the new English)");
    m_problems.push_back({text->Line,
                          QStringLiteral("the English text changed since this translation was "
                                         "made; ") +
                              advice,
                          TProblemKind::Outdated, BothTexts(*text->MadeFrom, english, isLines)});
}

// Goes through every line of the file and not through the entries, because a stray line is by
// definition not reached from any entry.
void TRememberedCheck::CheckStrayLines() {
    for (const TFileLine& line : m_file.Lines()) {
        if (RememberedLineKind(line.Text) != TRememberedLine::None &&
            !RemembersForAnEntry(m_file, line.Number))
            m_problems.push_back(
                {line.Number, QStringLiteral("this remembered English text stands directly above "
                                             "no entry, so it belongs to none (keep it right "
                                             "above the entry it was written for)")});
    }
}

} // namespace

TProblems CheckRememberedEnglish(const TLanguageFileText& file, const TFormSet& forms) {
    TRememberedCheck check(file);
    for (int i = 0; i < forms.Count(); ++i) {
        TForm& form = forms.BuiltIn(i);
        // Forms that are not translated have no texts to compare.
        if (!TFormSet::IsTranslated(form))
            continue;
        const QHash<QString, TTranslatedText> texts = TranslatedFormTexts(file, form, forms);
        // Only entries of the Lines kind are compared line by line in the details; other texts are
        // shown whole.
        for (const TTemplateEntry& entry : FormEntries(&form))
            check.CheckText(texts, entry.Key, SourceText(entry), entry.Kind == TEntryKind::Lines);
    }
    const QHash<QString, TTranslatedText> desktop = TranslatedDesktopEntryTexts(file);
    for (const TDesktopEntryText& text : DesktopEntryTexts())
        check.CheckText(desktop, text.Key, text.Text);
    const QHash<QString, TTranslatedText> resources = TranslatedResourceTexts(file);
    for (const TResourceEntry& entry : ResourceEntries())
        check.CheckText(resources, entry.Key, entry.Text);
    // Done once for the whole file, since the loops above look only at template texts.
    check.CheckStrayLines();
    return check.Take();
}
