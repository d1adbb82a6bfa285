#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <set>

class TLanguageFileText;

// Changes to a language file that leave every other line with its text, its place and its
// line end: lines replaced (each keeps its line end) or removed, and lines added before a line
// or to sections.
class TLanguageFileEdit {
public:
    explicit TLanguageFileEdit(const TLanguageFileText& file) : m_file(file) {}

    // The text of line `number` (counted from 1) becomes `text`.
    void Replace(int number, const QString& text);
    // Line `number` goes, with its line end.
    void Remove(int number);
    // Adds `lines` just before line `number`, each ending in that line's line end (the file's
    // own for a last line without one).
    void InsertBefore(int number, const QStringList& lines);

    // Adds `lines` to the first section named `section`:
    //  - after its last non-blank line, except that comment lines which stand, after a blank
    //    line, directly before the next section header are taken as that section's heading,
    //    and the lines go before them;
    //  - when the file has no such section, in a new section at the end (a line break first
    //    when the file does not end in one, then a blank line when its last line is not
    //    blank).
    // Lines added into a section end in the line break of the line they follow; new sections
    // in the file's own line break (TLanguageFileText::LineBreak), so in a file of mixed line
    // ends no added CR runs into a following LF.
    void AddToSection(const QString& section, const QStringList& lines);

    // The whole edited text; the file's own text when nothing was changed.
    QString Text() const;

private:
    const TLanguageFileText& m_file;
    std::map<int, QString> m_replaced;               // line number -> new text
    std::map<int, QStringList> m_before;             // line number -> lines added before it
    std::map<std::size_t, QStringList> m_insertions; // line index -> lines added after it
    std::set<int> m_removed;                         // line numbers
    QString m_appended;                              // new sections
};
