#pragma once

#include "lngtool/checks/Problem.h"

class TFormSet;
class TLanguageFileText;
struct TReplayedSection;

// Texts that the form of section `sectionIndex` would show clipped once the section is
// applied (`replay`, ReplaySection of the whole section). Each is reported at the line after
// which the form first shows it clipped: the line that sets the text, when the text clips as
// soon as it is set; else the later line that made it too large (a longer tab beside it, a
// larger font, a smaller control), as a consequence of that line (TProblem::Consequence); and
// a built-in text that the form clips before any line is applied, at the section header.
// Keys that reach no control (the localisation components) are not applied, so checking a
// file never changes the language or the languages folder.
//
// Texts the form holds for a window that is no form are measured by that window's own rules,
// handed in with the form set (TWindowFit), and reported alike at the line that sets them.
// The program hands in the log window, whose columns and buttons take the width their texts
// need: what can clip there is the whole. A header is reported when all the columns, with the
// note at its least width, are wider than a 1280 px screen (the headers that widen their
// columns beyond their figures the most, until the rest would fit); a button when the
// buttons side by side are wider than the window may be made (the widest buttons, until the
// rest would fit).

TProblems CheckFit(const TLanguageFileText& file, int sectionIndex, const TFormSet& forms,
                   const TReplayedSection& replay);
