#pragma once

#include "lngtool/TemplateEntries.h"
#include "lngtool/checks/Problem.h"
#include "lngtool/exchange/TranslationCatalog.h"

#include <QString>

class TForm;
class TFormSet;

// A language file made from a catalog read from an exchange file (PO, XLIFF), in the order of
// the template: each translated text written with the quoting rules of language files
// (ValueEncoding.h) under the English text it was made from (RememberedEnglish.h); an
// untranslated or fuzzy one, or one whose English text is no longer the program's, as a
// commented line with the English value, which the program skips and `update` recognises.
// The result is checked as `check` checks a file before anyone may write it.

struct TImportResult {
    QString Text; // the language file, lines ending in "\n"
    // Faults, at the lines of the exchange file (Unit::Line): a context the program does not
    // know, a context given twice, a translation that breaks a rule of TranslationRules.h
    // (placeholders that differ from the English text's, among them), anything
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

// What a catalog gives each text of the template, in the template's order, with the faults
// and notices found on the way (all but those of `check`); shared by the new file and the
// merge into an existing one.
struct TImportedText {
    QString Section;
    QString Key;           // the template's key, a desktop-entry or resource key ("65362_Yes")
    QString Value;         // the translation, encoded; empty when it is left out
    QString EnglishValue;  // the English text, encoded
    int UnitLine = 0;      // the unit's line in the exchange file; 0 without a unit
    TForm* Form = nullptr; // the built-in form a form text belongs to; nullptr for the others
    TTemplateEntry Entry;  // with Form: the text on it
};

struct TImportedTexts {
    std::vector<TImportedText> Texts;
    TProblems Errors;
    TProblems Notices;
    int Translated = 0;
    int LeftOut = 0;
};

TImportedTexts CollectImportedTexts(const TTranslationCatalog& catalog, const TFormSet& forms);

// Moves the problems `check` found into the result: faults to Errors, the rest (clipped
// texts, translations whose English changed) to Notices.
void SortCheckedProblems(TProblems problems, TImportResult& result);
