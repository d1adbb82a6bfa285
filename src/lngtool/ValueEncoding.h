#pragma once

#include <QString>
#include <QStringList>

// The inverses of the language-file value decoders (localisation/bsStrUtils.h), used when a
// tool writes values into a language file.

// A quoted literal that DecodeQuotedLiteral turns back into `text`: printable characters
// inside single quotes (a quote doubled), characters below code 32 as "#<code>" between
// pieces. Never shorter than two characters, never holds a line break, so it fits one line
// of a language file. Characters from U+0100 up are written as they are. Text holding a NUL
// cannot survive a language file (its text ends at the first NUL) and is cut there.
QString EncodeQuotedLiteral(const QString& text);

// A comma list that SplitCommaList turns back into `lines`: every item quoted, separated by
// ",". The empty list gives the empty value. Line breaks inside an item cannot be written in
// a comma list; each is replaced by a blank, and an item is cut at a NUL.
QString EncodeCommaList(const QStringList& lines);
