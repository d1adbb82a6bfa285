#include "localisation/bsINIFile.h"

#include "localisation/bsINILines.h"
#include "runtime/Exceptions.h"
#include "runtime/ResStrings.h"
#include "toolkit/QtText.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

constexpr QStringView kLineEnd = u"\r\n";
constexpr QStringView kSectionEnd = u"]\r\n";

// Files `position` under `key` unless an earlier position holds it: the first match wins.
void IndexFirst(QHash<QString, qsizetype>& index, QString key, qsizetype position) {
    if (!index.contains(key))
        index.insert(std::move(key), position);
}

QByteArray ReadFileBytes(const QString& fileName) {
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return {};
    QFile file(fileName);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError)
        throw EFOpenError(ResStr::SFOpenError, {AsU16(fileName)});
    return bytes;
}

[[noreturn]] void RaiseCreateError(const QString& fileName) {
    throw EFCreateError(ResStr::SFCreateError, {AsU16(fileName)});
}

// Creates an empty file; false when it cannot be created. Throws EInOutError when the file
// was created but cannot be closed.
bool CreateEmptyFile(const QString& fileName) {
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::WriteOnly))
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
    const QString text = DecodeText(TextBytes(content), m_encoding);
    for (const TTextLine& line : TTextLines(text)) {
        switch (LineKindOf(line.Text)) {
        case TLineKind::Blank:
        case TLineKind::Comment:
            break;
        case TLineKind::Header:
            AppendSection(SectionNameOf(line.Text).toString());
            break;
        case TLineKind::Entry:
        case TLineKind::NoEquals:
            if (!m_sections.empty())
                AppendLine(m_sections.back(), line.Text.toString());
            break;
        }
    }
}

void TbsINIFile::AppendSection(QString name) {
    IndexFirst(m_sectionIndex, FoldedKey(name), static_cast<qsizetype>(m_sections.size()));
    m_sections.push_back(TSection{std::move(name), {}, {}});
}

void TbsINIFile::AppendLine(TSection& section, QString line) {
    // A line written through the store is indexed by its key whatever it looks like: only
    // the reading of a file skips comments and takes headers.
    if (const std::optional<QStringView> key = KeyOf(line))
        IndexFirst(section.KeyIndex, FoldedKey(*key), section.Lines.size());
    section.Lines.append(std::move(line));
}

void TbsINIFile::RebuildSectionIndex() {
    m_sectionIndex.clear();
    for (std::size_t i = 0; i < m_sections.size(); ++i)
        IndexFirst(m_sectionIndex, FoldedKey(m_sections[i].Name), static_cast<qsizetype>(i));
}

void TbsINIFile::RebuildKeyIndex(TSection& section) {
    section.KeyIndex.clear();
    for (qsizetype i = 0; i < section.Lines.size(); ++i) {
        if (const std::optional<QStringView> key = KeyOf(section.Lines[i]))
            IndexFirst(section.KeyIndex, FoldedKey(*key), i);
    }
}

const TbsINIFile::TSection* TbsINIFile::FindSection(const QString& name) const {
    const auto found = m_sectionIndex.constFind(FoldedKey(name));
    return found == m_sectionIndex.cend() ? nullptr : &m_sections[*found];
}

TbsINIFile::TSection* TbsINIFile::FindSection(const QString& name) {
    return const_cast<TSection*>(std::as_const(*this).FindSection(name));
}

qsizetype TbsINIFile::FindEntry(const TSection& section, const QString& key) {
    return section.KeyIndex.value(FoldedKey(key), -1);
}

QString TbsINIFile::ReadString(const QString& section, const QString& key,
                               const QString& defaultValue) const {
    const TSection* found = FindSection(section);
    const qsizetype entry = found ? FindEntry(*found, key) : -1;
    if (entry < 0)
        return defaultValue;
    return ValueOf(found->Lines[entry]).toString();
}

QStringList TbsINIFile::ReadSection(const QString& section) const {
    QStringList keys;
    if (const TSection* found = FindSection(section)) {
        keys.reserve(found->Lines.size());
        for (const QString& line : found->Lines)
            keys.append(KeyOf(line).value_or(QStringView()).toString());
    }
    return keys;
}

QStringList TbsINIFile::ReadSectionValues(const QString& section) const {
    const TSection* found = FindSection(section);
    return found ? found->Lines : QStringList();
}

QStringList TbsINIFile::ReadSections() const {
    QStringList names;
    names.reserve(static_cast<qsizetype>(m_sections.size()));
    for (const TSection& section : m_sections)
        names.append(section.Name);
    return names;
}

void TbsINIFile::WriteString(const QString& section, const QString& key, const QString& value) {
    TSection* target = FindSection(section);
    if (!target) {
        AppendSection(section);
        target = &m_sections.back();
    }
    QString line = key + u'=' + value;
    const qsizetype entry = FindEntry(*target, key);
    // A found key holds no "=", so the new line keeps the key it is filed under.
    if (entry >= 0)
        target->Lines[entry] = std::move(line);
    else
        AppendLine(*target, std::move(line));
    m_modified = true;
}

void TbsINIFile::DeleteKey(const QString& section, const QString& key) {
    TSection* target = FindSection(section);
    const qsizetype entry = target ? FindEntry(*target, key) : -1;
    if (entry >= 0) {
        target->Lines.removeAt(entry);
        // Later lines move up, and a later line with the same key may now come first.
        RebuildKeyIndex(*target);
    }
    m_modified = true;
}

void TbsINIFile::EraseSection(const QString& section) {
    const auto found = m_sectionIndex.constFind(FoldedKey(section));
    if (found != m_sectionIndex.cend()) {
        m_sections.erase(m_sections.begin() + *found);
        RebuildSectionIndex();
    }
    m_modified = true;
}

QString TbsINIFile::LayoutText() const {
    QString text;
    for (const TSection& section : m_sections) {
        text += u'[';
        text += section.Name;
        text += kSectionEnd;
        for (const QString& line : section.Lines) {
            text += line;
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
