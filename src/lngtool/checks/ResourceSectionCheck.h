#pragma once

#include "lngtool/checks/Problem.h"

class TLanguageFileText;

// Problems of the entries of the resource-string section `sectionIndex`: keys whose number
// matches no identifier, identifiers translated twice, malformed texts, and texts whose
// "%s"/"%d" placeholders differ from the built-in text's, which would fill the message with
// the wrong values.
TProblems CheckResourceSection(const TLanguageFileText& file, int sectionIndex);
