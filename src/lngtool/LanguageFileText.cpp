#include "lngtool/LanguageFileText.h"

#include "localisation/bsINIFile.h"
#include "runtime/Exceptions.h"
#include "runtime/ResStrings.h"
#include "toolkit/QtText.h"

#include <QFile>

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

TLineKind KindOf(const QString& text) {
    if (text.isEmpty())
        return TLineKind::Blank;
    if (text.front() == u';')
        return TLineKind::Comment;
    if (text.size() >= 2 && text.front() == u'[' && text.back() == u']')
        return TLineKind::Header;
    return text.contains(u'=') ? TLineKind::Entry : TLineKind::NoEquals;
}

} // namespace

TLanguageFileText TLanguageFileText::Read(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(ResStr::SFOpenError, {AsU16(fileName)});
    return FromBytes(fileName, file.readAll());
}

TLanguageFileText TLanguageFileText::FromBytes(const QString& fileName, QByteArrayView bytes) {
    TLanguageFileText result;
    result.m_fileName = fileName;
    result.m_byteOrderMark = bytes.startsWith(QByteArrayView(kByteOrderMark));
    const qsizetype nul = bytes.indexOf('\0');
    result.m_text = DecodeText(nul >= 0 ? bytes.first(nul) : bytes, result.m_encoding);
    result.m_store = std::make_shared<const TbsINIFile>(fileName, bytes);
    result.Split();
    if (nul >= 0) {
        // The NUL sits on the last line, or starts a new one after a final line break.
        const bool afterBreak = result.m_text.isEmpty() || result.m_text.back() == u'\n' ||
                                result.m_text.back() == u'\r';
        result.m_nulLine = static_cast<int>(result.m_lines.size()) + (afterBreak ? 1 : 0);
    }
    return result;
}

int TLanguageFileText::FindSection(const QString& name) const {
    for (std::size_t i = 0; i < m_sections.size(); ++i) {
        if (m_sections[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

void TLanguageFileText::Split() {
    bool lineBreakSeen = false;
    qsizetype pos = 0;
    while (pos < m_text.size()) {
        qsizetype end = pos;
        while (end < m_text.size() && m_text[end] != u'\r' && m_text[end] != u'\n')
            ++end;
        AddLine(m_text.mid(pos, end - pos));
        // One line end: CR LF, a lone CR or a lone LF, as the store reads them.
        pos = end;
        if (pos < m_text.size() && m_text[pos] == u'\r')
            ++pos;
        if (pos < m_text.size() && m_text[pos] == u'\n')
            ++pos;
        if (!lineBreakSeen && pos > end) {
            m_lineBreak = m_text.mid(end, pos - end);
            lineBreakSeen = true;
        }
    }
}

void TLanguageFileText::AddLine(QString text) {
    TFileLine line;
    line.Number = static_cast<int>(m_lines.size()) + 1;
    line.Kind = KindOf(text);
    if (line.Kind == TLineKind::Header) {
        const QString name = text.mid(1, text.size() - 2);
        m_sections.push_back({name, line.Number, FindSection(name) < 0});
    }
    line.Section = static_cast<int>(m_sections.size()) - 1;
    if (line.Kind == TLineKind::Entry) {
        const qsizetype at = text.indexOf(u'=');
        line.Key = text.first(at);
        line.Value = text.sliced(at + 1);
    }
    line.Text = std::move(text);
    m_lines.push_back(std::move(line));
}
