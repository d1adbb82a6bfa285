#pragma once

#include "lngtool/Problem.h"
#include "lngtool/TranslationCatalog.h"

#include <QString>

class TFormSet;

// A language file made from a catalog read from an exchange file (PO, XLIFF), in the order of
// the template: each translated text written with the quoting rules of language files
// (ValueEncoding.h); an untranslated or fuzzy one, or one whose English text is no longer the
// program's, as a commented line with the English value, which the program skips and `update`
// recognises. The result is checked as `check` checks a file before anyone may write it.

struct TImportResult {
    QString Text; // the language file, lines ending in "\n"
    // Faults, at the lines of the exchange file (Unit::Line): a context the program does not
    // know, a context given twice, placeholders that differ from the English text's, anything
    // `check` finds. Nothing may be written while there is one.
    TProblems Errors;
    // Worth telling, no reason to stop: texts left out because their English changed, texts
    // the window would show clipped.
    TProblems Notices;
    int Translated = 0;
    int LeftOut = 0; // untranslated, fuzzy or made from another English text
};

// `languageName` names the language in the file's first comment line.
TImportResult ImportCatalog(const TTranslationCatalog& catalog, const TFormSet& forms,
                            const QString& languageName);
