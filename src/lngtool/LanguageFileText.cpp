/*
 * Reads a language file in two forms from the same bytes: a line-by-line view that keeps each
 * line's text and break, and a store that looks values up. FromBytes builds both, and Split fills
 * the lines and sections through AddLine. Read merely adds the bounded file access in front.
 */
#include "lngtool/LanguageFileText.h"

#include "localisation/store/bsINIFile.h"
#include "runtime/Exceptions.h"
#include "runtime/ResStrings.h"
#include "toolkit/files/FileLimits.h"
#include "toolkit/files/QtText.h"

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

} // namespace

TLanguageFileText TLanguageFileText::Read(const QString& fileName) {
    const TReadResult read = ReadFileBounded(fileName, kLanguageFileLimit);
    // A failed read raises the open error, so callers do not get an empty text in its place.
    if (!read)
        throw EFOpenError(ResStr::SFOpenError, {AsU16(fileName)});
    return FromBytes(fileName, read.Bytes);
}

TLanguageFileText TLanguageFileText::FromBytes(const QString& fileName, QByteArrayView bytes) {
    TLanguageFileText result;
    result.m_fileName = fileName;
    result.m_byteOrderMark = bytes.startsWith(QByteArrayView(kByteOrderMark));
    const QByteArrayView text = TextBytes(bytes);
    result.m_text = DecodeText(text, result.m_encoding);
    // The store receives all the bytes, not the decoded text, and copies of the result share it as
    // a constant.
    result.m_store = std::make_shared<const TbsINIFile>(fileName, bytes);
    result.Split();
    if (text.size() < bytes.size()) {
        // The NUL sits on the last line, or starts a new one after a final line break.
        const bool afterBreak =
            result.m_lines.empty() || !result.m_lines.back().LineBreak.isEmpty();
        result.m_nulLine = static_cast<int>(result.m_lines.size()) + (afterBreak ? 1 : 0);
    }
    return result;
}

int TLanguageFileText::FindSection(const QString& name) const {
    // Folding keeps a name's length, so equal folded names are exactly NamesMatch's matches.
    return m_firstSections.value(FoldedKey(name), -1);
}

void TLanguageFileText::Split() {
    for (const TTextLine& found : TTextLines(m_text))
        AddLine(found);
    // The first break found stands for the whole file, even when later lines end differently.
    for (const TFileLine& line : m_lines) {
        if (!line.LineBreak.isEmpty()) {
            m_lineBreak = line.LineBreak;
            break;
        }
    }
}

void TLanguageFileText::AddLine(const TTextLine& found) {
    TFileLine line;
    line.Number = static_cast<int>(m_lines.size()) + 1;
    line.Kind = LineKindOf(found.Text);
    if (line.Kind == TLineKind::Header) {
        const QString name = SectionNameOf(found.Text).toString();
        const QString folded = FoldedKey(name);
        const bool first = !m_firstSections.contains(folded);
        // A repeated section gets its own entry in m_sections, but the index keeps the first,
        // which is what FindSection returns.
        if (first)
            m_firstSections.insert(folded, static_cast<int>(m_sections.size()));
        m_sections.push_back({name, line.Number, first});
    }
    // Taken after a header has been added, so the header belongs to its own section; lines before
    // the first header get -1.
    line.Section = static_cast<int>(m_sections.size()) - 1;
    if (line.Kind == TLineKind::Entry) {
        line.Key = KeyOf(found.Text)->toString();
        line.Value = ValueOf(found.Text).toString();
    }
    line.Text = found.Text.toString();
    line.LineBreak = found.LineBreak.toString();
    m_lines.push_back(std::move(line));
}
