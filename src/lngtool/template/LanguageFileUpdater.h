#pragma once

#include "toolkit/files/TextFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class TFormSet;
class TLanguageFileText;

// Brings a language file up to date with the template without disturbing what is there:
// every existing line keeps its text, its place and its line end, apart from the English a
// translation remembers (RememberedEnglish.h), and nothing the program reads changes, because
// every line added or changed is a comment or a section header.

struct TUpdateResult {
    QString Text;  // the whole updated text
    int Added = 0; // commented entries added
    // Translations marked for a review because the English they remember is no longer the
    // program's: that one becomes "; en was:", above the program's English as "; en:".
    int Marked = 0;
    // Translations that remembered no English and now remember the program's.
    int Remembered = 0;
    // Entry lines that lead nowhere, for the translator to look at: keys of a translated
    // form's section that reach nothing on the form, keys of the desktop-entry section that
    // name none of its texts, and resource-string keys whose number matches no identifier. Each as
    // "line 12: foo.Caption", in file order; never removed.
    QStringList Unreached;
};

// For each translated form, the desktop entry and the resource strings, every entry that
// MeasureCoverage finds missing is added as ";<key>=<encoded built-in value>" to the end of
// its section, as TLanguageFileEdit::AddToSection places lines. A file that is already complete
// comes back with the identical text and Added == 0. Every translation whose remembered
// English changed is marked (Marked); with `rememberEnglish`, every translation that remembers
// none is taken to be made from the program's English and remembers it from then on.
//
// Throws Exception naming the file and the line when the text ends at a NUL that bytes
// follow: the program never reads those bytes, but a rewrite from the text would drop them.
TUpdateResult UpdateLanguageFile(const TLanguageFileText& file, const TFormSet& forms,
                                 bool rememberEnglish = false);

// The sections the program translates, for the forms of `forms`: that of each translated
// form (named after its class) in the set's order, then the resource strings.
QStringList TranslatedSections(const TFormSet& forms);

// Whether `file` holds at least one of TranslatedSections. A file that holds none is not a
// language file of this program (a settings file, say), and an update would only fill it
// with commented texts.
bool HoldsTranslatedSection(const TLanguageFileText& file, const TFormSet& forms);

// The bytes of `text` in the file's encoding, by the rule the program's own store writes with
// (EncodeText of files/TextFiles.h).
QByteArray EncodeForFile(const QString& text, TTextEncoding encoding);
