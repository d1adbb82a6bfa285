// The settings file's text-level reader and writer (TIniFile's static functions) against a
// model of the layout written here from the class comment alone. Checks, for any text and
// any names and value:
//  - every read (values, keys of a section, section names) gives what the model reads;
//  - a write changes only the bytes the model says it may (the value of the key's line, or
//    the inserted line, or the appended section): every other byte stays, so unknown lines
//    are kept byte for byte;
//  - a value written reads back as written (line breaks as spaces, cut to the longest value
//    a read gives), and no other key's value changes;
//  - removing a key or a section removes exactly the model's lines and nothing else.
// Input: section, key and value (each ended by a backslash and another byte, as
// FuzzedDataProvider reads them), then the text; all decoded as UTF-8.
#include "toolkit/files/TIniFile.h"

#include "FuzzCheck.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// --- The model -----------------------------------------------------------------------------

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QString Trimmed(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

bool Same(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

struct Line {
    qsizetype begin = 0; // content [begin, end), line break [end, next)
    qsizetype end = 0;
    qsizetype next = 0;
    enum { Other, Section, Key } kind = Other;
    QString name;
    qsizetype equals = -1; // a key's "=" position in the text
};

class Model {
public:
    explicit Model(const QString& text) : m_text(text) { Split(); }

    const std::vector<Line>& Lines() const { return m_lines; }

    // The first section of that name: index of its header, or -1; its lines up to the next
    // header in `last`.
    qsizetype FindSection(const QString& section, qsizetype& last) const {
        for (qsizetype i = 0; i < Count(); ++i) {
            if (At(i).kind == Line::Section && Same(At(i).name, section)) {
                last = SectionEnd(i);
                return i;
            }
        }
        return -1;
    }
    qsizetype SectionEnd(qsizetype header) const {
        qsizetype i = header + 1;
        while (i < Count() && At(i).kind != Line::Section)
            ++i;
        return i;
    }
    qsizetype FindKey(const QString& section, const QString& key) const {
        qsizetype last = 0;
        const qsizetype header = FindSection(section, last);
        for (qsizetype i = header + 1; header >= 0 && i < last; ++i) {
            if (At(i).kind == Line::Key && Same(At(i).name, key))
                return i;
        }
        return -1;
    }

    std::optional<QString> Value(const QString& section, const QString& key) const {
        const qsizetype i = FindKey(section, key);
        if (i < 0)
            return std::nullopt;
        const Line& line = At(i);
        return ReadValue(m_text.mid(line.equals + 1, line.end - line.equals - 1));
    }

    QStringList Keys(const QString& section) const {
        QStringList keys;
        qsizetype last = 0;
        const qsizetype header = FindSection(section, last);
        for (qsizetype i = header + 1; header >= 0 && i < last; ++i) {
            if (At(i).kind == Line::Key)
                keys.append(At(i).name);
        }
        return keys;
    }

    QStringList SectionNames() const {
        QStringList names;
        for (const Line& line : m_lines) {
            if (line.kind == Line::Section && !names.contains(line.name, Qt::CaseInsensitive))
                names.append(line.name);
        }
        return names;
    }

    QString LineBreak() const {
        if (!m_lines.empty() && m_lines.front().next > m_lines.front().end)
            return m_text.mid(m_lines.front().end, m_lines.front().next - m_lines.front().end);
        return QStringLiteral("\n");
    }

    static QString ReadValue(const QString& raw) {
        QString value = Trimmed(raw);
        if (value.size() >= 2 && (value.front() == u'\'' || value.front() == u'"') &&
            value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        return Cut(value);
    }

    // A read gives at most MaxValueLength code units and never the first half of a pair.
    static QString Cut(QString value) {
        if (value.size() > TIniFile::MaxValueLength) {
            value.truncate(TIniFile::MaxValueLength);
            if (value.back().isHighSurrogate())
                value.chop(1);
        }
        return value;
    }

private:
    qsizetype Count() const { return static_cast<qsizetype>(m_lines.size()); }
    const Line& At(qsizetype i) const { return m_lines[static_cast<std::size_t>(i)]; }

    void Split() {
        qsizetype pos = m_text.startsWith(QChar(0xFEFF)) ? 1 : 0;
        while (pos < m_text.size()) {
            Line line;
            line.begin = pos;
            while (pos < m_text.size() && m_text[pos] != u'\r' && m_text[pos] != u'\n')
                ++pos;
            line.end = pos;
            if (m_text.mid(pos, 2) == u"\r\n")
                pos += 2;
            else if (pos < m_text.size())
                ++pos;
            line.next = pos;
            Classify(line);
            m_lines.push_back(line);
        }
    }

    void Classify(Line& line) const {
        const QString content = m_text.mid(line.begin, line.end - line.begin);
        const QString trimmed = Trimmed(content);
        // A "[" without a "]" after it opens no section, and such a line is no key either.
        if (trimmed.startsWith(u'[')) {
            const qsizetype close = trimmed.lastIndexOf(u']');
            if (close > 0) {
                line.kind = Line::Section;
                line.name = Trimmed(trimmed.mid(1, close - 1));
            }
            return;
        }
        if (trimmed.startsWith(u';'))
            return;
        const qsizetype equals = content.indexOf(u'=');
        if (equals < 0 || Trimmed(content.left(equals)).isEmpty())
            return;
        line.kind = Line::Key;
        line.name = Trimmed(content.left(equals));
        line.equals = line.begin + equals;
    }

    QString m_text;
    std::vector<Line> m_lines;
};

// --- Checks --------------------------------------------------------------------------------

bool OneLine(const QString& name) {
    return !name.contains(u'\r') && !name.contains(u'\n');
}

// The names can be found again once written: one line each, no blanks around them, and a
// key that starts no section or comment and holds no "=".
bool NamesFindable(const QString& section, const QString& key) {
    return OneLine(section) && OneLine(key) && Trimmed(section) == section && Trimmed(key) == key &&
           !key.isEmpty() && !key.contains(u'=') && !key.startsWith(u'[') && !key.startsWith(u';');
}

QString ExpectedRead(QString value) {
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return Model::Cut(value);
}

void CheckReads(const QString& text, const QString& section, const QString& key) {
    const Model model(text);
    FUZZ_CHECK(TIniFile::SectionNames(text) == model.SectionNames());
    FUZZ_CHECK(TIniFile::FindValue(text, section, key) == model.Value(section, key));
    FUZZ_CHECK(TIniFile::SectionKeys(text, section) == model.Keys(section));
    for (const QString& name : model.SectionNames()) {
        FUZZ_CHECK(TIniFile::SectionKeys(text, name) == model.Keys(name));
        for (const QString& k : model.Keys(name))
            FUZZ_CHECK(TIniFile::FindValue(text, name, k) == model.Value(name, k));
    }
}

// Every value but the one of `section`/`key` reads as before.
void CheckOtherValuesKept(const QString& before, const QString& after, const QString& section,
                          const QString& key) {
    const Model old(before);
    const Model now(after);
    for (const QString& name : old.SectionNames()) {
        for (const QString& k : old.Keys(name)) {
            if (!(Same(name, section) && Same(k, key)))
                FUZZ_CHECK(now.Value(name, k) == old.Value(name, k));
        }
    }
}

// `written` is `text` with [cut, cut + removed) replaced by `prefix` + a value + `suffix`,
// the value on one line; returns that value as stored.
QString StoredValueAt(const QString& text, const QString& written, qsizetype cut, qsizetype removed,
                      const QString& prefix, const QString& suffix) {
    const qsizetype kept = text.size() - removed;
    FUZZ_CHECK(written.size() >= kept + prefix.size() + suffix.size());
    FUZZ_CHECK(written.first(cut) == text.first(cut));
    const qsizetype tail = text.size() - cut - removed;
    FUZZ_CHECK(written.last(tail) == text.last(tail));
    const QString middle = written.mid(cut, written.size() - cut - tail);
    FUZZ_CHECK(middle.startsWith(prefix) && middle.endsWith(suffix));
    const QString stored = middle.mid(prefix.size(), middle.size() - prefix.size() - suffix.size());
    FUZZ_CHECK(!stored.contains(u'\r') && !stored.contains(u'\n'));
    return stored;
}

void CheckWrite(const QString& text, const QString& section, const QString& key,
                const QString& value) {
    const QString written = TIniFile::WithValue(text, section, key, value);
    const Model model(text);
    const QString lineBreak = model.LineBreak();
    const QString keyStart = key + u'=';
    QString stored;
    qsizetype last = 0;
    const qsizetype header = model.FindSection(section, last);
    const qsizetype found = model.FindKey(section, key);
    if (found >= 0) {
        // The line up to the blanks after "=" stays; the value to the line's end is replaced.
        const Line& line = model.Lines()[static_cast<std::size_t>(found)];
        qsizetype start = line.equals + 1;
        while (start < line.end && IsBlank(text[start]))
            ++start;
        stored = StoredValueAt(text, written, start, line.end - start, {}, {});
    } else if (header >= 0) {
        // After the section's last key, else after its header, as a line of its own.
        qsizetype after = header;
        for (qsizetype i = header + 1; i < last; ++i) {
            if (model.Lines()[static_cast<std::size_t>(i)].kind == Line::Key)
                after = i;
        }
        const Line& line = model.Lines()[static_cast<std::size_t>(after)];
        const QString before = line.next == line.end ? lineBreak : QString();
        stored = StoredValueAt(text, written, line.next, 0, before + keyStart, lineBreak);
    } else {
        const bool open = !text.isEmpty() && !text.endsWith(u'\n') && !text.endsWith(u'\r');
        const QString before =
            (open ? lineBreak : QString()) + u'[' + section + u']' + lineBreak + keyStart;
        stored = StoredValueAt(text, written, text.size(), 0, before, lineBreak);
    }
    FUZZ_CHECK(Model::ReadValue(stored) == ExpectedRead(value));
    // Only the value is made safe to write; names come from the program, and one that reads
    // back as another kind of line (a line break in it, a key like "[x]") changes the file's
    // structure.
    if (NamesFindable(section, key)) {
        FUZZ_CHECK(TIniFile::FindValue(written, section, key) == ExpectedRead(value));
        CheckOtherValuesKept(text, written, section, key);
    }
}

// `text` without the lines [first, last) of the model.
QString WithoutLines(const QString& text, const Model& model, qsizetype first, qsizetype last) {
    const auto& lines = model.Lines();
    const qsizetype begin = lines[static_cast<std::size_t>(first)].begin;
    return text.left(begin) + text.mid(lines[static_cast<std::size_t>(last - 1)].next);
}

void CheckRemovals(const QString& text, const QString& section, const QString& key) {
    const Model model(text);
    // Every line of the key in the first section of that name, and nothing else.
    QString expected = text;
    bool any = false;
    qsizetype last = 0;
    const qsizetype header = model.FindSection(section, last);
    for (qsizetype i = last; header >= 0 && i-- > header + 1;) {
        const Line& line = model.Lines()[static_cast<std::size_t>(i)];
        if (line.kind == Line::Key && Same(line.name, key)) {
            expected = WithoutLines(expected, model, i, i + 1);
            any = true;
        }
    }
    const std::optional<QString> withoutKey = TIniFile::WithoutKey(text, section, key);
    FUZZ_CHECK(withoutKey.has_value() == any);
    if (any) {
        FUZZ_CHECK(*withoutKey == expected);
        CheckOtherValuesKept(text, *withoutKey, section, key);
    }

    // Every section of that name with its lines.
    expected = text;
    any = false;
    const auto& lines = model.Lines();
    for (qsizetype i = static_cast<qsizetype>(lines.size()); i-- > 0;) {
        if (lines[static_cast<std::size_t>(i)].kind == Line::Section &&
            Same(lines[static_cast<std::size_t>(i)].name, section)) {
            expected = WithoutLines(expected, model, i, model.SectionEnd(i));
            any = true;
        }
    }
    const std::optional<QString> withoutSection = TIniFile::WithoutSection(text, section);
    FUZZ_CHECK(withoutSection.has_value() == any);
    if (any)
        FUZZ_CHECK(*withoutSection == expected);
}

QString Utf8(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const QString section = Utf8(input.ConsumeRandomLengthString(256));
    const QString key = Utf8(input.ConsumeRandomLengthString(256));
    const QString value = Utf8(input.ConsumeRandomLengthString(4096));
    const QString text = Utf8(input.ConsumeRemainingBytesAsString());

    CheckReads(text, section, key);
    CheckWrite(text, section, key, value);
    CheckRemovals(text, section, key);
    // The same on the file's own first section and key, which the text surely holds.
    const Model model(text);
    if (const QStringList names = model.SectionNames(); !names.isEmpty()) {
        const QStringList keys = model.Keys(names.front());
        const QString first = keys.isEmpty() ? key : keys.front();
        CheckWrite(text, names.front(), first, value);
        CheckRemovals(text, names.front(), first);
    }
    return 0;
}
