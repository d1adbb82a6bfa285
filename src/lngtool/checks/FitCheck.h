#pragma once

#include "lngtool/checks/Problem.h"

class TFormSet;
class TLanguageFileText;

// Texts that the form of section `sectionIndex` would show clipped once the section is
// applied, each reported at the line that sets it; a built-in text that another line made too
// large (a longer tab beside it, a larger font) at that other line, and at the section header
// only when the form clips it before any line is applied. The section is applied
// to a fresh instance of the form, key by key as the program does, stopping where the program
// would stop; keys that reach no control (the localisation components) are not applied, so
// checking a file never changes the language or the languages folder.
TProblems CheckFit(const TLanguageFileText& file, int sectionIndex, const TFormSet& forms);
