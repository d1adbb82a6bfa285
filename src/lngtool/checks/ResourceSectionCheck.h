#pragma once

#include "lngtool/checks/Problem.h"

class TLanguageFileText;

// Problems of the entries of the resource-string section `sectionIndex`: keys whose number
// matches no identifier, identifiers translated twice, malformed texts, and texts that break
// a rule of TranslationRules.h (placeholders that differ from the built-in text's, which would
// fill the message with the wrong values, among them).
TProblems CheckResourceSection(const TLanguageFileText& file, int sectionIndex);
