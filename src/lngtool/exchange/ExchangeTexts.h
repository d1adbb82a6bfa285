#pragma once

#include <QString>
#include <QStringView>

// What the readers of exchange files (PO, XLIFF) let through into a language file: a text the
// file can carry, of a size the tool can handle. Both refuse the rest with the line it stands
// on, so nothing is dropped or altered on the way.

// The longest text an exchange file may hold: far beyond any text of the program, small
// enough that importing one costs memory in proportion to the file.
inline constexpr qsizetype kMaxExchangeTextLength = 4 * 1024 * 1024;

// "the text is longer than 4,194,304 characters"
QString TextTooLongMessage();

// Where `text` holds half of a UTF-16 pair (a surrogate) without its other half, which a
// language file cannot carry (writing it gives "?"); -1 when it holds none.
qsizetype LoneSurrogateAt(QStringView text);

// Why the character `code` cannot reach a language file, written as `written` in the exchange
// file; empty when it can. A NUL would end the text, a surrogate is half of a UTF-16 pair and
// no character, and codes beyond 10FFFF name none.
QString UncarriableCharacterFault(char32_t code, const QString& written);

// Why `context` cannot name the place of a text in a language file; empty when it can. A
// context is "<section>|<key>", and neither ever holds a line break, a tab or another control
// character (below U+0020, and U+007F), nor U+FFFE or U+FFFF: the PO writer could not keep a
// control character on its line, and no XML attribute (where XLIFF keeps it) holds either.
QString ContextFault(QStringView context);
