// Module bsStrUtils: text helpers and the value decoders.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The two decoders of language-file values. Both are pure functions of their argument: they
// never throw, never fail and touch no global state. Every character other than the ones
// named below (quotes, "#", digits, commas, codes 0 to 32) is copied unchanged, whatever its
// code, surrogate halves included.

// Decodes a quoted literal such as 'Beginning'#13#10'odometer reading'.
//  - Text between single quotes is taken as it stands; inside it '' gives one quote and "#"
//    is an ordinary character.
//  - Outside quotes, "#" followed by decimal digits gives the character whose code is the
//    number's lowest eight bits (#65 and #321 both give "A", #233 gives U+00E9).
//  - Outside quotes, any other character is taken literally; '' outside a piece adds nothing.
//  - A "#" that is not followed by a digit, or whose digits spell a number above 2147483647,
//    is no character code: the "#" and its digits are kept literally, as written. (A value
//    like "No #" or "#99999999999" reads as the translator wrote it, rather than gaining a
//    stray U+00FF.)
// Returns the empty text when the value has fewer than two characters, when a quoted piece
// is still open at the end (a lone apostrophe in unquoted text opens one), or when a closing
// quote is followed by anything but "#", a blank included.
QString DecodeQuotedLiteral(QStringView value);

// Why DecodeQuotedLiteral gives the empty text for a malformed value, for tools that tell a
// translator; nullopt when the value decodes as written ("''", the empty literal, included).
enum class TLiteralFault {
    TooShort,              // fewer than two characters, the empty value included
    UnclosedQuote,         // a quoted piece still open at the end
    TextAfterClosingQuote, // a closing quote followed by anything but "#", a blank included
};
std::optional<TLiteralFault> QuotedLiteralFault(QStringView value);

// Splits a comma list such as 'How To Calculate', 'Second line',
//  - An item is quoted ('' inside gives one quote, "#" has no meaning) or bare: the run up
//    to the next comma or character of code 1 to 32, possibly empty.
//  - Characters of code 1 to 32 are skipped before and after items and after commas.
//  - A comma that is the very last character adds one empty item; "a, " gives only "a".
//  - An unclosed quoted item runs to the end of the value; text right after a closing quote
//    starts a new item ('a'b gives a and b).
//  - The value ends at its first NUL character (code 0), which would otherwise never be
//    consumed.
// Returns the items in order; the empty list for an empty value.
QStringList SplitCommaList(QStringView value);

// True when a quoted item of the comma list `value` has no closing quote, so it silently
// runs to the end of the value and swallows the items after it.
bool CommaListHasUnclosedQuote(QStringView value);
