#include "lngtool/template/LanguageFileUpdater.h"

#include "lngtool/DesktopEntryTexts.h"
#include "lngtool/FormSet.h"
#include "lngtool/LanguageFileEdit.h"
#include "lngtool/LanguageFileText.h"
#include "lngtool/TemplateEntries.h"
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

QString Commented(const QString& key, const QString& value) {
    return u';' + key + u'=' + value;
}

QStringList MissingFormLines(const TSectionCoverage& coverage, TForm& form) {
    QStringList lines;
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
        if (!commented.contains(FoldedKey(QStringView(line).sliced(1, line.indexOf(u'=') - 1))))
            fresh += line;
    }
    return fresh;
}

class TUpdater {
public:
    TUpdater(const TLanguageFileText& file, const TFormSet& forms) : m_file(file), m_forms(forms) {}

    TUpdateResult Run();

private:
    void AddMissing(const QString& section, const QStringList& lines);
    void ListUnreached();
    bool Reaches(const TFileLine& line) const;

    const TLanguageFileText& m_file;
    const TFormSet& m_forms;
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
    m_result.Text = m_edit.Text();
    ListUnreached();
    return std::move(m_result);
}

void TUpdater::AddMissing(const QString& section, const QStringList& missing) {
    const int index = m_file.FindSection(section);
    const QStringList lines =
        index < 0 ? missing : NotYetCommented(missing, CommentedKeys(m_file, index));
    if (lines.isEmpty())
        return;
    m_result.Added += static_cast<int>(lines.size());
    m_edit.AddToSection(section, lines);
}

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
        if (line.Kind != TLineKind::Entry || line.Section < 0 ||
            !m_file.Sections()[static_cast<std::size_t>(line.Section)].Read)
            continue;
        if (!Reaches(line))
            m_result.Unreached +=
                QStringLiteral("line %1: %2").arg(QString::number(line.Number), line.Key);
    }
}

} // namespace

TUpdateResult UpdateLanguageFile(const TLanguageFileText& file, const TFormSet& forms) {
    if (const std::optional<int> nul = file.NulLine()) {
        const QString message =
            QStringLiteral("%1, line %2: the text ends at a NUL character; an update "
                           "would lose it and what follows, so the file is left as it is")
                .arg(file.FileName(), QString::number(*nul));
        throw Exception(std::u16string(AsU16(message)));
    }
    return TUpdater(file, forms).Run();
}

QStringList TranslatedSections(const TFormSet& forms) {
    QStringList sections;
    for (int i = 0; i < forms.Count(); ++i) {
        if (TFormSet::IsTranslated(forms.BuiltIn(i)))
            sections += ClassNameOf(&forms.BuiltIn(i));
    }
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
