// Part of module bsINIFile: the language file store, its lines and its index.
#include "localisation/store/bsINIFile.h"

#include "localisation/store/bsINILines.h"
#include "runtime/Exceptions.h"
#include "runtime/ResStrings.h"
#include "toolkit/files/FileLimits.h"
#include "toolkit/files/QtText.h"

#include <QFile>
#include <QFileInfo>

#include <optional>
#include <utility>

namespace {

constexpr QStringView kLineEnd = u"\r\n";
constexpr QStringView kSectionEnd = u"]\r\n";
// Below this much unused text a rebuild would cost more than it frees.
constexpr qsizetype kUnusedTextWorthCompacting = 4096;

// A path that leads to no regular file gives no bytes, as a missing file does; a file that
// cannot be read whole (kLanguageFileLimit included) is an error.
QByteArray ReadFileBytes(const QString& fileName) {
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return {};
    TReadResult read = ReadFileBounded(fileName, kLanguageFileLimit);
    if (!read)
        throw EFOpenError(ResStr::SFOpenError, {AsU16(fileName)});
    return std::move(read.Bytes);
}

[[noreturn]] void RaiseCreateError(const QString& fileName) {
    throw EFCreateError(ResStr::SFCreateError, {AsU16(fileName)});
}

// Creates an empty file where none is; false when it cannot be created, or when something
// other than a file (a FIFO, a device, a folder) stands in its place, which is never opened
// for writing. Throws EInOutError when the file was created but cannot be closed.
bool CreateEmptyFile(const QString& fileName) {
    QFile file(fileName);
    if (fileName.isEmpty() || QFileInfo::exists(fileName) || !file.open(QIODevice::WriteOnly))
        return false;
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw EInOutError(ResStr::SInOutError, {std::int64_t{file.error()}});
    return true;
}

} // namespace

TbsINIFile::TbsINIFile(QString fileName) : TbsINIFile(fileName, ReadFileBytes(fileName)) {}

TbsINIFile::TbsINIFile(QString fileName, QByteArrayView content)
    : TCustomIniFile(std::move(fileName)) {
    Parse(content);
}

TbsINIFile::~TbsINIFile() = default;

void TbsINIFile::Parse(QByteArrayView content) {
    m_text = DecodeText(TextBytes(content), m_encoding);
    // The lines of the section being read, handed over when it ends.
    std::vector<TSpan> lines;
    const auto endSection = [&] {
        if (!m_sections.empty())
            AdoptLines(static_cast<qsizetype>(m_sections.size()) - 1, lines);
        lines.clear();
    };
    for (const TTextLine& line : TTextLines(m_text)) {
        switch (LineKindOf(line.Text)) {
        case TLineKind::Blank:
        case TLineKind::Comment:
            break;
        case TLineKind::Header:
            endSection();
            AppendSection(SpanOf(SectionNameOf(line.Text)));
            break;
        case TLineKind::Entry:
        case TLineKind::NoEquals:
            lines.push_back(SpanOf(line.Text));
            break;
        }
    }
    endSection();
}

// A section read from the file gets all its lines at once, so that its line list and its
// indexes are sized once instead of growing line by line.
void TbsINIFile::AdoptLines(qsizetype section, const std::vector<TSpan>& lines) {
    TSection& target = m_sections[static_cast<std::size_t>(section)];
    target.Lines.assign(lines.begin(), lines.end());
    RebuildKeyIndex(target);
    if (section == m_resourceSection)
        RebuildResourceIndex();
}

QStringView TbsINIFile::KeyAt(const TSection& section, qsizetype line) const {
    return KeyOf(TextOf(section.Lines[static_cast<std::size_t>(line)])).value_or(QStringView());
}

TbsINIFile::TSpan TbsINIFile::SpanOf(QStringView inText) const {
    return {inText.constData() - m_text.constData(), inText.size()};
}

TbsINIFile::TSpan TbsINIFile::AppendText(QStringView text) {
    const TSpan span{m_text.size(), text.size()};
    m_text += text;
    return span;
}

void TbsINIFile::AppendSection(TSpan name) {
    const auto position = static_cast<qsizetype>(m_sections.size());
    m_sections.push_back(TSection{name, {}, {}});
    m_sectionIndex.AddFirst(TextOf(name), position,
                            [&](qsizetype at) { return TextOf(m_sections[at].Name); });
    if (m_resourceSection < 0 && NamesMatch(TextOf(name), kResourceStringsSection))
        m_resourceSection = position;
}

void TbsINIFile::AppendLine(qsizetype section, TSpan line) {
    TSection& target = m_sections[static_cast<std::size_t>(section)];
    const auto position = static_cast<qsizetype>(target.Lines.size());
    target.Lines.push_back(line);
    // A line written through the store is indexed by its key whatever it looks like: only
    // the reading of a file skips comments and takes headers.
    const std::optional<QStringView> key = KeyOf(TextOf(line));
    if (!key)
        return;
    if (!target.Keys.AddFirst(*key, position, [&](qsizetype at) { return KeyAt(target, at); }))
        target.RepeatedKeys = true;
    if (section == m_resourceSection)
        m_resourceStrings.Add(*key, position);
}

// The new line has the key it replaces (letter case aside), so the indexes keep their
// positions; should its number part ever name another identifier, the section is indexed
// again.
void TbsINIFile::ReplaceLine(qsizetype section, qsizetype line, TSpan text) {
    TSection& target = m_sections[static_cast<std::size_t>(section)];
    TSpan& old = target.Lines[static_cast<std::size_t>(line)];
    const bool sameIdentifier =
        section != m_resourceSection ||
        ResourceIdentifierOf(KeyAt(target, line)) == ResourceIdentifierOf(*KeyOf(TextOf(text)));
    Discard(old);
    old = text;
    if (!sameIdentifier)
        RebuildResourceIndex();
}

void TbsINIFile::RebuildSectionIndex() {
    m_sectionIndex.Clear();
    for (std::size_t i = 0; i < m_sections.size(); ++i)
        m_sectionIndex.AddFirst(TextOf(m_sections[i].Name), static_cast<qsizetype>(i),
                                [&](qsizetype at) { return TextOf(m_sections[at].Name); });
    m_resourceSection = FindSection(kResourceStringsSection);
    RebuildResourceIndex();
}

void TbsINIFile::RebuildKeyIndex(TSection& section) {
    section.Keys.Clear();
    section.Keys.Reserve(section.Lines.size());
    section.RepeatedKeys = false;
    for (std::size_t i = 0; i < section.Lines.size(); ++i) {
        const std::optional<QStringView> key = KeyOf(TextOf(section.Lines[i]));
        if (key && !section.Keys.AddFirst(*key, static_cast<qsizetype>(i),
                                          [&](qsizetype at) { return KeyAt(section, at); }))
            section.RepeatedKeys = true;
    }
}

void TbsINIFile::RebuildResourceIndex() {
    m_resourceStrings.Clear();
    if (m_resourceSection < 0)
        return;
    const TSection& section = m_sections[static_cast<std::size_t>(m_resourceSection)];
    for (std::size_t i = 0; i < section.Lines.size(); ++i) {
        if (const std::optional<QStringView> key = KeyOf(TextOf(section.Lines[i])))
            m_resourceStrings.Add(*key, static_cast<qsizetype>(i));
    }
}

qsizetype TbsINIFile::FindSection(QStringView name) const {
    return m_sectionIndex.Find(name, [&](qsizetype at) { return TextOf(m_sections[at].Name); });
}

qsizetype TbsINIFile::FindEntry(const TSection& section, QStringView key) const {
    return section.Keys.Find(key, [&](qsizetype at) { return KeyAt(section, at); });
}

// The section last found is the first of its name, so a name that matches it finds it.
qsizetype TbsINIFile::FindSectionAfterLastFound(QStringView name) const {
    const qsizetype last = m_lastFound.Section;
    if (last >= 0 && NamesMatch(TextOf(m_sections[static_cast<std::size_t>(last)].Name), name))
        return last;
    return FindSection(name);
}

// Without repeated keys the line holding a key is the first that does, so the line after
// the one found last answers when it holds the key; else the index does.
qsizetype TbsINIFile::FindEntryAfterLastFound(qsizetype section, QStringView key) const {
    const TSection& lines = m_sections[static_cast<std::size_t>(section)];
    const qsizetype next = m_lastFound.Line + 1;
    const bool nextHoldsIt =
        m_lastFound.Section == section && !lines.RepeatedKeys && LineHoldsKey(lines, next, key);
    const qsizetype entry = nextHoldsIt ? next : FindEntry(lines, key);
    if (entry >= 0)
        m_lastFound = {section, entry};
    return entry;
}

bool TbsINIFile::LineHoldsKey(const TSection& section, qsizetype line, QStringView key) const {
    if (line < 0 || line >= static_cast<qsizetype>(section.Lines.size()))
        return false;
    const std::optional<QStringView> held =
        KeyOf(TextOf(section.Lines[static_cast<std::size_t>(line)]));
    return held && NamesMatch(*held, key);
}

std::optional<QStringView> TbsINIFile::FindValue(const QString& section, const QString& key) const {
    const qsizetype found = FindSectionAfterLastFound(section);
    if (found < 0)
        return std::nullopt;
    const qsizetype entry = FindEntryAfterLastFound(found, key);
    if (entry < 0)
        return std::nullopt;
    // The line's key matches `key`, so it is as long: its first "=" stands right after it,
    // and the line need not be searched for it again.
    const TSection& lines = m_sections[static_cast<std::size_t>(found)];
    return TextOf(lines.Lines[static_cast<std::size_t>(entry)]).sliced(key.size() + 1);
}

QString TbsINIFile::ReadString(const QString& section, const QString& key,
                               const QString& defaultValue) const {
    const std::optional<QStringView> value = FindValue(section, key);
    return value ? value->toString() : defaultValue;
}

QStringList TbsINIFile::ReadSection(const QString& section) const {
    QStringList keys;
    const qsizetype found = FindSection(section);
    if (found < 0)
        return keys;
    const TSection& lines = m_sections[static_cast<std::size_t>(found)];
    keys.reserve(static_cast<qsizetype>(lines.Lines.size()));
    for (std::size_t i = 0; i < lines.Lines.size(); ++i)
        keys.append(KeyAt(lines, static_cast<qsizetype>(i)).toString());
    // The keys are mostly read next, from the first on.
    m_lastFound = {found, -1};
    return keys;
}

TbsINIFile::TSectionEntries TbsINIFile::ReadSectionEntries(const QString& section) const {
    TSectionEntries read{m_text, {}};
    const qsizetype found = FindSection(section);
    if (found < 0)
        return read;
    const TSection& lines = m_sections[static_cast<std::size_t>(found)];
    read.Lines.reserve(lines.Lines.size());
    for (std::size_t i = 0; i < lines.Lines.size(); ++i)
        read.Lines.push_back(EntryAt(lines, static_cast<qsizetype>(i)));
    return read;
}

TbsINIFile::TSectionEntry TbsINIFile::EntryAt(const TSection& section, qsizetype line) const {
    const QStringView text = TextOf(section.Lines[static_cast<std::size_t>(line)]);
    const qsizetype equals = text.indexOf(u'=');
    TSectionEntry entry;
    entry.Key = equals < 0 ? QStringView() : text.first(equals);
    // Without repeated keys a line holding "=" is the first to hold its key; a line without
    // one lists the empty key, which only a line starting with "=" holds.
    if (equals >= 0 && !section.RepeatedKeys) {
        entry.Value = text.sliced(equals + 1);
        entry.AnsweringLine = line;
        return entry;
    }
    entry.AnsweringLine = FindEntry(section, entry.Key);
    if (entry.AnsweringLine >= 0)
        entry.Value = ValueOf(TextOf(section.Lines[static_cast<std::size_t>(entry.AnsweringLine)]));
    return entry;
}

QStringList TbsINIFile::ReadSectionValues(const QString& section) const {
    QStringList values;
    const qsizetype found = FindSection(section);
    if (found < 0)
        return values;
    const TSection& lines = m_sections[static_cast<std::size_t>(found)];
    values.reserve(static_cast<qsizetype>(lines.Lines.size()));
    for (const TSpan line : lines.Lines)
        values.append(TextOf(line).toString());
    return values;
}

QStringList TbsINIFile::ReadSections() const {
    QStringList names;
    names.reserve(static_cast<qsizetype>(m_sections.size()));
    for (const TSection& section : m_sections)
        names.append(TextOf(section.Name).toString());
    return names;
}

std::optional<QStringView> TbsINIFile::ResourceStringValue(std::int32_t identifier) const {
    const std::optional<qsizetype> line = m_resourceStrings.Find(identifier);
    if (!line)
        return std::nullopt;
    const TSection& section = m_sections[static_cast<std::size_t>(m_resourceSection)];
    return ValueOf(TextOf(section.Lines[static_cast<std::size_t>(*line)]));
}

void TbsINIFile::WriteString(const QString& section, const QString& key, const QString& value) {
    StartWrite();
    qsizetype target = FindSection(section);
    if (target < 0) {
        AppendSection(AppendText(section));
        target = static_cast<qsizetype>(m_sections.size()) - 1;
    }
    const TSpan line = AppendText(key + u'=' + value);
    const qsizetype entry = FindEntry(m_sections[static_cast<std::size_t>(target)], key);
    // A found key holds no "=", so the new line keeps the key it is filed under.
    if (entry >= 0)
        ReplaceLine(target, entry, line);
    else
        AppendLine(target, line);
    m_modified = true;
    CompactIfWasteful();
}

void TbsINIFile::DeleteKey(const QString& section, const QString& key) {
    StartWrite();
    const qsizetype target = FindSection(section);
    TSection* lines = target < 0 ? nullptr : &m_sections[static_cast<std::size_t>(target)];
    const qsizetype entry = lines ? FindEntry(*lines, key) : -1;
    if (entry >= 0) {
        Discard(lines->Lines[static_cast<std::size_t>(entry)]);
        lines->Lines.erase(lines->Lines.begin() + entry);
        // Later lines move up, and a later line with the same key may now come first.
        RebuildKeyIndex(*lines);
        if (target == m_resourceSection)
            RebuildResourceIndex();
    }
    m_modified = true;
    CompactIfWasteful();
}

void TbsINIFile::EraseSection(const QString& section) {
    StartWrite();
    const qsizetype found = FindSection(section);
    if (found >= 0) {
        const TSection& erased = m_sections[static_cast<std::size_t>(found)];
        Discard(erased.Name);
        for (const TSpan line : erased.Lines)
            Discard(line);
        m_sections.erase(m_sections.begin() + found);
        RebuildSectionIndex();
    }
    m_modified = true;
    CompactIfWasteful();
}

// Every write may move or replace the text that views handed out point into.
void TbsINIFile::StartWrite() {
    ForgetLastFound();
    ++m_writeCount;
}

void TbsINIFile::Discard(TSpan span) {
    m_unusedText += span.Length;
}

// Rebuilds the text once the unused part outweighs the rest, so edits cost amortised
// constant time per character and the text stays within twice what the lines hold.
void TbsINIFile::CompactIfWasteful() {
    if (m_unusedText < kUnusedTextWorthCompacting || m_unusedText * 2 < m_text.size())
        return;
    QString text;
    text.reserve(m_text.size() - m_unusedText);
    const auto move = [&](TSpan& span) {
        const qsizetype start = text.size();
        text += TextOf(span);
        span.Start = start;
    };
    for (TSection& section : m_sections) {
        move(section.Name);
        for (TSpan& line : section.Lines)
            move(line);
    }
    m_text = std::move(text);
    m_unusedText = 0;
}

QString TbsINIFile::LayoutText() const {
    qsizetype size = 0;
    for (const TSection& section : m_sections) {
        size += section.Name.Length + 1 + kSectionEnd.size() + kLineEnd.size();
        for (const TSpan line : section.Lines)
            size += line.Length + kLineEnd.size();
    }
    QString text;
    text.reserve(size);
    for (const TSection& section : m_sections) {
        text += u'[';
        text += TextOf(section.Name);
        text += kSectionEnd;
        for (const TSpan line : section.Lines) {
            text += TextOf(line);
            text += kLineEnd;
        }
        text += kLineEnd;
    }
    return text;
}

QByteArray TbsINIFile::ToBytes() const {
    TEncoding encoding = m_encoding;
    return EncodeText(LayoutText(), encoding);
}

void TbsINIFile::UpdateFile() {
    TEncoding encoding = m_encoding;
    const QByteArray bytes = EncodeText(LayoutText(), encoding);
    if (!WriteFileAtomically(FileName(), bytes))
        RaiseCreateError(FileName());
    m_encoding = encoding;
    m_modified = false;
}

TbsINIFile::TCloseResult TbsINIFile::Close() {
    if (QFileInfo(FileName()).isFile()) {
        if (IsReadOnlyFile(FileName()))
            return m_modified ? TCloseResult::ReadOnlyUnsaved : TCloseResult::Done;
        if (m_modified)
            UpdateFile();
        return TCloseResult::Done;
    }
    // The file has gone while the store was open: it is written again from memory.
    if (!m_sections.empty() && CreateEmptyFile(FileName()))
        UpdateFile();
    return TCloseResult::Done;
}
