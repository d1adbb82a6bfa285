#pragma once

#include <QString>

struct TShot;
struct TShotSet;

// The page of `kdlc-lng shots`, index.html beside the pictures: each picture under its title,
// with an outlined box over every text it shows (red where the text is clipped), and under it
// a table of those texts: key, English, translation, clipped or not. A key links to its box
// in the picture and the box back to its row. A small script says on the page when a
// picture could not be loaded (and records in the page how many were), for the reader and
// for tests that load the page in a browser.

// The page for `set`, made from the language file named `fileName`.
QString WriteShotIndex(const TShotSet& set, const QString& fileName);

// The ids of a text's box and row: "place-calculator-grp.calcbtn.Caption",
// "text-calculator-grp.calcbtn.Caption"; characters an id should not hold become "_".
QString PlaceId(const TShot& shot, const QString& key);
QString RowId(const TShot& shot, const QString& key);

// `text` for HTML: "&", "<", ">" and both quotes as character references.
QString HtmlEscaped(const QString& text);
