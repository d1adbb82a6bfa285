#pragma once

#include "lngtool/checks/Problem.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The texts of the program as the exchange formats (PO, XLIFF) carry them, one unit per text
// of the template, independent of how a format spells them.

struct TTranslationUnit {
    // Where the text goes, as the program resolves it: "<section>|<key>", for example
    // "Tmainfrm|grp.calcbtn.Caption" or "ResourceStrings|65439".
    QString Context;
    QString Source;         // the English text; a list of lines joined by "\n"
    QString Translation;    // empty when untranslated
    QStringList Notes;      // for the translator: which control shows the text, its room
    bool CFormat = false;   // the text holds "%s" or "%d"
    bool Fuzzy = false;     // the translation needs a look before it is used
    QString PreviousSource; // with Fuzzy: the English text it was translated from, if known
    // The language file remembers the English text the translation was made from
    // (RememberedEnglish.h), so no older template need say it.
    bool SourceRemembered = false;
    int Line = 0;            // where the unit starts in the file it was read from
    int TranslationLine = 0; // where its translation starts there; 0 when unknown
};

struct TTranslationCatalog {
    QString LanguageName; // "French"; empty for a template
    QString LanguageCode; // "fr"; empty when unknown
    QString PluralForms;  // the gettext plural rule of the language; empty when unknown
    QString RevisionDate; // "YYYY-MM-DD HH:MM+0000": when the translation last changed
    std::vector<TTranslationUnit> Units;
};

// The separator between section and key in a context.
inline constexpr QChar kContextSeparator = u'|';

// A catalog read from an exchange file.
struct TCatalogReadResult {
    TTranslationCatalog Catalog;
    std::optional<TProblem> Error; // the first fault, with its line; then Catalog is partial
};
