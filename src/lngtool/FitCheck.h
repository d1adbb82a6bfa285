#pragma once

#include "lngtool/Problem.h"

class TFormSet;
class TLanguageFileText;

// Texts that the form of section `sectionIndex` would show clipped once the section is
// applied, each reported at the line that sets it (at the section header when the text is a
// built-in one that another line, a font for example, made too large). The section is applied
// to a fresh instance of the form, key by key as the program does, stopping where the program
// would stop; keys that reach no control (the localisation components) are not applied, so
// checking a file never changes the language or the languages folder.
TProblems CheckFit(const TLanguageFileText& file, int sectionIndex, const TFormSet& forms);
