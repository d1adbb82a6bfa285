#pragma once

#include "lngtool/exchange/TranslationCatalog.h"

#include <QString>

// An XLIFF file of a catalog, version "1.2" or "2.0", for translation tools that prefer XLIFF
// to PO. English is the source language; the target language is the catalog's code ("und"
// when the code is unknown). Each unit carries the context as its name (1.2: id and resname;
// 2.0: name, since a 2.0 id may not hold "|"), the English source, the translation as target
// (none when untranslated or for a template), a fuzzy one marked for review (1.2:
// state="needs-review-translation"; 2.0: state="initial"), and the notes as developer notes.
// Characters XML cannot hold (controls other than tab, LF, CR) are written as inline codes
// (2.0: <cp hex="0001"/>; 1.2: <ph ctype="x-char">0001</ph>); CR is written as "&#13;" so
// that no XML reader turns it into LF.
QString WriteXliff(const TTranslationCatalog& catalog, const QString& version, bool asTemplate);
