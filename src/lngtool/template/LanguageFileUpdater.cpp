/*
 * Compares a language file with the program's texts and builds the updated text through one edit
 * object. UpdateLanguageFile refuses a file with a NUL, then lets a TUpdater run once: missing
 * entries are added as comments section by section, the remembered English is checked translation
 * by translation, and only then is the text taken from the edit. Lookups and line numbers refer to
 * the file as it was read, while changes gather in m_edit and counts in m_result. Entries that
 * lead nowhere are listed last, which changes no text.
 */
#include "lngtool/template/LanguageFileUpdater.h"

#include "lngtool/DesktopEntryTexts.h"
#include "lngtool/FormSet.h"
#include "lngtool/LanguageFileEdit.h"
#include "lngtool/LanguageFileText.h"
#include "lngtool/RememberedEnglish.h"
#include "lngtool/TemplateEntries.h"
#include "lngtool/TranslatedTexts.h"
#include "lngtool/ValueEncoding.h"
#include "lngtool/checks/CoverageStats.h"
#include "localisation/bsPropertyPath.h"
#include "localisation/store/bsINILines.h"
#include "runtime/Exceptions.h"
#include "toolkit/components/TypInfo.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/files/QtText.h"

#include <QSet>

#include <algorithm>

namespace {

// CommentedKeys and NotYetCommented read this form back: the key begins right after the ";" and
// ends at the first "=", so no blank may come between.
QString Commented(const QString& key, const QString& value) {
    return u';' + key + u'=' + value;
}

QStringList MissingFormLines(const TSectionCoverage& coverage, TForm& form) {
    QStringList lines;
    // Walks the form's entries rather than coverage.Missing, which gives the lines the order a
    // newly built language file has and keeps the value to encode at hand.
    for (const TTemplateEntry& entry : FormEntries(&form)) {
        if (coverage.Missing.contains(entry.Key))
            lines += Commented(entry.Key, EncodedValue(entry));
    }
    return lines;
}

QStringList MissingResourceLines(const TSectionCoverage& coverage) {
    QStringList lines;
    for (const TResourceEntry& entry : ResourceEntries()) {
        if (coverage.Missing.contains(entry.Key))
            lines += Commented(entry.Key, EncodeQuotedLiteral(entry.Text));
    }
    return lines;
}

QStringList MissingDesktopEntryLines(const TSectionCoverage& coverage) {
    QStringList lines;
    for (const TDesktopEntryText& text : DesktopEntryTexts()) {
        if (coverage.Missing.contains(text.Key))
            lines += Commented(text.Key, EncodeQuotedLiteral(text.Text));
    }
    return lines;
}

// The keys of the commented entries (";key=value") in section `section`, folded as the store
// folds keys: texts an earlier update added that are still waiting for a translation.
QSet<QString> CommentedKeys(const TLanguageFileText& file, int section) {
    QSet<QString> keys;
    for (const TFileLine& line : file.Lines()) {
        const qsizetype equals = line.Text.indexOf(u'=');
        // The key lies between the first character and the "=": in ";foo.Caption=Text" the "=" is
        // at 12, which leaves the 11 characters "foo.Caption". A position of 1 or less would mean
        // an empty key.
        if (line.Section == section && line.Kind == TLineKind::Comment && equals > 1)
            keys.insert(FoldedKey(QStringView(line.Text).sliced(1, equals - 1)));
    }
    return keys;
}

// Leaves out the lines of `lines` whose key is already there as a commented entry, so
// running an update twice adds nothing the second time.
QStringList NotYetCommented(const QStringList& lines, const QSet<QString>& commented) {
    QStringList fresh;
    for (const QString& line : lines) {
        // Relies on lines made by Commented: without a "=" the length passed to sliced would be
        // negative.
        if (!commented.contains(FoldedKey(QStringView(line).sliced(1, line.indexOf(u'=') - 1))))
            fresh += line;
    }
    return fresh;
}

// The English text of a template entry, as written into a language file and as it reads.
struct TEnglish {
    QString Encoded;
    QString Text;
    // Tells DecodedEnglish how a remembered text is to be read. The initialisers for desktop-entry
    // and resource texts leave it false.
    bool IsLines = false;
};

// Works for one run: Run moves the result out. The file and the forms are held by reference and
// must outlive the object.
class TUpdater {
public:
    TUpdater(const TLanguageFileText& file, const TFormSet& forms, bool rememberEnglish)
        : m_file(file), m_forms(forms), m_rememberEnglish(rememberEnglish) {}

    TUpdateResult Run();

private:
    void AddMissing(const QString& section, const QStringList& lines);
    void RememberAll();
    void Remember(const QHash<QString, TTranslatedText>& texts, const QString& key,
                  const TEnglish& english);
    void ListUnreached();
    bool Reaches(const TFileLine& line) const;

    const TLanguageFileText& m_file;
    const TFormSet& m_forms;
    const bool m_rememberEnglish;
    // Built from m_file, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    TLanguageFileEdit m_edit{m_file};
    TUpdateResult m_result;
};

TUpdateResult TUpdater::Run() {
    for (int i = 0; i < m_forms.Count(); ++i) {
        TForm& form = m_forms.BuiltIn(i);
        if (!TFormSet::IsTranslated(form))
            continue;
        const TSectionCoverage coverage = MeasureFormCoverage(m_file, form);
        AddMissing(coverage.Section, MissingFormLines(coverage, form));
    }
    const TSectionCoverage desktop = MeasureDesktopEntryCoverage(m_file);
    AddMissing(desktop.Section, MissingDesktopEntryLines(desktop));
    const TSectionCoverage resources = MeasureResourceCoverage(m_file);
    AddMissing(resources.Section, MissingResourceLines(resources));
    RememberAll();
    // Taken only after AddMissing and RememberAll have made their changes; anything edited later
    // would not be in the result.
    m_result.Text = m_edit.Text();
    ListUnreached();
    return std::move(m_result);
}

void TUpdater::AddMissing(const QString& section, const QStringList& missing) {
    const int index = m_file.FindSection(section);
    // A section the file does not have yet holds no commented entries either, so all the missing
    // lines go in.
    const QStringList lines =
        index < 0 ? missing : NotYetCommented(missing, CommentedKeys(m_file, index));
    // With nothing to add the edit is left alone, so a complete file gets neither a line nor a
    // section header from here.
    if (lines.isEmpty())
        return;
    m_result.Added += static_cast<int>(lines.size());
    m_edit.AddToSection(section, lines);
}

// Goes through the same three groups as Run, but starts from the program's texts: each is looked
// up by key among the translations of its section, and Remember drops those without one.
void TUpdater::RememberAll() {
    for (int i = 0; i < m_forms.Count(); ++i) {
        TForm& form = m_forms.BuiltIn(i);
        if (!TFormSet::IsTranslated(form))
            continue;
        const QHash<QString, TTranslatedText> texts = TranslatedFormTexts(m_file, form, m_forms);
        for (const TTemplateEntry& entry : FormEntries(&form))
            Remember(texts, entry.Key,
                     {EncodedValue(entry), SourceText(entry), entry.Kind == TEntryKind::Lines});
    }
    const QHash<QString, TTranslatedText> desktop = TranslatedDesktopEntryTexts(m_file);
    for (const TDesktopEntryText& text : DesktopEntryTexts())
        Remember(desktop, text.Key, {EncodeQuotedLiteral(text.Text), text.Text});
    const QHash<QString, TTranslatedText> resources = TranslatedResourceTexts(m_file);
    for (const TResourceEntry& entry : ResourceEntries())
        Remember(resources, entry.Key, {EncodeQuotedLiteral(entry.Text), entry.Text});
}

// Marks the translation of `key` when the English it remembers is no longer `english`, or
// (when asked to) lets it remember `english` when it remembers none.
void TUpdater::Remember(const QHash<QString, TTranslatedText>& texts, const QString& key,
                        const TEnglish& english) {
    const auto text = texts.constFind(key);
    // Not translated in the file as read. The commented entries AddMissing has just put into the
    // edit do not count as translations.
    if (text == texts.cend())
        return;
    const TRememberedEnglish remembered = RememberedEnglishAbove(m_file, text->Line);
    if (!remembered.Any()) {
        if (m_rememberEnglish) {
            m_edit.InsertBefore(text->Line, {EnglishLine(english.Encoded)});
            ++m_result.Remembered;
        }
        return;
    }
    // The remembered English is already the program's, either because it never changed or because
    // an earlier run wrote it below the older one. A translation still waiting for its review is
    // therefore not marked or counted again.
    const bool marked = remembered.EnglishLine > 0 &&
                        DecodedEnglish(remembered.English, english.IsLines) == english.Text;
    if (!IsOutdated(*text, english.Text) || marked)
        return;
    // A line number of 0 stands for no such line. On a first change from "A" to "B", "A" becomes
    // the earlier English and "B" is inserted as the current one. If "C" follows before the
    // review, only "B" is replaced: "A" stays, being the text the translation was made from. With
    // just an earlier line left, the current English is added again.
    if (remembered.EarlierLine == 0) {
        m_edit.Replace(remembered.EnglishLine, EarlierEnglishLine(remembered.English));
        m_edit.InsertBefore(text->Line, {EnglishLine(english.Encoded)});
    } else if (remembered.EnglishLine > 0) {
        m_edit.Replace(remembered.EnglishLine, EnglishLine(english.Encoded));
    } else {
        m_edit.InsertBefore(text->Line, {EnglishLine(english.Encoded)});
    }
    ++m_result.Marked;
}

// The name of the section decides how the key is looked up. The line must belong to a section,
// since its number is used as an index here; ListUnreached sees to that.
bool TUpdater::Reaches(const TFileLine& line) const {
    const TFileSection& section = m_file.Sections()[static_cast<std::size_t>(line.Section)];
    if (NamesMatch(section.Name, ResourceStringsSection()))
        return ResourceEntryOfKey(line.Key) != nullptr;
    if (NamesMatch(section.Name, DesktopEntrySection()))
        return DesktopEntryTextOfKey(line.Key) != nullptr;
    TForm* form = m_forms.FindBuiltIn(section.Name);
    if (form == nullptr || !TFormSet::IsTranslated(*form))
        return true; // not a section this tool answers for
    return ResolvePath(line.Key, form).has_value();
}

void TUpdater::ListUnreached() {
    for (const TFileLine& line : m_file.Lines()) {
        // The test for a negative section has to come before the lookup in Sections(), which would
        // otherwise be indexed out of range.
        if (line.Kind != TLineKind::Entry || line.Section < 0 ||
            !m_file.Sections()[static_cast<std::size_t>(line.Section)].Read)
            continue;
        if (!Reaches(line))
            m_result.Unreached +=
                QStringLiteral("line %1: %2").arg(QString::number(line.Number), line.Key);
    }
}

} // namespace

TUpdateResult UpdateLanguageFile(const TLanguageFileText& file, const TFormSet& forms,
                                 bool rememberEnglish) {
    // Checked before the updater exists, so a refused file yields no partial result.
    if (const std::optional<int> nul = file.NulLine()) {
        const QString message =
            QStringLiteral("%1, line %2: the text ends at a NUL character; an update "
                           "would lose it and what follows, so the file is left as it is")
                .arg(file.FileName(), QString::number(*nul));
        throw Exception(std::u16string(AsU16(message)));
    }
    return TUpdater(file, forms, rememberEnglish).Run();
}

QStringList TranslatedSections(const TFormSet& forms) {
    QStringList sections;
    for (int i = 0; i < forms.Count(); ++i) {
        if (TFormSet::IsTranslated(forms.BuiltIn(i)))
            sections += ClassNameOf(&forms.BuiltIn(i));
    }
    // The desktop-entry section is not on this list, so HoldsTranslatedSection does not accept a
    // file for that section alone.
    return sections << ResourceStringsSection();
}

bool HoldsTranslatedSection(const TLanguageFileText& file, const TFormSet& forms) {
    const QStringList sections = TranslatedSections(forms);
    return std::any_of(sections.cbegin(), sections.cend(),
                       [&](const QString& section) { return file.FindSection(section) >= 0; });
}

QByteArray EncodeForFile(const QString& text, TTextEncoding encoding) {
    return EncodeText(text, encoding);
}
