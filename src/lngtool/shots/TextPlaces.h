#pragma once

#include <QRect>
#include <QSet>
#include <QString>

#include <optional>

class QWidget;

// Where a window built in code (with Qt's own widgets, not the toolkit's controls) shows a
// text of the program: such windows say nowhere which of their widgets holds which text, so
// the text is looked for as it is shown.

// True when `shown` is what the program shows for `pattern`, a text of the program in which
// each "%s" stands for whatever text the program fills in there and each "%d" for a whole
// number (so "Fuel log: %s" matches "Fuel log: My car", "%d: %s" matches "3: date" and not
// "Added from a: 2."). A pattern without a character of its own matches nothing.
bool ShowsProgramText(const QString& shown, const QString& pattern);

// Where a text shows, in the picture of the window, and whether it is cut off there.
struct TTextPlace {
    QRect Place;
    bool Clipped = false;
};

// The first place in `window` (in the order of the widget tree, the title first) that shows
// `pattern` whole (ShowsProgramText): the window's title; a button's text, its "&" marks
// aside; a label's whole text or one of its lines; a list's current item; an edit's text; a
// header section; a table cell in view; a text drawn in a graphics view (a chart's titles,
// axis titles and legend). Only what is visible counts. Clipped is measured where Qt cuts a
// text rather than growing the widget for it: a button narrower than its text, a header
// section narrower or lower than its lines. Widgets in `skipped` are not looked at (those
// inside them are): a form's controls, whose texts are found by their keys and may equal a
// text looked for by chance. None when nothing shows the text.
std::optional<TTextPlace> FindTextPlace(const QWidget& window, const QString& pattern,
                                        const QSet<const QWidget*>& skipped = {});
