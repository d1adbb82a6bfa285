#include "lngtool/LanguageFileEdit.h"

#include "lngtool/LanguageFileText.h"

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

} // namespace

void TLanguageFileEdit::Replace(int number, const QString& text) {
    m_replaced[number] = text;
}

void TLanguageFileEdit::Remove(int number) {
    m_removed.insert(number);
}

void TLanguageFileEdit::InsertBefore(int number, const QStringList& lines) {
    m_before[number] += lines;
}

void TLanguageFileEdit::AddToSection(const QString& section, const QStringList& lines) {
    const int index = m_file.FindSection(section);
    if (index >= 0)
        m_insertions[AnchorLine(m_file, index)] += lines;
    else
        m_appended += (m_appended.isEmpty() ? QString() : m_file.LineBreak()) + u'[' + section +
                      u']' + m_file.LineBreak() + Joined(lines, m_file.LineBreak());
}

QString TLanguageFileEdit::Text() const {
    const std::vector<TFileLine>& lines = m_file.Lines();
    QString out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto before = m_before.find(lines[i].Number); before != m_before.end())
            out += Joined(before->second,
                          lines[i].LineBreak.isEmpty() ? m_file.LineBreak() : lines[i].LineBreak);
        const auto replaced = m_replaced.find(lines[i].Number);
        if (!m_removed.contains(lines[i].Number)) {
            out += replaced == m_replaced.end() ? lines[i].Text : replaced->second;
            out += lines[i].LineBreak;
        }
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
