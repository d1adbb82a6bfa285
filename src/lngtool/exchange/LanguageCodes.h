#pragma once

#include <QString>

// What the exchange formats say about a language that the language file's name does not:
// its code and its plural rule, for the languages this table knows.

struct TLanguageCode {
    QString Code;        // "fr"
    QString PluralForms; // "nplurals=2; plural=(n > 1);"
};

// The code of the language a file is named after ("French", letter case ignored), or empty
// fields when the table does not know it.
TLanguageCode LanguageCodeOf(const QString& languageName);
