/*
 * Builds a desktop entry by copying a base entry line by line and putting the program's texts in
 * after its main group header. WriteDesktopEntry decodes and splits the base, then has
 * MainGroupLine find the header and TextSetInBase make sure the group does not set the texts
 * itself. Only when both succeed does TextLines write the keys, each value passing through
 * DesktopEntryValue. The first problem found is returned with an empty text, so a caller never
 * gets half an entry.
 */
#include "lngtool/exchange/DesktopEntryWriter.h"

#include "lngtool/DesktopEntryTexts.h"
#include "toolkit/files/TextFiles.h"

#include <QStringList>

#include <variant>

namespace {

// Compared with a whole line, so a header with anything after the bracket does not count as this
// group.
constexpr QStringView kMainGroup = u"[Desktop Entry]";

bool IsGroupHeader(QStringView line) {
    return line.startsWith(u'[');
}

// A "#" starts a comment only as the first character of the line.
bool IsBlankOrComment(QStringView line) {
    return line.trimmed().isEmpty() || line.startsWith(u'#');
}

// The key of an entry line without its locale ("Name[fr]=x" gives "Name"); empty for a line
// without "=".
QStringView BareKey(QStringView line) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return {};
    const QStringView key = line.first(equals).trimmed();
    const qsizetype bracket = key.indexOf(u'[');
    return bracket < 0 ? key : key.first(bracket);
}

// Keys of the desktop format are matched exactly: "name" would be another key.
bool IsTextKey(QStringView key) {
    for (const TDesktopEntryText& text : DesktopEntryTexts()) {
        if (key == text.Key)
            return true;
    }
    return false;
}

// Only the first blank needs the escape: "  x" becomes "\s x", and as the value then starts with a
// backslash, the second blank is no longer at risk.
QString Escaped(QStringView text) {
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        default:
            out += c;
        }
    }
    // Readers drop blanks after "=", so a blank the text starts with is written as an escape.
    if (out.startsWith(u' '))
        out.replace(0, 1, QStringLiteral("\\s"));
    return out;
}

// The index of the "[Desktop Entry]" line, or the problem that stands in its way.
std::variant<qsizetype, TProblem> MainGroupLine(const QStringList& lines) {
    // Each line passed over is blank or a comment, because any other line ends the search, either
    // as the header or as a problem.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] == kMainGroup)
            return i;
        if (IsGroupHeader(lines[i]) || !IsBlankOrComment(lines[i]))
            return TProblem{static_cast<int>(i + 1),
                            QStringLiteral("only comments may stand before the [Desktop Entry] "
                                           "group, which must come first")};
    }
    // Reached only when the base holds nothing but blank lines and comments, so there is no line
    // to point at.
    return TProblem{0, QStringLiteral("there is no [Desktop Entry] group")};
}

// The search ends at the next group header, since other groups, such as those of actions, may have
// a "Name" of their own. The locale is cut off before comparing, so "Name[fr]=x" is refused like
// "Name=x"; either could otherwise end up twice in the group.
std::optional<TProblem> TextSetInBase(const QStringList& lines, qsizetype group) {
    for (qsizetype i = group + 1; i < lines.size() && !IsGroupHeader(lines[i]); ++i) {
        const QStringView key = BareKey(lines[i]);
        if (!lines[i].startsWith(u'#') && IsTextKey(key))
            return TProblem{static_cast<int>(i + 1),
                            QStringLiteral("%1 is set here, but the language files give it; "
                                           "leave it out of the base entry")
                                .arg(key)};
    }
    return std::nullopt;
}

// The lines go text by text: "Name=", then "Name[de]=" and "Name[fr]=", then the next key. A
// language without the text gets no line, and readers fall back to the key without a locale.
QString TextLines(const QHash<QString, QString>& untranslated,
                  const std::vector<TDesktopEntryLanguage>& languages) {
    QString out;
    for (const TDesktopEntryText& text : DesktopEntryTexts()) {
        out += text.Key + u'=' +
               DesktopEntryValue(untranslated.value(text.Key, text.Text), text.IsList) + u'\n';
        for (const TDesktopEntryLanguage& language : languages) {
            if (const auto found = language.Texts.constFind(text.Key);
                found != language.Texts.cend())
                out += text.Key + u'[' + language.LocaleCode + QStringLiteral("]=") +
                       DesktopEntryValue(*found, text.IsList) + u'\n';
        }
    }
    return out;
}

} // namespace

TDesktopEntryResult WriteDesktopEntry(QByteArrayView base,
                                      const QHash<QString, QString>& untranslated,
                                      const std::vector<TDesktopEntryLanguage>& languages) {
    // DecodeText sets this to the encoding it found; the starting value is only a placeholder for
    // the call.
    TTextEncoding encoding = TTextEncoding::Utf8;
    const QString text = DecodeText(base, encoding);
    if (encoding != TTextEncoding::Utf8)
        return {{}, TProblem{0, QStringLiteral("a desktop entry is UTF-8, and this is not")}};
    QStringList lines;
    for (const TTextLine& line : TTextLines(text))
        lines += line.Text.toString();
    const std::variant<qsizetype, TProblem> group = MainGroupLine(lines);
    if (const TProblem* problem = std::get_if<TProblem>(&group))
        return {{}, *problem};
    const qsizetype header = std::get<qsizetype>(group);
    if (std::optional<TProblem> problem = TextSetInBase(lines, header))
        return {{}, *problem};
    QString out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        out += lines[i] + u'\n';
        // The texts must go in directly below this header; at the end of the output they would
        // belong to whatever group comes last in the base.
        if (i == header)
            out += TextLines(untranslated, languages);
    }
    return {out, std::nullopt};
}

QString DesktopEntryValue(const QString& text, bool isList) {
    if (!isList)
        return Escaped(text);
    // A text may or may not end in the separator: "A;B;" splits into "A", "B" and an empty word,
    // which is dropped, so it gives "A;B;" just as "A;B" does. Splitting before escaping keeps the
    // separators themselves out of Escaped.
    QStringList words = text.split(kDesktopListSeparator);
    if (words.size() > 1 && words.back().isEmpty())
        words.removeLast();
    QString out;
    for (const QString& word : words)
        out += Escaped(word) + kDesktopListSeparator;
    return out;
}
