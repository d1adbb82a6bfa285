#pragma once

#include "lngtool/exchange/CatalogImport.h"

class TFormSet;
class TLanguageFileText;

// Merges the translations of a catalog into an existing language file, as `update` edits one:
// every line keeps its text, place and line end except those a translation replaces. A text
// the file already has gets the new value on each line that reaches it (its key as written);
// a text waiting as a commented line (";key=...", as `update` and `import` write them) has
// that line replaced by the entry; any other goes to the end of its section
// (TLanguageFileEdit). Each translation merged stands for the program's English from then on
// (RememberedEnglish.h): a remembered English text becomes that, a "; en was:" mark goes, and
// a new or changed translation gets a "; en:" line; a translation that stays as it was in a
// line that remembers nothing is left so. Untranslated and fuzzy units change nothing.
//
// The faults are those of ImportCatalog, and those `check` finds in the result that the file
// did not have before (the file's own problems stay the translator's business); they are
// located at the exchange file's lines where a unit caused them. Text is the whole merged
// text, to be written in the file's encoding (EncodeForFile). A file whose text ends at a NUL
// character is refused, since rewriting it from its text would lose what follows.
TImportResult MergeCatalog(const TTranslationCatalog& catalog, const TFormSet& forms,
                           const TLanguageFileText& file);
