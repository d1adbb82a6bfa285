#pragma once

#include "lngtool/checks/Problem.h"

class TLanguageFileText;

// Problems of the entries of the desktop-entry section `sectionIndex`, which kdlc-lng turns
// into the desktop entry's texts: keys that are no text of the desktop entry, keys written
// twice, malformed texts, empty texts (the desktop would show the English one), characters
// below code 32 (a menu entry is one line), and a list of words holding an empty word. A ";"
// after the last word is optional.
TProblems CheckDesktopEntrySection(const TLanguageFileText& file, int sectionIndex);
