#pragma once

#include "lngtool/exchange/TranslationCatalog.h"

#include <QByteArrayView>

// Reads a gettext PO file as PO editors write it: comments ("#." notes, "#," flags with fuzzy
// and c-format, "#|" previous texts, "#~" obsolete entries, which are skipped), msgctxt, msgid
// and msgstr, each a string that may continue on the lines after it, with the C escapes (\n,
// \t, \r, \", \\, \a, \b, \f, \v, octal and \x hexadecimal). The header entry (empty msgid
// without a context) gives the language and the charset, which must be UTF-8 (or ASCII).
// An entry without msgctxt takes its context from a "#:" reference that holds one ("|", or
// "%7C" as converters from XLIFF write it). Unit::Line is the line of a unit's first keyword.
// A string that a language file cannot carry (a NUL, raw or escaped, half of a UTF-16 pair
// from a "\x" escape), a text longer than kMaxExchangeTextLength and a context that holds a
// control character or U+FFFE/U+FFFF (ExchangeTexts.h) are refused with their line.

TCatalogReadResult ReadPo(QByteArrayView bytes);
