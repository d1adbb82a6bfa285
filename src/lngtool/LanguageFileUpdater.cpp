#include "lngtool/LanguageFileUpdater.h"

#include "lngtool/CoverageStats.h"
#include "lngtool/FormSet.h"
#include "lngtool/LanguageFileText.h"
#include "lngtool/TemplateEntries.h"
#include "lngtool/ValueEncoding.h"
#include "localisation/bsINILines.h"
#include "localisation/bsPropertyPath.h"
#include "runtime/Exceptions.h"
#include "toolkit/QtText.h"
#include "toolkit/TForm.h"

#include <QSet>

#include <map>

namespace {

bool IsLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

bool EndsWithBlankLine(QStringView text) {
    if (text.isEmpty())
        return true;
    if (!IsLineBreak(text.back()))
        return false;
    text.chop(text.endsWith(u"\r\n") ? 2 : 1);
    return text.isEmpty() || IsLineBreak(text.back());
}

// Each line followed by `lineBreak`.
QString Joined(const QStringList& lines, const QString& lineBreak) {
    QString block;
    for (const QString& line : lines)
        block += line + lineBreak;
    return block;
}

// The line break that makes a blank line after `text`, which ends in a line break: the file's
// own, unless `text` ends in a lone CR that an LF would join into one CR LF.
QString BlankLineAfter(const QString& text, const QString& lineBreak) {
    return text.endsWith(u'\r') && lineBreak.startsWith(u'\n') ? QStringLiteral("\r") : lineBreak;
}

// CommentedKeys and NotYetCommented read the key back from between the semicolon and the first
// equals sign, so this shape must change together with them.
QString Commented(const QString& key, const QString& value) {
    return u';' + key + u'=' + value;
}

// The lines come in the order of the form's entries, not in that of the coverage's missing keys.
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

// The keys of the commented entries (";key=value") in section `section`, folded as the store
// folds keys: texts an earlier update added that are still waiting for a translation.
QSet<QString> CommentedKeys(const TLanguageFileText& file, int section) {
    QSet<QString> keys;
    for (const TFileLine& line : file.Lines()) {
        // In ";foo.Caption=Hi" the equals sign is at 12, so the 11 characters from position 1 are
        // the key. A position of 1, as in ";=x", means an empty key and is skipped.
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

// The index of the line after which entries of `section` are added.
std::size_t AnchorLine(const TLanguageFileText& file, int section) {
    const std::vector<TFileLine>& lines = file.Lines();
    const std::size_t header =
        static_cast<std::size_t>(file.Sections()[static_cast<std::size_t>(section)].HeaderLine - 1);
    std::size_t end = header + 1;
    while (end < lines.size() && lines[end].Section == section)
        ++end;
    auto lastNonBlank = [&](std::size_t before) {
        while (before > header + 1 && lines[before - 1].Kind == TLineKind::Blank)
            --before;
        return before - 1;
    };
    const std::size_t last = lastNonBlank(end);
    if (end == lines.size())
        return last;
    // Comments set off by a blank line just before the next header introduce that section.
    std::size_t first = last + 1;
    while (first > header + 1 && lines[first - 1].Kind == TLineKind::Comment)
        --first;
    const bool heading =
        first <= last && first > header + 1 && lines[first - 1].Kind == TLineKind::Blank;
    return heading ? lastNonBlank(first) : last;
}

class TUpdater {
public:
    TUpdater(const TLanguageFileText& file, const TFormSet& forms) : m_file(file), m_forms(forms) {}

    TUpdateResult Run();

private:
    void AddMissing(const QString& section, const QStringList& lines);
    QString Assemble() const;
    void ListUnreached();
    bool Reaches(const TFileLine& line) const;

    const TLanguageFileText& m_file;
    const TFormSet& m_forms;
    std::map<std::size_t, QStringList> m_insertions; // line index -> lines added after it
    QString m_appended;                              // new sections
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
    const TSectionCoverage resources = MeasureResourceCoverage(m_file);
    AddMissing(resources.Section, MissingResourceLines(resources));
    m_result.Text = Assemble();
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
    if (index >= 0)
        m_insertions[AnchorLine(m_file, index)] += lines;
    else
        m_appended += (m_appended.isEmpty() ? QString() : m_file.LineBreak()) + u'[' + section +
                      u']' + m_file.LineBreak() + Joined(lines, m_file.LineBreak());
}

QString TUpdater::Assemble() const {
    const std::vector<TFileLine>& lines = m_file.Lines();
    QString out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += lines[i].Text;
        out += lines[i].LineBreak;
        const auto insertion = m_insertions.find(i);
        if (insertion == m_insertions.end())
            continue;
        // The line's own break, so an added CR never meets the LF of a following line.
        const QString lineBreak =
            lines[i].LineBreak.isEmpty() ? m_file.LineBreak() : lines[i].LineBreak;
        if (lines[i].LineBreak.isEmpty())
            out += lineBreak;
        out += Joined(insertion->second, lineBreak);
    }
    if (m_appended.isEmpty())
        return out;
    if (!out.isEmpty() && !IsLineBreak(out.back()))
        out += m_file.LineBreak();
    if (!EndsWithBlankLine(out))
        out += BlankLineAfter(out, m_file.LineBreak());
    return out + m_appended;
}

// Needs a line that stands in a section: Section is used as an index, and ListUnreached has
// already skipped the lines where it is -1.
bool TUpdater::Reaches(const TFileLine& line) const {
    const TFileSection& section = m_file.Sections()[static_cast<std::size_t>(line.Section)];
    if (NamesMatch(section.Name, ResourceStringsSection()))
        return ResourceEntryOfKey(line.Key) != nullptr;
    TForm* form = m_forms.FindBuiltIn(section.Name);
    if (form == nullptr || !TFormSet::IsTranslated(*form))
        return true; // not a section this tool answers for
    return ResolvePath(line.Key, form).has_value();
}

void TUpdater::ListUnreached() {
    // Walks the lines of the file as it was read, so the numbers reported are those from before
    // the update; lines added higher up shift them in the new text.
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
    // Checked before any work, because the edited text is built from lines that stop at the NUL.
    if (const std::optional<int> nul = file.NulLine()) {
        const QString message =
            QStringLiteral("%1, line %2: the text ends at a NUL character; an update "
                           "would lose it and what follows, so the file is left as it is")
                .arg(file.FileName(), QString::number(*nul));
        throw Exception(std::u16string(AsU16(message)));
    }
    return TUpdater(file, forms).Run();
}

QByteArray EncodeForFile(const QString& text, TTextEncoding encoding) {
    return EncodeText(text, encoding);
}
