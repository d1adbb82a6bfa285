/*
 * Edits INI text in place by position instead of rebuilding it from a parsed model. ScanLines cuts
 * the text into classified lines with offsets, FindSection and FindKey choose indexes into that
 * list, and the edits splice the text at those offsets, which leaves everything else untouched.
 * The file functions load the text, run it through these and hand the result to WriteText. Loading
 * for a write throws where loading for a read gives an empty text, because an edit based on that
 * empty text would replace the real content.
 */
#include "toolkit/files/TIniFile.h"

#include "runtime/Exceptions.h"
#include "runtime/ResStrings.h"
#include "toolkit/files/FileLimits.h"
#include "toolkit/files/PrivateFolders.h"
#include "toolkit/files/QtText.h"
#include "toolkit/files/TextFiles.h"

#include <QFileInfo>

#include <vector>

namespace {

// One line of the text: its content is [Begin, End), its line break [End, Next).
struct TLine {
    // Other covers blank lines, comments and anything unrecognised; such lines stay in the list so
    // that edits can step over them.
    enum class TKind { Other, Section, Key };

    qsizetype Begin = 0;
    qsizetype End = 0;
    qsizetype Next = 0;
    TKind Kind = TKind::Other;
    // A view into the scanned text, so a line must not outlive that text or be used after it
    // changes.
    QStringView Name;         // the section's or the key's name, without blanks
    qsizetype ValueBegin = 0; // for a key: the position after its "="
};

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

bool IsQuote(QChar c) {
    return c == u'"' || c == u'\'';
}

// Strips spaces and tabs only; QStringView::trimmed would take other white space too.
QStringView TrimBlanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

bool SameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Needs Begin and End already set, and fills in the rest; a line that is neither section nor key
// keeps Kind as Other.
void Classify(QStringView text, TLine& line) {
    const QStringView content = text.sliced(line.Begin, line.End - line.Begin);
    const QStringView trimmed = TrimBlanks(content);
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.lastIndexOf(u']');
        // The result is -1 without a "]". "[]" gives 1 and so opens a section with an empty name.
        if (close > 0) {
            line.Kind = TLine::TKind::Section;
            line.Name = TrimBlanks(trimmed.sliced(1, close - 1));
        }
        return;
    }
    if (trimmed.startsWith(u';'))
        return;
    // Searched in the untrimmed content so that the index counts from line.Begin: for "  a = 1"
    // beginning at 10, `equals` is 4 and ValueBegin becomes 15.
    const qsizetype equals = content.indexOf(u'=');
    if (equals < 0)
        return;
    const QStringView name = TrimBlanks(content.first(equals));
    if (name.isEmpty())
        return;
    line.Kind = TLine::TKind::Key;
    line.Name = name;
    line.ValueBegin = line.Begin + equals + 1;
}

std::vector<TLine> ScanLines(QStringView text) {
    // A byte-order mark before the first line is not part of it.
    const qsizetype skipped = text.startsWith(QChar(0xFEFF)) ? 1 : 0;
    std::vector<TLine> lines;
    for (const TTextLine& found : TTextLines(text.sliced(skipped))) {
        TLine line;
        // Offsets are counted in the whole text, mark included, so that edits can cut the original
        // directly; after a mark the first line begins at 1.
        line.Begin = skipped + found.Offset;
        line.End = line.Begin + found.Text.size();
        line.Next = line.End + found.LineBreak.size();
        Classify(text, line);
        lines.push_back(line);
    }
    return lines;
}

// The first section of a name: its header line and its other lines [First, Last).
struct TSectionRange {
    std::size_t Header = 0;
    std::size_t First = 0;
    std::size_t Last = 0;
    bool Found = false;
};

// The index of the next section line at or after `first`, or lines.size() when the last section
// runs to the end of the text.
std::size_t SectionEnd(const std::vector<TLine>& lines, std::size_t first) {
    std::size_t i = first;
    while (i < lines.size() && lines[i].Kind != TLine::TKind::Section)
        ++i;
    return i;
}

TSectionRange FindSection(const std::vector<TLine>& lines, QStringView section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // For the lines "[a]", "x=1", "[b]", looking up "a" gives Header 0, First 1 and Last 2.
        if (lines[i].Kind == TLine::TKind::Section && SameName(lines[i].Name, section))
            return {i, i + 1, SectionEnd(lines, i + 1), true};
    }
    return {};
}

// The first line of `key` in the section, or range.Last when it is missing.
std::size_t FindKey(const std::vector<TLine>& lines, const TSectionRange& range, QStringView key) {
    for (std::size_t i = range.First; i < range.Last; ++i) {
        if (lines[i].Kind == TLine::TKind::Key && SameName(lines[i].Name, key))
            return i;
    }
    return range.Last;
}

// The order matters: blanks go before quotes, so blanks inside the quotes survive, and the length
// limit applies to what is left.
QString ReadValue(QStringView text, const TLine& line) {
    QStringView value = TrimBlanks(text.sliced(line.ValueBegin, line.End - line.ValueBegin));
    // Without the size check a lone quote would count as both ends of a pair, and the slice length
    // would be negative.
    if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    if (value.size() > TIniFile::MaxValueLength) {
        qsizetype length = TIniFile::MaxValueLength;
        // The limit counts UTF-16 units, so the cut can fall inside a surrogate pair; the value
        // then keeps 2046 units.
        if (value[length - 1].isHighSurrogate())
            --length; // never keep half a character
        value = value.first(length);
    }
    return value.toString();
}

// The line break that new lines get: the text's first one, else LF.
QStringView LineBreakOf(QStringView text, const std::vector<TLine>& lines) {
    if (!lines.empty() && lines.front().Next > lines.front().End)
        return text.sliced(lines.front().End, lines.front().Next - lines.front().End);
    // The view may be returned because the literal lives as long as the program.
    return u"\n";
}

// The value as it goes into the file: on one line, and quoted where reading would otherwise
// lose its outer blanks or its own pair of quotes.
QString StoredValue(QStringView value) {
    QString out = value.toString();
    // Replaced before the checks below, since a line break at either end turns into an outer blank
    // that needs quotes. CR LF becomes two spaces.
    out.replace(u'\r', u' ');
    out.replace(u'\n', u' ');
    const bool outerBlank = !out.isEmpty() && (IsBlank(out.front()) || IsBlank(out.back()));
    // A value "a" that carries its own quotes is stored as ""a"", and ReadValue takes off just the
    // outer pair.
    const bool enclosed = out.size() >= 2 && IsQuote(out.front()) && out.back() == out.front();
    if (outerBlank || enclosed)
        out = u'"' + out + u'"';
    return out;
}

// `text` with `insertion` placed after the line `line` (as a line of its own).
QString InsertAfterLine(QStringView text, const TLine& line, QStringView lineBreak,
                        const QString& insertion) {
    // Adding y=2 after the last line of "[a]\nx=1" gives "[a]\nx=1\ny=2\n": the old last line is
    // ended first, or both keys would share one line.
    QString out = text.first(line.Next).toString();
    if (line.Next == line.End) // the last line has no line break yet
        out += lineBreak;
    out += insertion;
    out += lineBreak;
    out += text.sliced(line.Next);
    return out;
}

QString AppendSection(QStringView text, QStringView lineBreak, QStringView section,
                      const QString& keyLine) {
    QString out = text.toString();
    // An unfinished last line is ended first, or the header would become part of it. An empty text
    // gets no leading break.
    if (!out.isEmpty() && !out.endsWith(u'\n') && !out.endsWith(u'\r'))
        out += lineBreak;
    out += u'[';
    out += section;
    out += u']';
    out += lineBreak;
    out += keyLine;
    out += lineBreak;
    return out;
}

// `text` without the lines [first, last).
void RemoveLines(QString& text, const std::vector<TLine>& lines, std::size_t first,
                 std::size_t last) {
    if (first >= last)
        return;
    const qsizetype begin = lines[first].Begin;
    text.remove(begin, lines[last - 1].Next - begin);
}

} // namespace

TIniFile::TIniFile(QString fileName) : TCustomIniFile(std::move(fileName)) {}

// ---------------------------------------------------------------------------------------
// Text level

std::optional<QString> TIniFile::FindValue(QStringView text, QStringView section, QStringView key) {
    const std::vector<TLine> lines = ScanLines(text);
    const TSectionRange range = FindSection(lines, section);
    if (!range.Found)
        return std::nullopt;
    const std::size_t index = FindKey(lines, range, key);
    if (index == range.Last)
        return std::nullopt;
    return ReadValue(text, lines[index]);
}

// Replaces the value of an existing key, adds a line to an existing section, or appends a section,
// in that order of preference. `section` and `key` go in as given; only the value passes through
// StoredValue.
QString TIniFile::WithValue(QStringView text, QStringView section, QStringView key,
                            QStringView value) {
    const std::vector<TLine> lines = ScanLines(text);
    const QStringView lineBreak = LineBreakOf(text, lines);
    const QString newValue = StoredValue(value);
    const QString keyLine = key.toString() + u'=' + newValue;

    const TSectionRange range = FindSection(lines, section);
    if (!range.Found)
        return AppendSection(text, lineBreak, section, keyLine);

    const std::size_t index = FindKey(lines, range, key);
    if (index != range.Last) {
        const TLine& line = lines[index];
        qsizetype valueStart = line.ValueBegin;
        // Keeps the spacing after "=": "a = 1" set to 2 becomes "a = 2". What follows up to End is
        // replaced, old quotes and trailing blanks included, while the line break stays.
        while (valueStart < line.End && IsBlank(text[valueStart]))
            ++valueStart;
        return text.first(valueStart).toString() + newValue + text.sliced(line.End).toString();
    }

    // Starting at the header puts the first key of an empty section right below it. Otherwise the
    // last key wins, so blank lines and comments that trail the section stay below the new key.
    std::size_t after = range.Header;
    for (std::size_t i = range.First; i < range.Last; ++i) {
        if (lines[i].Kind == TLine::TKind::Key)
            after = i;
    }
    return InsertAfterLine(text, lines[after], lineBreak, keyLine);
}

QStringList TIniFile::SectionKeys(QStringView text, QStringView section) {
    const std::vector<TLine> lines = ScanLines(text);
    const TSectionRange range = FindSection(lines, section);
    QStringList keys;
    for (std::size_t i = range.First; range.Found && i < range.Last; ++i) {
        // A key that occurs twice is listed twice, although FindValue sees only its first line.
        if (lines[i].Kind == TLine::TKind::Key)
            keys.append(lines[i].Name.toString());
    }
    return keys;
}

QStringList TIniFile::SectionNames(QStringView text) {
    QStringList names;
    for (const TLine& line : ScanLines(text)) {
        if (line.Kind == TLine::TKind::Section &&
            !names.contains(line.Name.toString(), Qt::CaseInsensitive))
            names.append(line.Name.toString());
    }
    return names;
}

std::optional<QString> TIniFile::WithoutSection(QStringView text, QStringView section) {
    const std::vector<TLine> lines = ScanLines(text);
    QString out = text.toString();
    bool found = false;
    // From the back, so that the positions of the lines before stay valid.
    for (std::size_t i = lines.size(); i-- > 0;) {
        if (lines[i].Kind == TLine::TKind::Section && SameName(lines[i].Name, section)) {
            // Section ends are looked up in the unchanged line list. Each range stops at the next
            // header, so neighbouring sections of the same name never overlap.
            RemoveLines(out, lines, i, SectionEnd(lines, i + 1));
            found = true;
        }
    }
    if (!found)
        return std::nullopt;
    return out;
}

std::optional<QString> TIniFile::WithoutKey(QStringView text, QStringView section,
                                            QStringView key) {
    const std::vector<TLine> lines = ScanLines(text);
    const TSectionRange range = FindSection(lines, section);
    QString out = text.toString();
    bool found = false;
    // Goes on after a match: if only the first line went, a later duplicate would become the value
    // that FindValue returns.
    for (std::size_t i = range.Last; range.Found && i-- > range.First;) {
        if (lines[i].Kind == TLine::TKind::Key && SameName(lines[i].Name, key)) {
            RemoveLines(out, lines, i, i + 1);
            found = true;
        }
    }
    if (!found)
        return std::nullopt;
    return out;
}

// ---------------------------------------------------------------------------------------
// File level

QString TIniFile::ReadString(const QString& section, const QString& key,
                             const QString& defaultValue) const {
    return FindValue(ReadText(), section, key).value_or(defaultValue);
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    WriteStrings(section, {{key, value}});
}

void TIniFile::WriteStrings(const QString& section, const TKeyValues& values) {
    TFileText file = ReadTextForWrite();
    // Each pass scans the text anew, because the previous edit moved the offsets. If a key occurs
    // twice in `values`, the later value stands.
    for (const auto& [key, value] : values)
        file.Text = WithValue(file.Text, section, key, value);
    WriteText(file.Text, file.Encoding);
}

QStringList TIniFile::ReadSection(const QString& section) const {
    return SectionKeys(ReadText(), section);
}

QStringList TIniFile::ReadSections() const {
    return SectionNames(ReadText());
}

void TIniFile::EraseSection(const QString& section) {
    const TFileText file = ReadTextForWrite();
    // Nothing removed means no write, so erasing from a missing file does not create it.
    if (const auto text = WithoutSection(file.Text, section))
        WriteText(*text, file.Encoding);
}

void TIniFile::DeleteKey(const QString& section, const QString& key) {
    const TFileText file = ReadTextForWrite();
    if (const auto text = WithoutKey(file.Text, section, key))
        WriteText(*text, file.Encoding);
}

void TIniFile::UpdateFile() {}

QString TIniFile::ReadText() const {
    const TReadResult read = ReadFileBounded(FileName(), kSettingsFileLimit);
    if (!read)
        return {};
    // DecodeText reports the encoding, which only a write needs; here it is dropped.
    TTextEncoding encoding;
    return DecodeText(read.Bytes, encoding);
}

TIniFile::TFileText TIniFile::ReadTextForWrite() const {
    const QFileInfo info(FileName());
    // Only a file that does not exist may count as empty; the write then creates it, in the
    // default UTF-8. Every failure after this point throws.
    if (!info.exists())
        return {};
    if (info.isDir())
        RaiseWriteError(QStringLiteral("a folder has its name"));
    const TReadResult read = ReadFileBounded(FileName(), kSettingsFileLimit);
    if (!read)
        RaiseWriteError(QStringLiteral("the file cannot be read: ") + read.Reason);
    TFileText file;
    file.Text = DecodeText(read.Bytes, file.Encoding);
    return file;
}

void TIniFile::WriteText(const QString& text, TTextEncoding encoding) const {
    const QByteArray bytes = encoding == TTextEncoding::Latin1 ? text.toLatin1() : text.toUtf8();
    // Must come before the write, which puts its temporary file beside the target and so needs the
    // folder.
    if (m_createsFolder) {
        if (const TWriteResult made = CreatePrivateFolders(QFileInfo(FileName()).absolutePath());
            !made)
            RaiseWriteError(made.Reason);
    }
    if (const TWriteResult result = WriteFileAtomically(FileName(), bytes); !result)
        RaiseWriteError(result.Reason);
}

void TIniFile::RaiseWriteError(const QString& reason) const {
    throw EIniFileWriteError(QFileInfo(FileName()).absoluteFilePath(), reason);
}

// The message is built from the path alone; the reason is kept apart for Reason().
EIniFileWriteError::EIniFileWriteError(const QString& path, QString reason)
    : EIniFileException(ResStr::SIniFileWriteError, {AsU16(path)}), m_reason(std::move(reason)) {}
