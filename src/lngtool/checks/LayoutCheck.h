#pragma once

#include "lngtool/checks/Problem.h"

class TForm;
struct TReplayedSection;

// What a form section does to the layout of its form, against the English layout: `english`,
// the same form replayed with no line applied. Each fault is reported at the last line that
// set what is at fault (the section header `headerLine` when none did):
//  - a control the English window shows that the translation hides (Visible);
//  - a control other than a label that shrinks to no width or no height (a label's size and
//    place follow its text, which the text-fit check, TextFit.h, measures);
//  - such a control that lies inside its parent's area in English (ClientArea) and now partly
//    or wholly outside it, or off the window;
//  - a parent whose area shrinks so that controls which fitted in it, where they were, no
//    longer do: once, at the line that shrank it, naming them (a page's area counts as its
//    page control's);
//  - two sibling controls other than labels that overlap where the English ones do not;
//  - a font higher than the whole window, at the line that set its size.
// Controls the English window hides, and pages (their page control places them), are compared
// only through what they hold.
TProblems CheckLayout(const TReplayedSection& replay, const TForm& english, int headerLine);
