#pragma once

#include "lngtool/exchange/TranslationCatalog.h"

#include <QString>

// A gettext PO file (or, for a template, a POT file) of a catalog: a header with the
// language, its plural rule where known, UTF-8 as the charset and the program's version, then
// per unit its notes as "#." comments, its context as a "#:" reference too (for converters
// that drop msgctxt), "#, fuzzy" and "#, c-format" flags, "#| msgid" with the
// English text a fuzzy translation was made from, msgctxt, msgid and msgstr (empty in a
// template). A text holding line breaks is written one line per piece, each piece ending in
// its "\n". Backslash, quote, tab, CR and LF are written as the usual escapes, every other
// control character as a three-digit octal escape, so any text survives the round trip.
QString WritePo(const TTranslationCatalog& catalog, bool asTemplate);

// A text as the body of a PO string, escaped as above, without the quotes.
QString EscapePoText(const QString& text);
