#pragma once

#include "lngtool/exchange/TranslationCatalog.h"

#include <QByteArrayView>

// Reads an XLIFF 1.2 or 2.0 file as XliffWriter writes it and as translation tools hand it
// back: a unit's context is its name (2.0 "name"; 1.2 "resname", else a "sourcefile" context
// that holds one, as converters from PO keep it, else "id"), its English text
// the source, its translation the target; a 1.2 target whose state asks for review or whose
// unit is not approved ("approved" absent counts as approved), or a 2.0 segment in the state
// "initial", is fuzzy. Inline codes for characters XML cannot hold are read back; other
// inline elements keep their text. What a language file cannot carry is refused with its line,
// never dropped: an inline code of NUL, of a surrogate or beyond Unicode, a reference to an
// undeclared entity, an entity declared to come from another file, a text longer than
// kMaxExchangeTextLength, a context that holds a control character or U+FFFE/U+FFFF
// (ExchangeTexts.h).
// Unit::Line is the line of the unit's start tag; an error names the line the XML reader
// stopped at, or for a context the line it stands on.
TCatalogReadResult ReadXliff(QByteArrayView bytes);
