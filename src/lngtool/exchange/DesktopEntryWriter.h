#pragma once

#include "lngtool/checks/Problem.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

// The program's desktop entry with the texts of its language files: a base entry that holds
// every key but the texts (Type, Exec, Icon, Categories, ...), and for each text of
// DesktopEntryTexts() its untranslated key ("Name=") and one localised key per language that
// translates it ("Name[fr]="), right after the base's "[Desktop Entry]" line.

struct TDesktopEntryLanguage {
    QString LocaleCode;            // "fr"
    QHash<QString, QString> Texts; // by TDesktopEntryText::Key; a text not there is left out
};

struct TDesktopEntryResult {
    QString Text; // the whole entry, every line ending in "\n"
    // What is wrong with the base, with its line: it is not UTF-8, its first group is not
    // "[Desktop Entry]", or that group sets one of the texts itself. Text is empty then.
    std::optional<TProblem> Error;
};

// `untranslated` gives the texts of the keys without a locale; a text it lacks is the
// built-in English one. The languages come out in the order given (sort them by code for an
// output that does not depend on the folder's order). The texts must be those `check`
// accepts: one line each, lists without an empty word.
TDesktopEntryResult WriteDesktopEntry(QByteArrayView base,
                                      const QHash<QString, QString>& untranslated,
                                      const std::vector<TDesktopEntryLanguage>& languages);

// A text as the value of a desktop entry's key: a backslash doubled and a leading blank
// written "\s", as the desktop format escapes them; a list's words joined by ";" with one after
// the last.
QString DesktopEntryValue(const QString& text, bool isList);
