#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class TLanguageFileText;

// The English text a translation was made from, kept in the language file itself, so that a
// later version tells which translations its new English outdates without the old template.
// It is a comment line directly above the entry, which the program skips and editors keep;
// its value is written as the entry's own value is (a quoted text, or a comma list for lines):
//
//     ; en: 'Calculate'
//     calcbtn.Caption='Berechnen'
//
// When the English changes, `update` writes the new English there and keeps the old one just
// above it, which marks the translation for a review; the translator who has brought it up to
// date deletes the "; en was:" line:
//
//     ; en was: 'Calculate'
//     ; en: 'Compute'
//     calcbtn.Caption='Berechnen'
//
// Both lines start exactly so, each at most once above an entry, in either order. An entry
// without them (every file written before) simply has no remembered English.

enum class TRememberedLine {
    None,
    English,        // "; en: <value>": the English the translation stands for
    EarlierEnglish, // "; en was: <value>": the English it was made from, until reviewed
};

TRememberedLine RememberedLineKind(QStringView line);
// The value of a remembered line, as written after its prefix.
QStringView RememberedValue(QStringView line);

// The lines that remember `encodedValue`.
QString EnglishLine(const QString& encodedValue);
QString EarlierEnglishLine(const QString& encodedValue);

// The remembered lines directly above the entry on line `entryLine` (counted from 1).
struct TRememberedEnglish {
    int EnglishLine = 0; // 0 when there is none
    QString English;     // the value as written
    int EarlierLine = 0;
    QString Earlier;

    bool Any() const { return EnglishLine > 0 || EarlierLine > 0; }
    // The English the translation was made from: the earlier one while it waits for a review,
    // else the one remembered; decoded as a text, or for `isLines` as lines joined by "\n".
    // Nullopt when nothing is remembered, or the value is malformed.
    std::optional<QString> MadeFrom(bool isLines) const;
};

TRememberedEnglish RememberedEnglishAbove(const TLanguageFileText& file, int entryLine);

// Whether a remembered line stands on line `number`, directly above an entry (with at most the
// other remembered line between): a line that does not remembers nothing.
bool RemembersForAnEntry(const TLanguageFileText& file, int number);

// A remembered value as it reads: a text, or lines joined by "\n"; nullopt when malformed.
std::optional<QString> DecodedEnglish(QStringView value, bool isLines);
