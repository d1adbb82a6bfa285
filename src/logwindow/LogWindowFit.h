#pragma once

#include <QSize>
#include <QString>

#include <vector>

class TLogWindowTexts;

// One text of the log window that a language would have clipped.
struct TLogTextClip {
    QString Property; // of TLogWindowTexts: "Distance", "Export", ...
    QString Message;  // for translators, in plain English, with the sizes in pixels
};

// What the log window would clip if it showed `texts`, measured on a window built with them
// in the application's font (the table empty). Its columns and buttons take the room their
// texts need, so what can clip is the whole:
// - the columns, with the note at its least width, wider than `screen` lets the window open:
//   the table scrolls sideways. Reported are the headers that widen their columns beyond their
//   figures, the most first, until without that much the columns would fit;
// - a row of buttons, or of the statistics' labelled choices, wider than the window's least
//   width: the window could not be made that narrow, and at a large scale would not fit the
//   screen. Reported are the widest texts of buttons and labels, until without them the rest
//   fit.
// Nothing for texts that fit. `texts` need not be the texts in force; they are while this
// runs. Needs a QApplication.
std::vector<TLogTextClip> FindClippedLogTexts(const TLogWindowTexts& texts, const QSize& screen);
