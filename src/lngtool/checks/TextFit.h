#pragma once

#include "lngtool/FitProblem.h"

#include <vector>

class TForm;
class TFormSet;

// Every text of `form` and of the controls on it (through child controls, at any depth) that
// would be drawn clipped as the form stands now. Each control measures its own content by
// the rules it draws with (its font, the current widget style's frames and margins); this
// only compares the measures with the room the controls have, against their Left, Top,
// Width and Height (the widgets need not have been shown). Hidden controls, and everything on
// them, are skipped; so are empty texts and the form's own caption (the window manager draws
// it). What is measured:
// - a label: its text against its own size; against the client area of its parent (a form's
//   client size, a page's area inside its page control, a group box inside its frame lines);
//   and against every visible sibling control it overlaps (a pair of labels is reported once,
//   on the one that starts further left, or higher, since a text grows right and down);
// - a picture button: picture, spacing and caption on one line, against the button;
// - a group box: its caption with the style's margins, against the box's width;
// - a page control: the tabs together against its width; each tab sheet whose tab ends beyond
//   it is reported;
// - a memo: its text laid out as the memo lays it out (wrapped at the viewport's width with
//   WordWrap), against the viewport's height unless a vertical scroll bar is shown; without
//   WordWrap also each line's width, unless a horizontal scroll bar is shown. The blank
//   document margin before the text counts, the one after it does not.
// The result follows the order of the controls on the form; it is empty when everything fits.
// Component points into `form` and lives as long as the control does. Throws nothing of its
// own; needs a QApplication.
std::vector<TFitProblem> FindClippedTexts(const TForm& form);

// The texts FindClippedTexts finds on `form`, then those that the windows `forms` knows of
// would clip with the texts `form` holds for them (TFormSet::ClippedInWindows).
std::vector<TFitProblem> FindClippedTexts(const TForm& form, const TFormSet& forms);
