#pragma once

#include <QString>

#include <vector>

// The texts of the program's desktop entry (its name and description in the desktop's menu
// and search): a section of every language file that the program itself never reads, which
// kdlc-lng writes, checks and exchanges like the window's texts and turns into the localised
// keys of the desktop entry ("Name[fr]=").

struct TDesktopEntryText {
    QString Key;         // the key in the language file, the same as in the desktop entry
    QString Text;        // the English text
    QString Note;        // for the translator: where the desktop shows it
    bool IsList = false; // words separated by ";", as the desktop entry's Keywords
};

// Name, GenericName, Comment and Keywords, in the order the desktop entry lists them.
const std::vector<TDesktopEntryText>& DesktopEntryTexts();

// The text whose key is `key`, matched as the store matches keys, or nullptr.
const TDesktopEntryText* DesktopEntryTextOfKey(const QString& key);

// The section that holds them.
QString DesktopEntrySection();

// The separator of the words of a list text; the last word may be followed by one.
inline constexpr QChar kDesktopListSeparator = u';';
