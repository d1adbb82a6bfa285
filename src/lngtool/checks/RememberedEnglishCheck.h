#pragma once

#include "lngtool/checks/Problem.h"

class TFormSet;
class TLanguageFileText;

// What the English remembered in `file` (RememberedEnglish.h) says: each translation whose
// English text changed since it was made, at the line of the translation, with both English
// texts as details (TProblemKind::Outdated); a remembered line whose value is malformed; and
// one that stands directly above no entry, so that it remembers nothing.
TProblems CheckRememberedEnglish(const TLanguageFileText& file, const TFormSet& forms);
