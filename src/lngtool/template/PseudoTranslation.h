#pragma once

#include <QString>

// A stand-in translation that shows, without a translator, which texts of a window are
// translated and whether they still fit: every text comes out visibly foreign, longer and
// bracketed, while everything the program or the user relies on stays as it was.
//
// Letters a, c, e, i, n, o, u and y (and their capitals) become the same letter with an
// accent; every other character is kept. Each non-empty line grows by a blank and a filler of
// accented letters, 35 % of its length rounded up, and the whole text is put between "[" and
// "]". Kept untouched: the placeholders "%s", "%d" and "%%", the accelerator marker "&" with
// the letter after it (so the same key still works; "&&" is a plain ampersand), and line
// breaks (CR, LF), which stay where they were. The empty text stays empty. Never throws.
QString PseudoTranslate(const QString& text);
